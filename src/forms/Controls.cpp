#include "forms/Controls.h"

#include "forms/CaptionFit.h"
#include "forms/Form.h"
#include "forms/ShownPicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTableWidget>
#include <algorithm>
#include <numeric>
#include <utility>

#include <stdexcept>
#include <string>

namespace forms {
namespace {

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft;
}

// Places a picture control and gives it its window's design picture of the same name.
template <class Shows>
void placeWithDesign(Shows& control, Container& parent, const QString& name, int left, int top, int width, int height)
{
    control.place(parent, name, left, top, width, height);
    control.setPicture(control.form()->design(name));
}

QSize pictureTwips(const Picture& picture)
{
    const QSize pixels = picture.size();
    return QSize(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

// Text boxes take only text: a paste whose payload holds none (a fresh, empty clipboard) ends
// the toolkit's text edit, and a drop may carry no payload at all.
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

// Draws one picture: an image's, or a picture box's inside its frame.
class PictureFace : public Hooked<QFrame> {
public:
    std::function<void(QPainter&)> draw;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (frameStyle() != QFrame::NoFrame)
            drawFrame(&painter);
        if (owner_)
            draw(painter);
    }
};

// A screen reader is told when the words a picture shows change.
void tellNameChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// A typed character passes `keyPress` first, which may change it or keep it out (0).
class LineEdit : public Hooked<QLineEdit> {
public:
    LineEdit()
    {
        connect(this, &QLineEdit::textEdited, this, [this] { holdsPlaceholder = false; });
    }
    std::function<int(int)> keyPress;
    // The text was put there as a placeholder and nobody has edited it since.
    bool holdsPlaceholder = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        if (holdsPlaceholder && !isReadOnly() && editsText(*event))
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

// A list whose line is clicked by a press and a release on it: a drag over the lines clicks
// none and moves no choice, and the second press of a double click is no click (the line
// under it may be another by then: the one that moved up into the place of a line the first
// click took away). Keys that move the choice click the line they choose.
class LineList : public Hooked<QListWidget> {
public:
    std::function<void()> clicked;
    std::function<void()> doubleClicked;
    // The width the lines have changed: the list was resized, or a scroll bar came or went.
    std::function<void()> roomChanged;

    LineList() { setSelectionMode(QAbstractItemView::SingleSelection); }

    // The chosen line, -1 for none: focus alone chooses nothing.
    int chosen() const
    {
        const QList<QListWidgetItem*> selected = selectedItems();
        return selected.isEmpty() ? -1 : row(selected.front());
    }
    void choose(int line)
    {
        if (line < 0) {
            clearSelection();
            setCurrentRow(-1);
        } else {
            setCurrentRow(line);
        }
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton ? lineAt(*event) : -1;
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() == Qt::NoButton) {
            QListWidget::mouseMoveEvent(event);
            return;
        }
        if (lineAt(*event) != pressed_)
            pressed_ = -1;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const int line = std::exchange(pressed_, -1);
        event->accept();
        if (event->button() != Qt::LeftButton || line < 0 || lineAt(*event) != line)
            return;
        choose(line);
        if (clicked)
            clicked();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        pressed_ = -1;
        event->accept();
        if (event->button() == Qt::LeftButton && lineAt(*event) >= 0 && doubleClicked)
            doubleClicked();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        // Focus alone chooses nothing, and leaves the first key down to choose the first line.
        const bool none = !currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (none && chosen() < 0)
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int before = chosen();
        QListWidget::keyPressEvent(event);
        if (chosen() != before && chosen() >= 0 && clicked)
            clicked();
    }
    bool viewportEvent(QEvent* event) override
    {
        const bool used = QListWidget::viewportEvent(event);
        if (event->type() == QEvent::Resize && roomChanged)
            roomChanged();
        return used;
    }

private:
    int lineAt(const QMouseEvent& event) const
    {
        const QListWidgetItem* line = itemAt(event.position().toPoint());
        return line ? row(line) : -1;
    }
    int pressed_ = -1;
};

// A table whose rows are one line of its type high: measured once for the type, not per cell.
class LineTable : public QTableWidget {
public:
    LineTable()
    {
        verticalHeader()->setMinimumSectionSize(1);
        fitRowHeight();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QTableWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fitRowHeight();
    }

private:
    // As high as the toolkit makes a cell of one line, and one pixel for the line below it.
    void fitRowHeight()
    {
        QStyleOptionViewItem option;
        option.initFrom(this);
        option.font = font();
        option.fontMetrics = QFontMetrics(font());
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("Xg");
        const int line = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
        verticalHeader()->setDefaultSectionSize(line + 1);
    }
};

} // namespace

LabelStyle WhiteBoldCentred(double points)
{
    return BoldCentred(points, Qt::white);
}

LabelStyle BoldCentred(double points, const QColor& colour)
{
    return LabelStyle{DesignFont(QStringLiteral("Arial"), points, true), colour, Alignment::Center};
}

// ---- Field

void Field::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    if (onChange)
        Dispatch(EventSource{nullptr, nullptr, "change"}, onChange);
}

