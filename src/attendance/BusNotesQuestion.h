#pragma once
// Message2 — the bus-notes question a student answers on signing in, in English.
#include "attendance/SignInPrompts.h"

namespace quillon {

class BusNotesQuestion : public BusNotesPrompt {
public:
    BusNotesQuestion();
    // The scene without the bus until the first tick; the question is spoken in English only
    // when the prompts are English.
    void Form_Load() override;

protected:
    void showReminder() override;
};

} // namespace quillon
