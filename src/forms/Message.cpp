#include "forms/Message.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {
namespace {

void showBox(const Message& message)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const auto icon = message.kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
    auto* box = new QMessageBox(icon, message.title, message.text);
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
