#include "bank/ResetPointsQuestion.h"

#include "bank/BankBoard.h"

namespace quillon {

ResetPointsQuestion::ResetPointsQuestion()
    : forms::YesNoPrompt(
        {"AreyousureBANK", "Are You Sure You Want To Reset All Student Points?", forms::BorderStyle::FixedSingle,
            {8865, 4530}, {1200, 2520}, {5280, 2520}, {2325, 900}, "\\SoundEffects\\Are_You_Sure_RESETPOINTS.WAV"})
{
    setTeacherName(QStringLiteral("the question before resetting every student's points"));
}

void ResetPointsQuestion::yes()
{
    // A board closed or set up for another roster meanwhile is left alone.
    BankBoard* board = forms::find<BankBoard>();
    if (board && board->holds(roster_))
        board->ResetAllPoints();
}

} // namespace quillon
