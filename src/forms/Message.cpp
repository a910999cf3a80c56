#include "forms/Message.h"

#include "common/Failure.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {
namespace {

constexpr qsizetype kLongestMessage = 1000;
constexpr qsizetype kLongestWord = 40;

void showBox(const Message& message)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const auto icon = message.kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
    auto* box = new QMessageBox(icon, FitMessageText(message.title), FitMessageText(message.text));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The dock stays on top; a message beneath it could hide behind it.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setModal(false);
    box->show();
}

MessageSink& sink()
{
    static MessageSink current = showBox;
    return current;
}

} // namespace

QString FitMessageText(const QString& text)
{
    const QString readable = quillon::ReadableText(text);
    QString fitted;
    qsizetype word = 0;
    for (const QChar c : readable) {
        // Nothing comes between the two halves of a character written as two (an emoji).
        const bool secondHalf = c.isLowSurrogate();
        if (fitted.size() >= kLongestMessage && !secondHalf) {
            fitted += QChar(0x2026);
            break;
        }
        word = c.isSpace() ? 0 : word + 1;
        // A line can break at the invisible space, so no word is wider than the box.
        if (word > kLongestWord && !secondHalf) {
            fitted += QChar(0x200B);
            word = 1;
        }
        fitted += c;
    }
    return fitted;
}

void ShowMessage(const QString& title, const QString& text, MessageKind kind)
{
    sink()(Message{title, text, kind});
}

MessageSink SetMessageSink(MessageSink next)
{
    MessageSink previous = sink();
    sink() = next ? std::move(next) : MessageSink(showBox);
    return previous;
}

void ShowNotInThisBuild(const QString& what)
{
    ShowMessage(QStringLiteral("Quillon"), QStringLiteral("%1 is not in this build of Quillon yet.").arg(what));
}

} // namespace forms
