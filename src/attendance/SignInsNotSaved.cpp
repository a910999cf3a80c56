/*
 * Passes the question's Yes or No to the asker's callback as true or false.
 */
#include "attendance/SignInsNotSaved.h"

namespace quillon {

SignInsNotSaved::SignInsNotSaved()
    : forms::YesNoPrompt({"SignInsNotSaved", "Save Today's Sign-Ins?", forms::BorderStyle::FixedSingle, {9195, 5835},
                          {1800, 4320}, {5160, 4320}, {2325, 900}, nullptr})
{
    setTeacherName(QStringLiteral("the question about the sign-ins not saved"));
}

void SignInsNotSaved::yes()
{
    // The call runs on a copy, so the callback may replace `answered` meanwhile; when unset,
    // nothing happens.
    if (const auto answer = answered)
        answer(true);
}

void SignInsNotSaved::no()
{
    if (const auto answer = answered)
        answer(false);
}

} // namespace quillon
