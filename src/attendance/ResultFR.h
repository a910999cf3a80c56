#pragma once
// The notes reminder in French.
#include "attendance/SignInPrompts.h"

namespace quillon {

class ResultFR : public NotesReminder {
public:
    ResultFR();
};

} // namespace quillon
