#include "attendance/HotLunchQuestion.h"

namespace quillon {

// Opens silent: the step that opens it speaks the question.
HotLunchQuestion::HotLunchQuestion()
    : forms::YesNoPrompt({"HotLunchAsk", "Are You Buying Hot Lunch Today?", forms::BorderStyle::FixedSingle, {9045, 3690},
                          {360, 2640}, {6360, 2640}, {2325, 900}, nullptr, false})
{
    setTeacherName(QStringLiteral("the hot-lunch question"));
}

} // namespace quillon
