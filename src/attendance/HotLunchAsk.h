#pragma once
// Asks the student who has just signed in whether he or she buys hot lunch today, in English.
// The answer is not recorded: either button closes the window and the question plays out.
#include "forms/Forms.h"

namespace quillon {

class HotLunchAsk : public forms::YesNoPrompt {
public:
    HotLunchAsk();
    forms::Field StudentChosenTXT{QStringLiteral("Student Chosen")};
};

} // namespace quillon
