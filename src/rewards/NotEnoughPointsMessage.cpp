/*
 * Builds a fixed-size message window whose one button closes it.
 */
#include "rewards/NotEnoughPointsMessage.h"

namespace quillon {

NotEnoughPointsMessage::NotEnoughPointsMessage() : forms::Form(QStringLiteral("MsgNotEnoughPoints"))
{
    setCaption(QStringLiteral("Sorry, you need more points."));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(9900, 4860);
    setPicture(design(QStringLiteral("Background")));
    setTeacherName(QStringLiteral("the store's message"));

    OkButton.placeDesigned(*this, QStringLiteral("OkButton"), 3840, 3720, 2325, 900);
    // The handler keeps a plain pointer to this window; the button is a member of the same window,
    // so the pointer lasts as long as the button does.
    OkButton.onClick = [this] { OkButton_Click(); };
}

void NotEnoughPointsMessage::OkButton_Click()
{
    Close();
}

} // namespace quillon
