#pragma once
// HotLunchAsk — asks the student who has just signed in whether he or she buys hot lunch today, in English.
// The answer is not recorded: either button closes the window and the question plays out.
#include "forms/Forms.h"

namespace quillon {

class HotLunchQuestion : public forms::YesNoPrompt {
public:
    HotLunchQuestion();
    forms::Field StudentChosenTXT{QStringLiteral("Student Chosen")};
};

} // namespace quillon