// ---- Label

Label::Label() : Control(new Hooked<QLabel>(), Clicks::Own, Layer::Lightweight), label_(static_cast<QLabel*>(widget()))
{
    label_->setTextFormat(Qt::PlainText);
    align();
}

QString Label::caption() const { return caption_; }

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    showCaption();
}

void Label::showCaption()
{
    fitted_.reset();
    if (!smallestPoints_)
        label_->setText(caption_);
    else if (label_->isVisible())
        showFitted();
}

void Label::showFitted()
{
    const FittedCaption& caption = fitted();
    label_->setFont(caption.font);
    label_->setText(caption.text);
}

bool Label::handleWidgetEvent(QEvent* event)
{
    // A caption shrunk to fit takes its lines and type as it shows.
    if (smallestPoints_ && event->type() == QEvent::Show)
        showFitted();
    return Control::handleWidgetEvent(event);
}

void Label::resized()
{
    if (smallestPoints_)
        showCaption();
}

const FittedCaption& Label::fitted() const
{
    if (!fitted_) {
        const QWidget* box = label_->parentWidget();
        const QFont font = designFont().value_or(box ? box->font() : label_->font());
        if (smallestPoints_ && !label_->size().isEmpty())
            fitted_ = FitCaption(caption_, font, SmallestCaptionPixels(drawScale(), *smallestPoints_), label_->size(), wordWrap_);
        else
            fitted_ = FittedCaption{font, caption_};
    }
    return *fitted_;
}

QString Label::shownText() const { return smallestPoints_ ? fitted().text : caption_; }

QFont Label::shownFont() const { return smallestPoints_ ? fitted().font : label_->font(); }

QRect Label::shownTextRect() const
{
    const int flags = int(label_->alignment()) | (label_->wordWrap() ? Qt::TextWordWrap : 0) |
                      (caption_.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    return QFontMetrics(shownFont()).boundingRect(label_->rect(), flags, shownText());
}

void Label::align()
{
    // A caption sized to its box stands in the middle of the box's height, in its own lines.
    const Qt::Alignment vertical = smallestPoints_ ? Qt::AlignVCenter : Qt::AlignTop;
    label_->setAlignment((qtAlignment(alignment_) & Qt::AlignHorizontal_Mask) | vertical);
    label_->setWordWrap(wordWrap_ && !smallestPoints_);
}

void Label::setShrinkToFit(double smallestPoints)
{
    smallestPoints_ = smallestPoints;
    align();
    showCaption();
}

void Label::setFont(const QFont& font)
{
    Control::setFont(font);
    showCaption();
}

QColor Label::foreColor() const { return label_->palette().color(QPalette::WindowText); }

void Label::setForeColor(const QColor& color)
{
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, color);
    label_->setPalette(palette);
}

void Label::applyScale()
{
    Control::applyScale();
    showCaption();
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    align();
}

void Label::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    align();
    showCaption();
}

void Label::setStyle(const LabelStyle& style)
{
    setFont(style.font);
    setForeColor(style.foreColor);
    setAlignment(style.alignment);
}

// ---- Image

// A picture is decoded only when the image is first drawn: a window's hidden variants never
// decode theirs. Drawn at the left, in the middle of the height, greyed when disabled.
Image::Image() : Control(new PictureFace(), Clicks::Own, Layer::Lightweight)
{
    static_cast<PictureFace*>(widget())->draw = [this](QPainter& painter) { paint(painter); };
}

QPixmap Image::shownPixmap() const { return shown_.isNull() ? QPixmap() : shown_.drawn(); }

void Image::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    placeWithDesign(*this, parent, name, left, top, width, height);
}

void Image::setPicture(const Picture& picture)
{
    // Hover handlers set the same pictures on every move; nothing to repaint then.
    if (picture.sameAs(picture_))
        return;
    picture_ = picture;
    refresh();
    tellNameChanged(widget());
}


