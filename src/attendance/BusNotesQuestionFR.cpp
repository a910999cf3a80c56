/*
 * Gives BusNotesPrompt the French prompt's caption, layout and sound file, and makes
 * NotesReminderFR the reminder it shows.
 */
#include "attendance/BusNotesQuestionFR.h"

#include "attendance/NotesReminderFR.h"

namespace quillon {

BusNotesQuestionFR::BusNotesQuestionFR()
    : BusNotesPrompt({"MessageFR", "Message FR", forms::BorderStyle::FixedSingle, {8940, 5115}, {240, 4080}, {6240, 4080},
                        {2325, 900}, "\\SoundEffects\\Do_you_have_any_bus_notesFR2.WAV"},
                       {19, 90, 3960, 2520, 3960, "Student Name", "FR"})
{
    setTeacherName(QStringLiteral("the bus-notes question"));
}

void BusNotesQuestionFR::Form_Load()
{
    StopAllSound();
    GIFTIMER.setEnabled(true);
    // The base load runs only for French prompts; the silence and the timer start above apply in
    // any language.
    if (SignInLanguage() == kFrenchPrompts)
        BusNotesPrompt::Form_Load();
}

void BusNotesQuestionFR::showReminder()
{
    forms::the<NotesReminderFR>().Show();
}

} // namespace quillon
