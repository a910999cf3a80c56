#pragma once
// The spoken confirmation before every roster is erased.
#include "forms/Forms.h"

namespace quillon {

class AreYouSureERASEEVERYTHING : public forms::YesNoPrompt {
public:
    AreYouSureERASEEVERYTHING();

protected:
    void yes() override;
};

} // namespace quillon
