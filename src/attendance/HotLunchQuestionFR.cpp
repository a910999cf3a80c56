/*
 * Builds the French yes/no hot-lunch window from a design that names its own phrase, where the
 * English counterpart passes nullptr instead.
 */
#include "attendance/HotLunchQuestionFR.h"

namespace quillon {

HotLunchQuestionFR::HotLunchQuestionFR()
    : forms::YesNoPrompt({"HotLunchAskFR", "Are You Buying Hot Lunch Today? FR", forms::BorderStyle::FixedSingle,
                          {9045, 3705}, {360, 2760}, {6360, 2760}, {2325, 900},
                          "\\SoundEffects\\Are_you_buying_hot_lunchFR.WAV", false})
{
    setTeacherName(QStringLiteral("the hot-lunch question"));
}

} // namespace quillon
