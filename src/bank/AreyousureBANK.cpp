#include "bank/AreyousureBANK.h"

#include "bank/BankV3.h"

namespace quillon {

AreyousureBANK::AreyousureBANK()
    : forms::YesNoPrompt(
        {"AreyousureBANK", "Are You Sure You Want To Reset All Student Points?", forms::BorderStyle::FixedSingle,
            {8865, 4530}, {1200, 2520}, {5280, 2520}, {2325, 900}, "\\SoundEffects\\Are_You_Sure_RESETPOINTS.WAV"})
{
    setTeacherName(QStringLiteral("the question before resetting every student's points"));
}

void AreyousureBANK::yes()
{
    // A board closed or set up for another roster meanwhile is left alone.
    BankV3* board = forms::find<BankV3>();
    if (board && board->holds(roster_))
        board->ResetAllPoints();
}

} // namespace quillon
