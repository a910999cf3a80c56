#include "rosters/EraseEverythingQuestion.h"

#include "rosters/RosterChooser.h"

namespace quillon {

EraseEverythingQuestion::EraseEverythingQuestion()
    : forms::YesNoPrompt({"AreYouSureERASEEVERYTHING", "Are You Sure You Want To Erase All Rosters And Student Points?",
                          forms::BorderStyle::FixedSingle, {9195, 5835}, {1800, 4320}, {5160, 4320}, {-1, -1},
                          "\\SoundEffects\\Erase_rosters.WAV"})
{
    setTeacherName(QStringLiteral("the question before erasing every roster"));
}

void EraseEverythingQuestion::yes()
{
    // The chooser may have been closed behind the prompt: the erase then recreates it hidden.
    forms::the<RosterChooser>().ERASEEVERYTHINGV3();
}

} // namespace quillon
