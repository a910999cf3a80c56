/*
 * Opens the attendance screen on the roster whose row is clicked, then closes the picker.
 */
#include "attendance/AttendanceRosterPicker.h"

#include "attendance/AttendanceLaunch.h"

namespace quillon {

AttendanceRosterPicker::AttendanceRosterPicker()
    : RosterPicker({"ChooseRosterQuick", "List Of Class Rosters", false, 10560, 1200})
{
}

void AttendanceRosterPicker::Roster_Click(int n)
{
    const NamedStep opening(QStringLiteral("open the attendance screen"));
    // If this throws, the Close below is skipped and the picker stays for another choice.
    OpenAttendanceOnRoster(QString::number(n));
    Close(forms::CloseReason::Program);
}

void AttendanceRosterPicker::GoBackButton_Click()
{
    Close(forms::CloseReason::Program);
    StopAllSound();
}

} // namespace quillon