void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    refresh();
}

void Image::applyScale()
{
    Control::applyScale();
    refresh();
}

void Image::refresh()
{
    // A stretched picture is drawn at the control's size, whatever its own.
    shown_.set(picture_, stretch_ ? DrawScale() : drawScale());
    widget()->update();
    if (!stretch_ && !picture_.isNull()) {
        const QSize size = pictureTwips(picture_);
        setNaturalSize(size.width(), size.height());
    }
}

void Image::paint(QPainter& painter)
{
    if (shown_.isNull())
        return;
    const QRect box = widget()->rect();
    QPixmap pixmap = stretch_ ? quillon::ScaledPixmap(shown_.drawn(), box.size()) : shown_.drawn();
    if (!widget()->isEnabled()) {
        QStyleOption option;
        option.palette = QApplication::palette();
        option.state = QStyle::State_None;
        pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, pixmap.size(), box);
    painter.drawPixmap(place.topLeft(), pixmap);
}

// ---- PictureBox

PictureBox::PictureBox() : Control(new PictureFace(), Clicks::Own)
{
    static_cast<PictureFace*>(widget())->draw = [this](QPainter& painter) { paint(painter); };
}

void PictureBox::paint(QPainter& painter)
{
    // At the picture's own size from the corner, cut at the box's edge.
    if (!shown_.isNull())
        painter.drawPixmap(0, 0, shown_.drawn());
}

void PictureBox::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    placeWithDesign(*this, parent, name, left, top, width, height);
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    shown_.set(picture, drawScale());
    widget()->update();
    tellNameChanged(widget());
}

void PictureBox::applyScale()
{
    Control::applyScale();
    shown_.set(picture_, drawScale());
    widget()->update();
}


void PictureBox::setBorder(bool border)
{
    static_cast<QFrame*>(widget())->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void PictureBox::setMousePointer(Qt::CursorShape shape) { widget()->setCursor(shape); }

// ---- CommandButton

CommandButton::CommandButton()
    : Control(new Hooked<QPushButton>(), Clicks::Toolkit), button_(static_cast<QPushButton*>(widget()))
{
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { fire("click", onClick); });
}

QString CommandButton::caption() const { return button_->text(); }

void CommandButton::setCaption(const QString& caption) { button_->setText(caption); }

void CommandButton::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    placeWithDesign(*this, parent, name, left, top, width, height);
}

void CommandButton::setPicture(const Picture& picture)
{
    picture_ = picture;
    const QPixmap drawn = drawScale().pixmap(PixelsToShow(picture));
    button_->setIcon(QIcon(drawn));
    button_->setIconSize(drawn.size());
    button_->setFlat(!picture.isNull());
    // A button of a picture alone says the words drawn on it. (Setting a name tells screen
    // readers of it, at a cost: only a new one is set.)
    if (const QString words = picture.words(); words != button_->accessibleName())
        button_->setAccessibleName(words);
}

void CommandButton::applyScale()
{
    Control::applyScale();
    if (!picture_.isNull())
        setPicture(picture_);
}

// ---- TextBox

// The most letters a text box holds.
constexpr int kMostLetters = 32767;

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
    static_cast<LineEdit*>(edit_)->holdsPlaceholder = isPlaceholder_ && isPlaceholder_(text);
}

void TextBox::setPlaceholderRule(std::function<bool(const QString&)> isPlaceholder)
{
    isPlaceholder_ = std::move(isPlaceholder);
    setText(edit_->text());
}

void TextBox::setAlignment(Alignment alignment) { edit_->setAlignment(qtAlignment(alignment) & Qt::AlignHorizontal_Mask); }

void TextBox::setLocked(bool locked) { edit_->setReadOnly(locked); }

void TextBox::setMaxLength(int length)
{
    // 0 is no limit but the line edit's own.
    edit_->setMaxLength(length > 0 ? length : kMostLetters);
}

void TextBox::setFocus() { edit_->setFocus(); }

// ---- TextArea

TextArea::TextArea() : Control(new PlainTextEdit(), Clicks::Toolkit), edit_(static_cast<QTextEdit*>(widget()))
{
    edit_->setAcceptRichText(false);
    // Tab moves on to the next control, as in a one-line box: no meal, price or answer ever
    // holds a tab, and the keyboard never stays caught in the box.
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
    format.setAlignment(qtAlignment(alignment_) & Qt::AlignHorizontal_Mask);
    cursor.mergeBlockFormat(format);
}

