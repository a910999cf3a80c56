#pragma once
// The spoken confirmation before every roster is erased.
#include "forms/Forms.h"

namespace quillon {

class AreYouSureERASEEVERYTHING : public forms::Form {
public:
    AreYouSureERASEEVERYTHING();

    forms::Image YesButton;
    forms::Image NoButton;

    void Form_Load() override;
    void YesButton_Click();
    void NoButton_Click();
};

} // namespace quillon
