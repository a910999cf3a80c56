#pragma once
// The small confirmation shown after the day was saved: it says so and plays its sound.
#include "forms/Forms.h"

namespace quillon {

class AttendanceSaved : public forms::Form {
public:
    AttendanceSaved();

    forms::Image OkButton;

    void Form_Load() override;
    void OkButton_Click();
};

} // namespace quillon
