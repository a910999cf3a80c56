#include "literacy/LiteracyLaunch.h"

#include "literacy/ChooseRosterLITERACY.h"
#include "literacy/LiteracyStation.h"
#include "literacy/TrackerFiles.h"

namespace quillon {
namespace {

const QString kTitle =
    QStringLiteral("Literacy Station Tracker - Please Click On Your Name. Then Click On Your Choice -  ");

} // namespace

void LoadLITERACYSTATIONForRoster(int n)
{
    LiteracyStation& board = forms::the<LiteracyStation>();
    board.Show();
    board.RosChosenNumTXT.setText(QString::number(n));
    board.LoadStudentNumRoster();
    board.FINDSTUDENTNUMBER();
    ChooseRosterLITERACY::LOADSTUDENTROSTERBANK(n);
}

void OpenLiteracyOnRosterInUse(const QString& rosterNum)
{
    forms::the<LiteracyStation>().Show();
    LoadLITERACYSTATIONForRoster(rosterNum.toInt());
}

void ShowLiteracyPicker()
{
    forms::the<ChooseRosterLITERACY>().Show();
}

void OpenLiteracyFromPicker(int n, const QString& className, const QString& studentCount)
{
    LiteracyStation& board = forms::the<LiteracyStation>();
    board.Show();
    board.WeekDay.setText(literacy::EnglishWeekdayName(Today()));
    board.RosChosenNumTXT.setText(QString::number(n));
    board.setCaption(kTitle + className);
    board.StudentNum.setText(studentCount);
    LoadLITERACYSTATIONForRoster(n);
}

} // namespace quillon