void TextArea::setLocked(bool locked) { edit_->setReadOnly(locked); }

// ---- CheckBox

CheckBox::CheckBox() : Control(new Hooked<QCheckBox>(), Clicks::Toolkit), box_(static_cast<QCheckBox*>(widget()))
{
    QObject::connect(box_, &QCheckBox::toggled, box_, [this] { fire("click", onClick); });
}

QString CheckBox::caption() const { return box_->text(); }

void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }

int CheckBox::value() const { return box_->isChecked() ? 1 : 0; }

void CheckBox::setValue(int value) { box_->setChecked(value != 0); }

// ---- ListBox

ListBox::ListBox() : Control(new LineList(), Clicks::Toolkit), list_(static_cast<QListWidget*>(widget()))
{
    auto* lines = static_cast<LineList*>(list_);
    lines->clicked = [this] { fire("click", onClick); };
    lines->doubleClicked = [this] { fire("double click", onDblClick); };
    lines->roomChanged = [this] { fitItems(); };
}

void ListBox::addItem(const QString& item) { addItem(item, list_->count()); }

void ListBox::addItem(const QString& item, int index)
{
    list_->insertItem(index, item);
    fitItem(std::clamp(index, 0, list_->count() - 1));
}

void ListBox::removeItem(int index)
{
    // The toolkit would choose a neighbour in its place.
    auto* lines = static_cast<LineList*>(list_);
    const bool chosen = index == lines->chosen();
    delete list_->takeItem(index);
    if (chosen)
        lines->choose(-1);
}

void ListBox::clear() { list_->clear(); }

int ListBox::listCount() const { return list_->count(); }

QString ListBox::list(int index) const
{
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text() : QString();
}

QStringList ListBox::items() const
{
    QStringList result;
    for (int i = 0; i < list_->count(); ++i)
        result << list_->item(i)->text();
    return result;
}

int ListBox::listIndex() const { return static_cast<const LineList*>(list_)->chosen(); }

void ListBox::setListIndex(int index)
{
    auto* lines = static_cast<LineList*>(list_);
    if (index < 0 || index >= list_->count())
        index = -1;
    if (index == lines->chosen())
        return;
    lines->choose(index);
    if (index >= 0)
        fire("click", onClick);
}

QString ListBox::text() const { return list(listIndex()); }

void ListBox::setShrinkToFit(double smallestPoints)
{
    smallestPoints_ = smallestPoints;
    // A line wider than the list is cut at its edge rather than scrolled under a bar that
    // would cover a one-line list.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitItems();
}

void ListBox::applyScale()
{
    Control::applyScale();
    fitItems();
}

std::optional<QFont> ListBox::fittedFont(const QString& item) const
{
    if (!smallestPoints_)
        return std::nullopt;
    const DrawScale scale = drawScale();
    const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const QSize room(list_->viewport()->width() - 2 * margin, QWIDGETSIZE_MAX);
    return FitCaption(item, scale.font(font()), SmallestCaptionPixels(scale, *smallestPoints_), room, false).font;
}

void ListBox::fitItem(int index)
{
    QListWidgetItem* item = list_->item(index);
    if (!item)
        return;
    if (const std::optional<QFont> fitted = fittedFont(item->text()))
        item->setFont(*fitted);
}

void ListBox::fitItems()
{
    for (int i = 0; i < list_->count(); ++i)
        fitItem(i);
}

// ---- ListView

ListView::ListView() : Control(new Hooked<LineTable>(), Clicks::Toolkit), view_(static_cast<QTableWidget*>(widget()))
{
    view_->setColumnCount(0);
    view_->verticalHeader()->hide();
    // Rows keep the one height; columns the widths they are given, the last one too, and a
    // teacher may still drag a column wider.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setStretchLastSection(false);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->setWordWrap(false);
    view_->setShowGrid(false);
    view_->setCornerButtonEnabled(false);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // White words on a deep blue: the selected row stays as readable as the others. The grid
    // is drawn in the middle shade.
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0xc0, 0xc0, 0xc0));
    view_->setPalette(palette);
}

void ListView::addColumn(const QString& header, int widthTwips)
{
    const int column = view_->columnCount();
    view_->setColumnCount(column + 1);
    view_->setHorizontalHeaderItem(column, new QTableWidgetItem(header));
    columnTwips_.push_back(widthTwips);
    drawColumnWidth(column);
}

