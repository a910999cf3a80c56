#pragma once
// A short message for the teacher that never waits: the window shows it and the class goes on.
#include <QString>
#include <functional>

namespace forms {

enum class MessageKind { Information, Warning };

struct Message {
    QString title;
    QString text;
    MessageKind kind = MessageKind::Information;
};

// Cut short when long, a very long word given places to break (a path after its separators), so
// the box fits the screen, and characters no one can read shown as a replacement mark.
QString FitMessageText(const QString& text);

// In a box of its own above the other windows; returns at once.
void ShowMessage(const QString& title, const QString& text, MessageKind kind = MessageKind::Information);

// Tests record messages; returns the previous sink. An empty one restores the message box.
using MessageSink = std::function<void(const Message&)>;
MessageSink SetMessageSink(MessageSink sink);

} // namespace forms
