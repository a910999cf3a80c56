#pragma once
// The first-time prompt: greets a teacher who has no roster yet and offers to set one up.
#include "forms/Forms.h"

namespace quillon {

class FirstTime : public forms::Form {
public:
    FirstTime();

    forms::Image YesButton;
    forms::Image NoButton;

    void Form_Load() override;
    void YesButton_Click();
    void NoButton_Click();
};

} // namespace quillon
