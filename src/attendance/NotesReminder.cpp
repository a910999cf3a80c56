/*
 * Supplies the English wording, phrase and layout; NotesReminderPrompt does the speaking and
 * handles OK.
 */
#include "attendance/NotesReminder.h"

namespace quillon {

NotesReminder::NotesReminder()
    : NotesReminderPrompt({"Result", "Result", 7800, 2685, 2880, 1800, true, "\\SoundEffects\\Please_hand_in_all_notesEN2.WAV", "EN"})
{
    setTeacherName(QStringLiteral("the notes reminder"));
}

} // namespace quillon
