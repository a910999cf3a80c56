/*
 * Gives the shared bus-notes prompt its English layout and sound, and names NotesReminder as the
 * reminder it shows.
 */
#include "attendance/BusNotesQuestion.h"

#include "attendance/NotesReminder.h"

namespace quillon {

BusNotesQuestion::BusNotesQuestion()
    : BusNotesPrompt({"Message2", "Message", forms::BorderStyle::FixedSingle, {8925, 4230}, {240, 3240}, {6240, 3240},
                        {2325, 900}, "\\SoundEffects\\Do_you_have_any_bus_notesEN2.WAV"},
                       {25, 50, 3165, 1920, 3120, "Label1", "EN"})
{
    setTeacherName(QStringLiteral("the bus-notes question"));
}

void BusNotesQuestion::Form_Load()
{
    // Reset here whatever the language, since the base class's Form_Load below is skipped unless
    // the prompts are English.
    TimeLBL.setText(QStringLiteral("0"));
    GIFTIMER.setEnabled(true);
    hideFrames();
    if (SignInLanguage() == kEnglishPrompts)
        BusNotesPrompt::Form_Load();
}

void BusNotesQuestion::showReminder()
{
    forms::the<NotesReminder>().Show();
}

} // namespace quillon
