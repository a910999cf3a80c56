/*
 * Sets up the French bus-notes question; in another language the window still starts its timer but
 * skips the base load step.
 */
#include "attendance/MessageFR.h"

#include "attendance/ResultFR.h"

namespace quillon {

MessageFR::MessageFR()
    : BusNotesQuestion({"MessageFR", "Message FR", forms::BorderStyle::FixedSingle, {8940, 5115}, {240, 4080}, {6240, 4080},
                        {2325, 900}, "\\SoundEffects\\Do_you_have_any_bus_notesFR2.WAV"},
                       {19, 90, 3960, 2520, 3960, "Student Name", "FR"})
{
    setTeacherName(QStringLiteral("the bus-notes question"));
}

void MessageFR::Form_Load()
{
    // Silence comes first, since stopping later would cut off whatever the base step plays.
    StopAllSound();
    GIFTIMER.setEnabled(true);
    if (SignInLanguage() == kFrenchPrompts)
        BusNotesQuestion::Form_Load();
}

void MessageFR::showReminder()
{
    forms::the<ResultFR>().Show();
}

} // namespace quillon
