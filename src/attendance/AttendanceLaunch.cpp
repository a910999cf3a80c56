#include "attendance/AttendanceLaunch.h"

#include "attendance/AttendanceDays.h"
#include "attendance/AttendanceV3.h"
#include "attendance/ChooseRosterQuick.h"
#include "rosters/DockLink.h"
#include "rosters/RosterFiles.h"

namespace quillon {
void OpenAttendanceOnRoster(const QString& rosterNum)
{
    const QString className = rosters::ReadClassName(rosterNum);
    AttendanceV3& screen = forms::the<AttendanceV3>();
    const bool sameClass = screen.sheet().lastSetUp.sameClass(rosterNum, className);
    if (sameClass && !screen.holdsAnotherDay()) {
        QStringList dates = LoadAttendanceDates(rosterNum);
        screen.Show();
        screen.setCaption(kAttendanceTitle + className);
        screen.sheet().ClassName = className;
        screen.sheet().DateList = std::move(dates);
        return;
    }
    // Everything is read before the screen changes: a class that cannot be read leaves the
    // screen, its record and every file as they were, and the next choice tries again.
    const AttendanceOnFile onFile = ReadAttendanceClass(rosterNum);
    screen.Show();
    // A screen hidden overnight starts the day afresh, so it never saves over the day before.
    if (sameClass)
        screen.startTheNewDay(onFile);
    else
        screen.SetUpOnRoster(rosterNum, className, onFile);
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
    screen.setCaption(kAttendanceTitle + screen.sheet().ClassName);
}

} // namespace quillon
