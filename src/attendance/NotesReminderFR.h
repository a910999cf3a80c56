#pragma once
// ResultFR — the notes reminder in French.
#include "attendance/SignInPrompts.h"

namespace quillon {

class NotesReminderFR : public NotesReminderPrompt {
public:
    NotesReminderFR();
};

} // namespace quillon
