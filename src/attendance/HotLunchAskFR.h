#pragma once
// The hot-lunch question in French; it speaks as it opens. The answer is not recorded.
#include "forms/Forms.h"

namespace quillon {

class HotLunchAskFR : public forms::YesNoPrompt {
public:
    HotLunchAskFR();
    forms::Field StudentChosenTXT{QStringLiteral("Student Chosen")};
};

} // namespace quillon
