/*
 * Supplies the French phrase and layout, and the language its base passes on when OK is clicked.
 */
#include "attendance/NotesReminderFR.h"

namespace quillon {

NotesReminderFR::NotesReminderFR()
    : NotesReminderPrompt({"ResultFR", "Result FR", 9555, 3585, 3600, 2640, false, "\\SoundEffects\\Please_hand_in_all_notesFR2.WAV", "FR"})
{
    setTeacherName(QStringLiteral("the notes reminder"));
}

} // namespace quillon
