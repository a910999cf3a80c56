/*
 * Shows a window that plays a spoken confirmation on load and closes on its button.
 */
#include "birthdays/BirthdaySavedMessage.h"

namespace quillon {

BirthdaySavedMessage::BirthdaySavedMessage() : forms::Form(QStringLiteral("BdayUpdate"))
{
    setCaption(QStringLiteral("Brithday Saved"));
    setTeacherName(QStringLiteral("the birthday saved message"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(7590, 7155);
    setPicture(design(QStringLiteral("Background")));

    OkButton.place(*this, QStringLiteral("OkButton"), 2640, 5160);
    OkButton.setPicture(design(QStringLiteral("OkButton")));
    OkButton.onClick = [this] { OkButton_Click(); };
}

void BirthdaySavedMessage::Form_Load()
{
    PlaySoundFile(QStringLiteral("\\SoundEffects\\Birthday_Saved.WAV"));
}

void BirthdaySavedMessage::OkButton_Click()
{
    // The recording may still be playing when the button is clicked, so it is stopped before the
    // window goes.
    StopAllSound();
    Close();
}

} // namespace quillon
