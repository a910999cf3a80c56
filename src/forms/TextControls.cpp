// The text controls: a line and a box of several lines, each the toolkit's own edit.
#include "forms/Controls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>
#include <utility>

namespace forms {
namespace {

// A paste of no text (a fresh, empty clipboard) ends the toolkit's text edit; a drop may carry
// nothing at all.
bool HoldsText(const QMimeData* source)
{
    return source && source->hasText() && !source->text().isEmpty();
}

// Paste and drop both come through these two.
class PlainTextEdit : public Hooked<QTextEdit> {
protected:
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return HoldsText(source) && QTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (HoldsText(source))
            QTextEdit::insertFromMimeData(source);
    }
};

class LineEdit : public Hooked<QLineEdit> {
public:
    std::function<int(int)> keyPress;
    // Whether a text put there and not edited since (the line edit's modified flag) is a placeholder.
    std::function<bool(const QString&)> isPlaceholder;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        if (isPlaceholder && !isModified() && !isReadOnly() && editsText(*event) && isPlaceholder(text()))
            selectAll();
        if (!keyPress || typed.size() != 1 || !typed.front().isPrint() || isReadOnly()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const int key = keyPress(typed.front().unicode());
        if (key == typed.front().unicode()) {
            QLineEdit::keyPressEvent(event);
        } else if (key > 0) {
            QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), QString(QChar(key)));
            QLineEdit::keyPressEvent(&changed);
        }
        event->accept();
    }
    static bool editsText(const QKeyEvent& event)
    {
        const QString typed = event.text();
        return (!typed.isEmpty() && typed.front().isPrint()) || event.key() == Qt::Key_Backspace ||
               event.key() == Qt::Key_Delete || event.matches(QKeySequence::Paste);
    }
    bool event(QEvent* event) override
    {
        // A drag without text is refused as it enters, moves and drops.
        const QEvent::Type type = event->type();
        if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
            !HoldsText(static_cast<QDropEvent*>(event)->mimeData())) {
            event->ignore();
            return true;
        }
        return Hooked<QLineEdit>::event(event);
    }
};

} // namespace

// ---- TextBox

TextBox::TextBox() : Control(new LineEdit(), Clicks::Toolkit), edit_(static_cast<QLineEdit*>(widget()))
{
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { fire("change", onChange); });
    static_cast<LineEdit*>(edit_)->keyPress = [this](int key) {
        if (onKeyPress)
            Dispatch(EventSource{form(), &name(), "key press"}, [&] { onKeyPress(key); });
        return key;
    };
}

QString TextBox::text() const { return edit_->text(); }

void TextBox::setText(const QString& text)
{
    if (text != edit_->text())
        edit_->setText(text);
    // Put there by the program, as if afresh.
    edit_->setModified(false);
}

void TextBox::setPlaceholderRule(std::function<bool(const QString&)> isPlaceholder)
{
    static_cast<LineEdit*>(edit_)->isPlaceholder = std::move(isPlaceholder);
}

void TextBox::setAlignment(Alignment alignment) { edit_->setAlignment(QtAlignment(alignment) & Qt::AlignHorizontal_Mask); }

void TextBox::setFocus() { edit_->setFocus(); }

// ---- TextArea

TextArea::TextArea() : Control(new PlainTextEdit(), Clicks::Toolkit), edit_(static_cast<QTextEdit*>(widget()))
{
    edit_->setAcceptRichText(false);
    // No meal, price or answer holds a tab: Tab moves on, as in a one-line box.
    edit_->setTabChangesFocus(true);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] { fire("change", onChange); });
}

QString TextArea::text() const
{
    // Lines come back with CR LF, as the program's texts hold them.
    QString text = edit_->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TextArea::setText(const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (plain == edit_->toPlainText())
        return;
    edit_->setPlainText(plain);
    alignAll();
}

void TextArea::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    alignAll();
}

void TextArea::alignAll()
{
    const QSignalBlocker quiet(edit_);
    QTextCursor cursor(edit_->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(QtAlignment(alignment_) & Qt::AlignHorizontal_Mask);
    cursor.mergeBlockFormat(format);
}

void TextArea::setLocked(bool locked) { edit_->setReadOnly(locked); }

} // namespace forms
