/*
 * Asks for confirmation before all rosters and points are erased, playing a sound as it loads. Yes
 * hands the erase to the roster chooser and No leaves everything as it is; both stop the sound and
 * close the prompt.
 */
#include "rosters/AreYouSureERASEEVERYTHING.h"

#include "rosters/ChooseClassRoster.h"

namespace quillon {

AreYouSureERASEEVERYTHING::AreYouSureERASEEVERYTHING() : forms::Form(QStringLiteral("AreYouSureERASEEVERYTHING"))
{
    setCaption(QStringLiteral("Are You Sure You Want To Erase All Rosters And Student Points?"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(9195, 5835);
    setPicture(design(QStringLiteral("Background")));

    YesButton.place(*this, QStringLiteral("YesButton"), 1800, 4320);
    YesButton.setPicture(design(QStringLiteral("YesButton")));
    YesButton.onClick = [this] { YesButton_Click(); };
    NoButton.place(*this, QStringLiteral("NoButton"), 5160, 4320);
    NoButton.setPicture(design(QStringLiteral("NoButton")));
    NoButton.onClick = [this] { NoButton_Click(); };
}

void AreYouSureERASEEVERYTHING::Form_Load()
{
    PlaySoundFile(QStringLiteral("\\SoundEffects\\Erase_rosters.WAV"));
}

void AreYouSureERASEEVERYTHING::YesButton_Click()
{
    // Stopped first, so the question is not still playing while the erase runs.
    StopAllSound();
    // The chooser may have been closed behind the prompt: the erase then recreates it hidden.
    forms::the<ChooseClassRoster>().ERASEEVERYTHINGV3();
    // Comes after the erase, so it is not reached if the erase throws.
    Close();
}

void AreYouSureERASEEVERYTHING::NoButton_Click()
{
    StopAllSound();
    Close();
}

} // namespace quillon
