#include "forms/TextLine.h"

#include "forms/Toolkit.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace forms {
namespace {

class TextLineEdit : public Hooked<QLineEdit> {
public:
    // A drag its box took on to it: its moves and its drop, as if they had come to it.
    void takeDragMove(QDragMoveEvent* event) { dragMoveEvent(event); }
    void takeDrop(QDropEvent* event) { dropEvent(event); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (HoldsText(event->mimeData()))
            QLineEdit::dragEnterEvent(event);
        else
            event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (HoldsText(event->mimeData()))
            QLineEdit::dragMoveEvent(event);
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        if (HoldsText(event->mimeData()))
            QLineEdit::dropEvent(event);
        else
            event->ignore();
    }
};

// The line edit's room around its line of text.
constexpr int kTextMargin = 2;

// What a line edit takes from a person: the mouse and the keys.
bool isTyping(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// The line edit shows letters it has no picture for (line breaks and other controls) as spaces.
QString shownLetters(QString text)
{
    for (QChar& letter : text) {
        if ((letter.unicode() < 0x20 && letter.unicode() != 0x09) || letter == QChar::LineSeparator ||
            letter == QChar::ParagraphSeparator || letter == QChar::ObjectReplacementCharacter)
            letter = QLatin1Char(' ');
    }
    return text;
}

} // namespace

bool HoldsText(const QMimeData* source)
{
    return source && source->hasText() && !source->text().isEmpty();
}

TextLine::TextLine()
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(true);
    setAcceptDrops(true);
}

QString TextLine::text() const
{
    return edit_ ? edit_->text() : text_;
}

void TextLine::setText(const QString& text)
{
    if (text == this->text())
        return;
    if (edit_) {
        edit_->setText(text);
        if (!edit_->hasFocus())
            edit_->setCursorPosition(0);
        return;
    }
    // As the line edit keeps a text: no longer than its most letters.
    const QString kept = text.left(maxLength_);
    if (kept == text_)
        return;
    text_ = kept;
    update();
    textChanged();
}

void TextLine::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    if (edit_)
        edit_->setAlignment(alignment);
    else
        update();
}

void TextLine::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (edit_) {
        edit_->setReadOnly(readOnly);
        return;
    }
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    update();
}

void TextLine::setMaxLength(int length)
{
    maxLength_ = length > 0 ? length : kMostLetters;
    if (edit_) {
        edit_->setMaxLength(maxLength_);
        return;
    }
    const QString kept = text_.left(maxLength_);
    if (kept != text_) {
        text_ = kept;
        update();
        textChanged();
    }
}

QLineEdit* TextLine::edit()
{
    if (edit_)
        return edit_;
    auto* edit = new TextLineEdit();
    edit->setOwner(owner_);
    edit->setParent(this);
    edit->setGeometry(rect());
    edit->setMaxLength(maxLength_);
    edit->setText(text_);
    edit->setCursorPosition(0);
    edit->setAlignment(alignment_);
    edit->setReadOnly(readOnly_);
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { textChanged(); });
    // The line edit takes this widget's place in the order the focus goes round in; this one
    // hands on the focus and the mouse.
    QWidget::setTabOrder(this, edit);
    setFocusPolicy(Qt::NoFocus);
    edit_ = edit;
    edit->show();
    return edit;
}

bool TextLine::typedIn() const
{
    return edit_ && edit_->hasFocus();
}

void TextLine::setOwner(Control* owner)
{
    WidgetHook::setOwner(owner);
    if (auto* hooked = dynamic_cast<WidgetHook*>(edit_))
        hooked->setOwner(owner);
}

void TextLine::textChanged()
{
    if (onTextChanged)
        onTextChanged();
}

bool TextLine::event(QEvent* event)
{
    // What the line edit leaves goes on to the window, as from any widget.
    if (!isTyping(event->type()) || forwarding_)
        return QWidget::event(event);
    // A pointer passing over a box nobody types in is the control's alone.
    if (!edit_ && event->type() == QEvent::MouseMove) {
        if (owner_)
            owner_->handleWidgetEvent(event);
        return true;
    }
    // A press or a key makes the line edit, which takes it and the rest: it covers this widget
    // at the same place, and takes the focus from it. What it leaves has gone on from it to the
    // window already.
    forwarding_ = true;
    QCoreApplication::sendEvent(edit(), event);
    forwarding_ = false;
    event->accept();
    return true;
}

void TextLine::focusInEvent(QFocusEvent* event)
{
    edit()->setFocus(event->reason());
}

void TextLine::dragEnterEvent(QDragEnterEvent* event)
{
    if (!HoldsText(event->mimeData())) {
        event->ignore();
        return;
    }
    // The line edit under the pointer takes the drag from its next move; until then this
    // widget hands the drag on to it.
    edit();
    event->acceptProposedAction();
}

void TextLine::dragMoveEvent(QDragMoveEvent* event)
{
    if (edit_)
        static_cast<TextLineEdit*>(edit_)->takeDragMove(event);
    else
        event->ignore();
}

void TextLine::dropEvent(QDropEvent* event)
{
    if (edit_)
        static_cast<TextLineEdit*>(edit_)->takeDrop(event);
    else
        event->ignore();
}

void TextLine::resizeEvent(QResizeEvent*)
{
    if (edit_)
        edit_->setGeometry(rect());
}

// As the line edit draws a box with its cursor at the start and nothing chosen.
void TextLine::paintEvent(QPaintEvent*)
{
    if (edit_)
        return;
    QPainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (readOnly_)
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    if (text_.isEmpty())
        return;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const DrawnCaption caption{text_,          font(),   palette().text().color().rgba(),      int(alignment_),
                               contents.size(), devicePixelRatioF(), isEnabled(), CaptionLook::TextBox};
    DrawCaption(painter, contents.topLeft(), caption, [this](QPainter& drawing, const QRect& box) { drawText(drawing, box); });
}

// The line of text in `box`, the line edit's contents: centred in its height, placed by its
// alignment when it fits and from its start when it does not.
void TextLine::drawText(QPainter& painter, const QRect& box) const
{
    QTextLayout layout(shownLetters(text_), font());
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = std::max(metrics.boundingRect(text_).height(), metrics.height());
    const QRect lineBox(box.x() + kTextMargin, box.y() + (box.height() - lineHeight + 1) / 2,
                        box.width() - 2 * kTextMargin, lineHeight);
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    int scrolled = 0;
    if (widthUsed <= lineBox.width()) {
        const Qt::LayoutDirection direction = text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment shownAlignment = QStyle::visualAlignment(direction, alignment_);
        if (shownAlignment & Qt::AlignRight)
            scrolled = widthUsed - lineBox.width() + 1;
        else if (shownAlignment & Qt::AlignHCenter)
            scrolled = (widthUsed - lineBox.width()) / 2;
    }
    const QPoint corner = lineBox.topLeft() - QPoint(scrolled, qRound(line.ascent()) - metrics.ascent());
    painter.setClipRect(box);
    painter.setPen(palette().text().color());
    layout.draw(&painter, corner, {}, box);
}

} // namespace forms
