#pragma once
// MessageFR — the bus-notes question in French.
#include "attendance/SignInPrompts.h"

namespace quillon {

class BusNotesQuestionFR : public BusNotesPrompt {
public:
    BusNotesQuestionFR();
    // Opens silent and as designed, every frame in sight (the last uppermost); the question is
    // spoken only when the prompts are French.
    void Form_Load() override;

protected:
    void showReminder() override;
};

} // namespace quillon
