#include "forms/Message.h"

#include "common/Failure.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace forms {
namespace {

constexpr qsizetype kLongestMessage = 1000;
constexpr qsizetype kLongestWord = 40;
constexpr QChar kBreakPlace(0x200B); // an invisible space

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

// A long word given places to break: after a path's separators, and inside a long run without
// one, never between the halves of a character written as two (an emoji).
QString breakable(const QString& word)
{
    if (word.size() <= kLongestWord)
        return word;
    QString broken;
    qsizetype run = 0;
    for (const QChar c : word) {
        if (run >= kLongestWord && !c.isLowSurrogate()) {
            broken += kBreakPlace;
            run = 0;
        }
        broken += c;
        ++run;
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) {
            broken += kBreakPlace;
            run = 0;
        }
    }
    return broken;
}

MessageSink sink = showBox;

} // namespace

QString FitMessageText(const QString& text)
{
    QString fitted;
    QString word;
    for (const QChar c : quillon::ReadableText(text)) {
        if (!c.isSpace()) {
            word += c;
            continue;
        }
        fitted += breakable(word) + c;
        word.clear();
    }
    fitted += breakable(word);
    // The cut leaves room for the mark that shows it.
    return fitted.size() > kLongestMessage ? quillon::CutShort(fitted, kLongestMessage + 1) : fitted;
}

void ShowMessage(const QString& title, const QString& text, MessageKind kind)
{
    sink(Message{title, text, kind});
}

MessageSink SetMessageSink(MessageSink next)
{
    return std::exchange(sink, next ? std::move(next) : MessageSink(showBox));
}

} // namespace forms
