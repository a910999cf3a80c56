/*
 * Sets up the English bus-notes question, whose base load step runs only while the sign-in
 * language is English.
 */
#include "attendance/Message2.h"

#include "attendance/Result.h"

namespace quillon {

Message2::Message2()
    : BusNotesQuestion({"Message2", "Message", forms::BorderStyle::FixedSingle, {8925, 4230}, {240, 3240}, {6240, 3240},
                        {2325, 900}, "\\SoundEffects\\Do_you_have_any_bus_notesEN2.WAV"},
                       {25, 50, 3165, 1920, 3120, "Label1", "EN"})
{
    setTeacherName(QStringLiteral("the bus-notes question"));
}

void Message2::Form_Load()
{
    TimeLBL.setText(QStringLiteral("0"));
    GIFTIMER.setEnabled(true);
    // Counter and frames are reset together, so no picture from an earlier showing stays up beside
    // a zero count.
    hideFrames();
    if (SignInLanguage() == kEnglishPrompts)
        BusNotesQuestion::Form_Load();
}

void Message2::showReminder()
{
    forms::the<Result>().Show();
}

} // namespace quillon
