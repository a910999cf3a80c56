#pragma once
// The first-time prompt: greets a teacher who has no roster yet and offers to set one up.
#include "forms/Forms.h"

namespace quillon {

class FirstTime : public forms::YesNoPrompt {
public:
    FirstTime();

protected:
    void yes() override;
};

} // namespace quillon
