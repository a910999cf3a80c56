#pragma once
// MsgNotEnoughPoints — the store's "not enough points" message: its picture carries the words, OK closes it. Shown
// without waiting, so the store stays usable; shown again while open, it only comes to the front.
#include "forms/Forms.h"

namespace quillon {

class NotEnoughPointsMessage : public forms::Form {
public:
    NotEnoughPointsMessage();

    forms::Image OkButton;

    void OkButton_Click();
};

} // namespace quillon
