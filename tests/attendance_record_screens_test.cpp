// Pictures for people of the day's record: the birthday greeting with its candles lit, the
// confirmation of a save, and the attendance history showing a saved day with its question
// before erasing. Written only when QUILLON_SCREENSHOTS names a folder, e.g.
//   QUILLON_SCREENSHOTS=docs xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb
//       quillon_tests --gtest_filter='AttendanceRecordScreens.*'
#include "attendance/AbsentReport.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/HappyBirthday.h"
#include "attendance_fixture.h"

namespace quillon::test {
namespace {

class AttendanceRecordScreens : public AttendanceFixture {
protected:
    void SetUp() override
    {
        if (ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
    }

    AttendanceV3& openClass()
    {
        WriteRoster(1, {.names = SampleClassNames().mid(0, 18), .className = QStringLiteral("Room 12")});
        OpenAttendanceOnRoster(QStringLiteral("1"));
        return forms::the<AttendanceV3>();
    }
};

TEST_F(AttendanceRecordScreens, TheBirthdayGreeting)
{
    QStringList birthdays(rosters::kSlotCount, rosters::kDefaultBirthday);
    birthdays[4] = QStringLiteral("315");
    WriteRoster(1, {.names = SampleClassNames().mid(0, 18)});
    SaveListFile(rosters::RosterFile(rosters::stem::Birthdays, 1), birthdays);
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceV3& screen = forms::the<AttendanceV3>();
    screen.SignInHandOff(5);
    HappyBirthday& greeting = forms::the<HappyBirthday>();
    for (int t = 0; t < HappyBirthday::kCandles; ++t)
        greeting.CandleTimer.onTimer();
    greeting.CandleTimer2.onTimer();
    greeting.CandleTimer2.setEnabled(false);
    SaveScreenshot(greeting, QStringLiteral("attendance-birthday-greeting.png"));
}

TEST_F(AttendanceRecordScreens, TheSaveAndTheHistory)
{
    AttendanceV3& screen = openClass();
    for (int slot : {3, 1, 7, 2, 9, 12, 4, 15, 6})
        screen.SignInHandOff(slot);
    setNow(QDateTime(QDate(2026, 3, 13), QTime(9, 0)));
    screen.SaveAttendanceButton_Click();
    setNow(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    screen.SaveAttendanceButton_Click();
    SaveScreenshot(forms::the<AttendanceSaved>(), QStringLiteral("attendance-saved.png"));

    OpenAttendanceHistory(QStringLiteral("1"));
    AbsentReport& report = forms::the<AbsentReport>();
    report.DateList.setListIndex(1);
    SaveScreenshot(report, QStringLiteral("attendance-history.png"));
    Click(report.EraseButton);
    SaveScreenshot(forms::the<ResetSavedAttendanceConfirm>(), QStringLiteral("attendance-history-erase.png"));
}

} // namespace
} // namespace quillon::test
