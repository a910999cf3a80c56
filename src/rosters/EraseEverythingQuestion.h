#pragma once
// AreYouSureERASEEVERYTHING — the spoken confirmation before every roster is erased.
#include "forms/Forms.h"

namespace quillon {

class EraseEverythingQuestion : public forms::YesNoPrompt {
public:
    EraseEverythingQuestion();

protected:
    void yes() override;
};

} // namespace quillon
