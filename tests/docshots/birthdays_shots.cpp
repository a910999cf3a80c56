// The birthday picker opened from the attendance side menu, and its spoken confirmation.
#include "support/attendance_fixture.h"
#include "birthdays/BirthdaySavedMessage.h"
#include "birthdays/BirthdayCalendar.h"
#include "birthdays/BirthdayPicker.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

// Opens the birthday picker for one student on a fixed date, photographs it, then saves to bring
// up the confirmation.
class BirthdayShots : public Shots<AttendanceFixture> {
protected:
    // The system picker's locale outlasts the windows, so it is put back for whatever runs next.
    ~BirthdayShots() override { birthdays::RestoreSystemPickerLocale(); }
};

TEST_F(BirthdayShots, PickerAndItsConfirmation)
{
    setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    OpenBirthdayPicker({QStringLiteral("2"), 7, QStringLiteral("Maya")});
    BirthdayPicker& picker = forms::the<BirthdayPicker>();
    Shoot(picker, QStringLiteral("birthdays-picker.png"));
    // Sends the button's handler through Dispatch with the picker and button named as its source,
    // as a real click would be.
    forms::Dispatch(forms::EventSource{&picker, &picker.SaveBirthdayButton.name(), "click"},
                    picker.SaveBirthdayButton.onClick);
    Shoot(forms::the<BirthdaySavedMessage>(), QStringLiteral("birthdays-saved.png"));
}

} // namespace
} // namespace quillon::test
