#pragma once
// The spoken confirmation that a birthday was saved.
#include "forms/Forms.h"

namespace quillon {

class BdayUpdate : public forms::Form {
public:
    BdayUpdate();

    forms::Image OkButton;

    void Form_Load() override;
    void OkButton_Click();
};

} // namespace quillon
