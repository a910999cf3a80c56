/*
 * Opens the attendance screen on the picked roster and then closes the picker; going back closes
 * it without opening one.
 */
#include "attendance/ChooseRosterQuick.h"

#include "attendance/AttendanceLaunch.h"

namespace quillon {

ChooseRosterQuick::ChooseRosterQuick()
    : RosterPicker({"ChooseRosterQuick", "List Of Class Rosters", false, 10560, 1200})
{
}

void ChooseRosterQuick::Roster_Click(int n)
{
    // Stays in scope until the handler returns, so it spans the closing too.
    const NamedStep opening(QStringLiteral("open the attendance screen"));
    OpenAttendanceOnRoster(QString::number(n));
    Close(forms::CloseReason::Program);
}

void ChooseRosterQuick::GoBackButton_Click()
{
    Close(forms::CloseReason::Program);
    StopAllSound();
}

} // namespace quillon
