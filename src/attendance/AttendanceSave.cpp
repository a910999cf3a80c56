// The attendance screen's Save and Reset List, the new day a screen left open past midnight
// moves on to, and the birthday check that ends a sign-in.
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceV3.h"
#include "attendance/HappyBirthday.h"

namespace quillon {

void AttendanceV3::SaveAttendanceButton_Click()
{
    sheet_.DateList = day().saveTheDay();
    forms::the<AttendanceSaved>().Show();
}

void AttendanceV3::ResetListButton_Click()
{
    // Every student back, absent, on a new day's lists: the one step that drops the day's
    // sign-ins. One that cannot read the class changes nothing.
    const AttendanceOnFile onFile = ReadAttendanceClass(sheet_.RosterNumTXT);
    TheSignInBook().keep(ClassDay(sheet_.RosterNumTXT, Today(), sheet_.ClassName, onFile.theClass.names));
    SetupTheClass(onFile);
}

bool AttendanceV3::startTodayIfTheDayChanged()
{
    if (!holdsAnotherDay())
        return false;
    // Read whole first: a class that cannot be read changes nothing, and the step is not taken.
    startTheNewDay(ReadAttendanceClass(sheet_.RosterNumTXT));
    return true;
}

void AttendanceV3::CheckForBIRTHDAY()
{
    const int slot = SlotOfText(sheet_.StudentChosenTXT);
    if (slot == 0)
        return;
    if (!sheet_.birthdayToday(slot))
        return;
    HappyBirthday& greeting = forms::the<HappyBirthday>();
    greeting.Show();
    greeting.StudentNameLBL.setCaption(StudentNameLBL[slot].caption());
}

} // namespace quillon
