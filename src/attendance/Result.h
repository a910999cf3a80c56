#pragma once
// The notes reminder after a Yes to the bus-notes question, in English.
#include "attendance/SignInPrompts.h"

namespace quillon {

class Result : public NotesReminder {
public:
    Result();
};

} // namespace quillon
