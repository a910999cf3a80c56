/*
 * Builds a question window from a Design, plays its phrase on loading and sends both buttons'
 * clicks through answer(), which calls the derived window's yes() or no().
 */
#include "forms/YesNoPrompt.h"

#include "common/Sound.h"

namespace forms {

YesNoPrompt::YesNoPrompt(const Design& design)
    : Form(QString::fromLatin1(design.className)), phrase_(QString::fromLatin1(design.phrase)),
      answerStopsSound_(design.answerStopsSound)
{
    setCaption(QString::fromLatin1(design.caption));
    setBorderStyle(design.border);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setClientSize(design.client.width(), design.client.height());
    // `this->` is needed because the parameter hides the method of the same name.
    setPicture(this->design(QStringLiteral("Background")));

    const QSize size = design.buttons;
    YesButton.placeDesigned(*this, QStringLiteral("YesButton"), design.yes.x(), design.yes.y(), size.width(), size.height());
    NoButton.placeDesigned(*this, QStringLiteral("NoButton"), design.no.x(), design.no.y(), size.width(), size.height());
    YesButton.onClick = [this] { answer(&YesNoPrompt::yes); };
    NoButton.onClick = [this] { answer(&YesNoPrompt::no); };
}

void YesNoPrompt::Form_Load()
{
    // A null phrase in the Design became an empty string, so nothing is played.
    if (!phrase_.isEmpty())
        quillon::PlaySoundFile(phrase_);
}

void YesNoPrompt::answer(void (YesNoPrompt::*meaning)())
{
    // Stopped before the meaning runs, so a sound that yes() or no() starts is not cut off here.
    if (answerStopsSound_)
        quillon::StopAllSound();
    (this->*meaning)();
    Close(CloseReason::Program);
}

} // namespace forms
