#pragma once
// A text box's widget. Until someone types in it, it draws the box as the toolkit's line edit
// draws one nobody is typing in, its frame and text copied from pictures kept of them; the
// focus, a press, a key or a drag of text gives it a real line edit, which covers it from then
// on. A roster of thirty-one names opens without building thirty-one line edits, which cost
// nearly half of the roster editor's opening.
#include "forms/Control.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <functional>

class QMimeData;

namespace forms {

// Text boxes take only text: a paste whose payload holds none (a fresh, empty clipboard) ends
// the toolkit's text edit, and a drop may carry no payload at all.
bool HoldsText(const QMimeData* source);

class TextLine : public QWidget, public WidgetHook {
public:
    TextLine();

    QString text() const;
    // A text given to a box nobody is typing in is read from its start, as a name is.
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    void setReadOnly(bool readOnly);
    void setMaxLength(int length);
    // The line edit typed in, made now if it was not yet.
    QLineEdit* edit();
    // Whether the line edit has the keyboard focus.
    bool typedIn() const;
    void setOwner(Control* owner) override;

    // Each change of the text, typed or set.
    std::function<void()> onTextChanged;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // It shows no focus of its own: nothing to draw again as the focus leaves for its edit.
    void focusOutEvent(QFocusEvent*) override {}
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void drawText(QPainter& painter, const QRect& box) const;
    void textChanged();

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool readOnly_ = false;
    int maxLength_ = kMostLetters;
    QLineEdit* edit_ = nullptr;
    bool forwarding_ = false;

    static constexpr int kMostLetters = 32767;
};

} // namespace forms
