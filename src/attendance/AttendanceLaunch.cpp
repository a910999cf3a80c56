#include "attendance/AttendanceLaunch.h"

#include "attendance/ChooseRosterQuick.h"
#include "attendance/AttendanceV3.h"
#include "rosters/DockLink.h"
#include "rosters/RosterFiles.h"

namespace quillon {
namespace {

const QString kTitle = QStringLiteral("Attendance For ");

} // namespace

void OpenAttendanceOnRoster(const QString& rosterNum, const QString& className, const QString& studentCount)
{
    AttendanceV3& screen = forms::the<AttendanceV3>();
    screen.Show();
    const QString classSizeOnScreen = screen.StudentNum.text();
    screen.RosterNumTXT.setText(rosterNum);
    screen.setCaption(kTitle + className);
    screen.StudentNum.setText(studentCount);
    screen.ClassName.setText(className);
    screen.DateList.clear();
    screen.LoadPreviousAttendanceDates();
    // A screen set up on an earlier day starts the day afresh, so it never saves over that day.
    if (screen.lastSetUp.sameClass(rosterNum, className) && screen.dateOfSetUp() == Today()) {
        // The class on screen keeps its size as counted from its names, which the drop and the
        // sign-out go by; the stored count can differ from it.
        screen.StudentNum.setText(classSizeOnScreen);
        screen.Show();
        return;
    }
    screen.lastSetUp.record(rosterNum, className);
    screen.SetupTheClass();
}

void OpenAttendanceOnRoster1()
{
    const QString roster = QStringLiteral("1");
    AttendanceV3& screen = forms::the<AttendanceV3>();
    screen.Show();
    screen.RosterNumTXT.setText(roster);
    forms::Field className;
    forms::Field studentCount;
    LoadListValue(rosters::RosterFile(rosters::stem::ClassName, roster), className);
    LoadListValue(rosters::RosterFile(rosters::stem::StudentNumber, roster), studentCount);
    OpenAttendanceOnRoster(roster, className.text(), studentCount.text());
}

void ShowAttendancePicker()
{
    ChooseRosterQuick& picker = forms::the<ChooseRosterQuick>();
    picker.Show();
    picker.RosNumTXT.setText(Dock().rosterCountField().text());
}

void TitleAttendanceScreen()
{
    AttendanceV3& screen = forms::the<AttendanceV3>();
    screen.setCaption(kTitle + screen.ClassName.text());
}

} // namespace quillon
