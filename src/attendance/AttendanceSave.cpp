// The attendance screen's Save and Reset List: the day file and the index of saved days, and
// the new day a screen left open past midnight moves on to.
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceV3.h"

#include "common/SaveBatch.h"

#include <QLocale>

namespace quillon {
namespace {

// "Wednesday, March 1, 2028", whatever the system's language.
QString dayInWords(const QDate& day)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString newDayMessage(const QDate& before, const QDate& now, bool savedBefore)
{
    const QString opening = savedBefore
        ? QStringLiteral("The sign-ins of %1 were saved for that day, and the").arg(dayInWords(before))
        : QStringLiteral("The");
    return QStringLiteral("A new day has begun. %1 attendance screen now shows %2, with every student absent until they "
                          "sign in.")
        .arg(opening, dayInWords(now));
}

} // namespace

void AttendanceV3::SaveAttendanceButton_Click()
{
    saveTheDay();
    forms::the<AttendanceSaved>().Show();
}

void AttendanceV3::saveTheDay()
{
    // The day on screen, the one its students signed in on, even when saved after midnight.
    const QString rosterNum = RosterNumTXT.text();
    const QString day = DayFileName(fieldsDate_);
    QStringList dates = LoadAttendanceDates(rosterNum);
    // A day saved again replaces its file; listing it twice would show one file twice.
    if (!dates.contains(day))
        dates.append(day);
    // The day file and the index change together; a missing folder stops both before either
    // is written.
    SaveBatch({
        {AbsentListsFile(rosterNum, day),
         DayFileLines(ClassName.text(), DayFileStem(fieldsDate_), AbsentList.names(), PresentList.names())},
        {AttendanceDatesFile(rosterNum), dates},
    });
    DateList = dates;
    unsavedSignIns_ = false;
}

void AttendanceV3::ResetListButton_Click()
{
    // A set-up empties both lists and puts every student back, absent; one that cannot read
    // the class changes nothing.
    SetupTheClass();
}

void AttendanceV3::startTheNewDay(const AttendanceClass& onFile)
{
    const QDate before = fieldsDate_;
    const bool saveBefore = unsavedSignIns_;
    if (saveBefore)
        saveTheDay();
    SetupTheClass(onFile);
    forms::ShowMessage(QStringLiteral("Quillon"), newDayMessage(before, fieldsDate_, saveBefore));
}

bool AttendanceV3::startTodayIfTheDayChanged()
{
    if (!holdsAnotherDay())
        return false;
    // Read whole first: a class that cannot be read changes nothing, and the step is not taken.
    startTheNewDay(ReadAttendanceClass(RosterNumTXT.text()));
    return true;
}

} // namespace quillon
