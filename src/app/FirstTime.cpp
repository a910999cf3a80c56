/*
 * Gives the yes/no prompt base its caption, layout and greeting sound, and answers a yes by
 * showing the shared roster chooser window.
 */
#include "app/FirstTime.h"

#include "rosters/RosterChooser.h"

namespace quillon {

FirstTime::FirstTime()
    : forms::YesNoPrompt({"FirstTime", "First Timer User? - Quillon", forms::BorderStyle::FixedDialog, {7245, 5130},
                          {1080, 2640}, {3840, 2640}, {2325, 900}, "\\SoundEffects\\First_Time_Hello.WAV"})
{
    setTeacherName(QStringLiteral("the first-time greeting"));
}

void FirstTime::yes()
{
    forms::the<RosterChooser>().Show();
}

} // namespace quillon
