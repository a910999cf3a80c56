#pragma once
// The question the dock's Exit asks while a class's sign-ins are not saved: Yes saves them as
// the Save button does, No leaves them; either answer lets the program end. Closing the
// question by its close box answers nothing, and the program goes on.
#include "forms/Forms.h"

#include <functional>

namespace quillon {

class SignInsNotSaved : public forms::YesNoPrompt {
public:
    SignInsNotSaved();

    // What the asker does with the answer: true to save them.
    std::function<void(bool save)> answered;

protected:
    void yes() override;
    void no() override;
};

} // namespace quillon
