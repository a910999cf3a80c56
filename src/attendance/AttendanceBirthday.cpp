// The birthday check that ends a sign-in.
#include "attendance/AttendanceV3.h"
#include "attendance/HappyBirthday.h"

#include "birthdays/BirthdayCalendar.h"

namespace quillon {

void AttendanceV3::CheckForBIRTHDAY()
{
    const int slot = SlotOfText(StudentChosenTXT.text());
    if (slot == 0)
        return;
    // Today's key is taken now, so a screen left open overnight greets on the right day.
    const QDate today = Today();
    StudentsBirthdayDAY.setText(birthdays::BirthdayKey(today.month(), today.day()));
    if (StudentBdayLBL[slot - 1].text() != StudentsBirthdayDAY.text())
        return;
    HappyBirthday& greeting = forms::the<HappyBirthday>();
    greeting.Show();
    greeting.StudentNameLBL.setCaption(StudentNameLBL[slot].caption());
}

} // namespace quillon
