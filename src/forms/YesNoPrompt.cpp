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
    setPicture(this->design(QStringLiteral("Background")));

    const QSize size = design.buttons;
    YesButton.placeDesigned(*this, QStringLiteral("YesButton"), design.yes.x(), design.yes.y(), size.width(), size.height());
    NoButton.placeDesigned(*this, QStringLiteral("NoButton"), design.no.x(), design.no.y(), size.width(), size.height());
    YesButton.onClick = [this] { YesButton_Click(); };
    NoButton.onClick = [this] { NoButton_Click(); };
}

void YesNoPrompt::Form_Load()
{
    if (!phrase_.isEmpty())
        quillon::PlaySoundFile(phrase_);
}

void YesNoPrompt::YesButton_Click()
{
    if (answerStopsSound_)
        quillon::StopAllSound();
    yes();
    Close(CloseReason::Program);
}

void YesNoPrompt::NoButton_Click()
{
    if (answerStopsSound_)
        quillon::StopAllSound();
    no();
    Close(CloseReason::Program);
}

} // namespace forms
