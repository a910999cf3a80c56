#include "literacy/LiteracyLaunch.h"

#include "literacy/ChooseRosterLITERACY.h"
#include "literacy/LiteracyStation.h"
#include "literacy/TrackerFiles.h"

#include <optional>

namespace quillon {
namespace {

// The class of roster n on the board, read whole before the board is touched. A picker row
// gives its class name and count; the count file's own count wins when it holds one.
void openBoard(const QString& rosterNum, const std::optional<QString>& className, const QString& studentCount = {})
{
    const literacy::TrackerClass onFile = literacy::ReadTrackerClass(rosterNum, literacy::EnglishWeekdayName(Today()));
    LiteracyStation& board = forms::the<LiteracyStation>();
    if (className)
        board.StudentNum.setText(studentCount);
    board.SetUpForClass(onFile);
    board.setClassTitle(className);
    board.Show();
}

} // namespace

void OpenLiteracyOnRosterInUse(const QString& rosterNum)
{
    openBoard(rosterNum, std::nullopt);
}

void ShowLiteracyPicker()
{
    forms::the<ChooseRosterLITERACY>().Show();
}

void OpenLiteracyFromPicker(int n, const QString& className, const QString& studentCount)
{
    openBoard(QString::number(n), className, studentCount);
}

} // namespace quillon