int ListView::columnCount() const { return view_->columnCount(); }

void ListView::clearColumns()
{
    view_->clear();
    view_->setRowCount(0);
    view_->setColumnCount(0);
    columnTwips_.clear();
}

void ListView::applyScale()
{
    Control::applyScale();
    // A window drawn smaller for a small screen keeps its list's type readable; its rows grow
    // with it and scroll.
    if (QFontInfo(view_->font()).pixelSize() < kSmallestReadablePixels) {
        QFont readable = view_->font();
        readable.setPixelSize(kSmallestReadablePixels);
        view_->setFont(readable);
    }
    for (int column = 0; column < static_cast<int>(columnTwips_.size()); ++column)
        drawColumnWidth(column);
}

// Rounded at the column's edges rather than its width, so columns that fit the list in twips
// fit it in pixels too.
void ListView::drawColumnWidth(int column)
{
    const auto first = columnTwips_.begin();
    const int start = std::accumulate(first, first + column, 0);
    const int end = start + columnTwips_[static_cast<std::size_t>(column)];
    view_->setColumnWidth(column, drawScale().pixels(end) - drawScale().pixels(start));
}

// Cells past the list's columns are not shown; empty ones get no item.
void ListView::putRow(int row, const QStringList& cells)
{
    const int shown = std::min(static_cast<int>(cells.size()), view_->columnCount());
    for (int column = 0; column < shown; ++column) {
        if (!cells[column].isEmpty())
            view_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

int ListView::addRow(const QStringList& cells)
{
    const int row = view_->rowCount();
    view_->insertRow(row);
    putRow(row, cells);
    return row;
}

void ListView::addRows(const QList<QStringList>& rows)
{
    view_->setUpdatesEnabled(false);
    int row = view_->rowCount();
    view_->setRowCount(row + static_cast<int>(rows.size()));
    for (const QStringList& cells : rows)
        putRow(row++, cells);
    view_->setUpdatesEnabled(true);
}

void ListView::clearRows()
{
    view_->clearContents();
    view_->setRowCount(0);
}

int ListView::rowCount() const { return view_->rowCount(); }

QString ListView::cell(int row, int column) const
{
    const QTableWidgetItem* item = view_->item(row, column);
    return item ? item->text() : QString();
}

void ListView::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= view_->rowCount() || column < 0 || column >= view_->columnCount())
        throw std::out_of_range("list view cell " + std::to_string(row) + ", " + std::to_string(column));
    if (QTableWidgetItem* item = view_->item(row, column))
        item->setText(text);
    else
        view_->setItem(row, column, new QTableWidgetItem(text));
}

QString ListView::header(int column) const
{
    const QTableWidgetItem* item = view_->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

int ListView::columnWidth(int column) const { return columnTwips_.at(static_cast<std::size_t>(column)); }

QRect ListView::rowRect(int row) const
{
    if (view_->columnCount() == 0)
        return {};
    const QAbstractItemModel* model = view_->model();
    return view_->visualRect(model->index(row, 0)) | view_->visualRect(model->index(row, view_->columnCount() - 1));
}

bool ListView::rowSelected(int row) const { return view_->selectionModel()->isRowSelected(row, {}); }

void ListView::setFlat(bool flat)
{
    view_->setFrameShape(flat ? QFrame::Box : QFrame::StyledPanel);
    view_->setFrameShadow(flat ? QFrame::Plain : QFrame::Sunken);
}

void ListView::setSelectionAlwaysShown(bool shown)
{
    QPalette palette = view_->palette();
    const QPalette standard = QApplication::palette(view_);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role,
                         shown ? palette.color(QPalette::Active, role) : standard.color(QPalette::Inactive, role));
    view_->setPalette(palette);
}

void ListView::setGridLines(bool on) { view_->setShowGrid(on); }

// ---- Timer

Timer::Timer()
{
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // A timer with nothing to do keeps its Enabled flag but stops waking the program.
        if (!onTimer) {
            timer_.stop();
            return;
        }
        Dispatch(EventSource{form_, &name_, "timer"}, onTimer);
    });
}

void Timer::place(Container& parent, const QString& name, int intervalMs, bool enabled)
{
    name_ = name;
    form_ = parent.form();
    interval_ = intervalMs;
    enabled_ = enabled;
    apply();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    apply();
}

void Timer::apply()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace forms
