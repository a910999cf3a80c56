#pragma once
// HotLunchAskFR — the hot-lunch question in French; it speaks as it opens. The answer is not recorded.
#include "forms/Forms.h"

namespace quillon {

class HotLunchQuestionFR : public forms::YesNoPrompt {
public:
    HotLunchQuestionFR();
    forms::Field StudentChosenTXT{QStringLiteral("Student Chosen")};
};

} // namespace quillon
