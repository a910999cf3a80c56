#pragma once
// Result — the notes reminder after a Yes to the bus-notes question, in English.
#include "attendance/SignInPrompts.h"

namespace quillon {

class NotesReminder : public NotesReminderPrompt {
public:
    NotesReminder();
};

} // namespace quillon
