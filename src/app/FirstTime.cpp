#include "app/FirstTime.h"

#include "forms/Forms.h"
#include "rosters/ChooseClassRoster.h"

namespace quillon {

FirstTime::FirstTime() : forms::Form(QStringLiteral("FirstTime"))
{
    setCaption(QStringLiteral("First Timer User? - Quillon"));
    setBorderStyle(forms::BorderStyle::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(7245, 5130);
    setPicture(design(QStringLiteral("Background")));

    YesButton.place(*this, QStringLiteral("YesButton"), 1080, 2640, 2325, 900);
    YesButton.setPicture(design(QStringLiteral("YesButton")));
    NoButton.place(*this, QStringLiteral("NoButton"), 3840, 2640, 2325, 900);
    NoButton.setPicture(design(QStringLiteral("NoButton")));

    YesButton.onClick = [this] { YesButton_Click(); };
    NoButton.onClick = [this] { NoButton_Click(); };
}

void FirstTime::Form_Load()
{
    PlaySoundFile(QStringLiteral("\\SoundEffects\\First_Time_Hello.WAV"));
}

void FirstTime::YesButton_Click()
{
    StopAllSound();
    forms::the<ChooseClassRoster>().Show();
    Close(forms::CloseReason::Program);
}

void FirstTime::NoButton_Click()
{
    StopAllSound();
    Close(forms::CloseReason::Program);
}

} // namespace quillon
