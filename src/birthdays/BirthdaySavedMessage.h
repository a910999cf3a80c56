#pragma once
// BdayUpdate — the spoken confirmation that a birthday was saved.
#include "forms/Forms.h"

namespace quillon {

class BirthdaySavedMessage : public forms::Form {
public:
    BirthdaySavedMessage();

    forms::Image OkButton;

    void Form_Load() override;
    void OkButton_Click();
};

} // namespace quillon
