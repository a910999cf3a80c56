// The day's record: the birthday greeting with its candles lit, the confirmation of a save,
// and the attendance history showing a saved day with its question before erasing.
#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/BirthdayGreeting.h"
#include "support/attendance_fixture.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

// Photographs what comes after signing in: the birthday greeting, the confirmation of a save and
// the history built from saved days. Students are signed in through SignInHandOff, with no tile
// dragged. The clock is moved between saves so that the history has more than one day to show.
class AttendanceRecordShots : public Shots<AttendanceFixture> {
protected:
    AttendanceScreen& openClass()
    {
        WriteRoster(1, {.names = SampleClassNames().mid(0, 18), .className = QStringLiteral("Room 12")});
        OpenAttendanceOnRoster(QStringLiteral("1"));
        return forms::the<AttendanceScreen>();
    }
};

TEST_F(AttendanceRecordShots, TheBirthdayGreeting)
{
    // The class is written here and not by openClass, because the birthdays must be on disk before
    // the screen opens.
    QStringList birthdays(rosters::kSlotCount, rosters::kDefaultBirthday);
    // The list counts from 0 and slots from 1, so index 4 is the student signed in below as slot
    // 5.
    birthdays[4] = QStringLiteral("315");
    WriteRoster(1, {.names = SampleClassNames().mid(0, 18)});
    SaveListFile(rosters::RosterFile(rosters::stem::Birthdays, 1), birthdays);
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    screen.SignInHandOff(5);
    BirthdayGreeting& greeting = forms::the<BirthdayGreeting>();
    // One tick per candle, run by hand, lights them without waiting for the timer.
    for (int t = 0; t < BirthdayGreeting::kCandles; ++t)
        greeting.CandleTimer.onTimer();
    greeting.CandleTimer2.onTimer();
    // Stopped so that no later tick alters the candles while the window is painted.
    greeting.CandleTimer2.setEnabled(false);
    Shoot(greeting, QStringLiteral("attendance-birthday-greeting.png"));
}

TEST_F(AttendanceRecordShots, TheSaveAndTheHistory)
{
    AttendanceScreen& screen = openClass();
    for (int slot : {3, 1, 7, 2, 9, 12, 4, 15, 6})
        screen.SignInHandOff(slot);
    setNow(QDateTime(QDate(2026, 3, 13), QTime(9, 0)));
    screen.SaveAttendanceButton_Click();
    setNow(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    screen.SaveAttendanceButton_Click();
    Shoot(forms::the<AttendanceSaved>(), QStringLiteral("attendance-saved.png"));

    OpenAttendanceHistory(QStringLiteral("1"));
    AttendanceHistory& report = forms::the<AttendanceHistory>();
    // List indexes start at 0, so this picks the second of the two saved days.
    report.DateList.setListIndex(1);
    Shoot(report, QStringLiteral("attendance-history.png"));
    Click(report.EraseButton);
    // The question is left unanswered; only its window is wanted.
    Shoot(forms::the<EraseHistoryQuestion>(), QStringLiteral("attendance-history-erase.png"));
}

} // namespace
} // namespace quillon::test
