#include "forms/Controls.h"

#include "forms/CaptionFit.h"
#include "forms/Form.h"
#include "forms/ItemList.h"
#include "forms/ShownPicture.h"
#include "forms/TextLine.h"
#include "forms/Toolkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTreeWidget>
#include <numeric>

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

QSize pictureTwips(const Picture& picture)
{
    const QSize pixels = picture.size();
    return QSize(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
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

Label::Label() = default;

QString Label::caption() const
{
    return caption_;
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    showCaption();
}

void Label::showCaption()
{
    shown_.reset();
    redraw();
}

void Label::resized()
{
    if (smallestPoints_)
        showCaption();
}

const FittedCaption& Label::shown() const
{
    if (!shown_) {
        const QRect box = shownRect();
        if (smallestPoints_ && !box.isEmpty()) {
            const DrawScale scale = drawScale();
            shown_ = FitCaption(caption_, drawnFont(), SmallestCaptionPixels(scale, *smallestPoints_), box.size(), wordWrap_);
        } else {
            shown_ = FittedCaption{drawnFont(), caption_};
        }
    }
    return *shown_;
}

QString Label::shownText() const
{
    return shown().text;
}

QFont Label::shownFont() const
{
    return shown().font;
}

int Label::textFlags() const
{
    // A caption sized to its box stands in the middle of the box's height, small or large.
    const Qt::Alignment vertical = smallestPoints_ ? Qt::AlignVCenter : Qt::AlignTop;
    int flags = int((qtAlignment(alignment_) & Qt::AlignHorizontal_Mask) | vertical);
    // A caption shrunk to fit is in its own lines already.
    if (wordWrap_ && !smallestPoints_)
        flags |= Qt::TextWordWrap;
    return flags | (caption_.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
}

QRect Label::shownTextRect() const
{
    const FittedCaption& caption = shown();
    const QRect box(QPoint(0, 0), shownRect().size());
    return QFontMetrics(caption.font).boundingRect(box, textFlags(), caption.text);
}

void Label::paint(QPainter& painter, const QRect& box, const QRegion&)
{
    const FittedCaption& caption = shown();
    if (caption.text.isEmpty())
        return;
    QPalette palette = hostPalette();
    palette.setColor(QPalette::WindowText, foreColor());
    const bool enabled = this->enabled() && shownOn()->isEnabled();
    const QRgb color = palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText).rgba();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const int flags = textFlags();
    // The text stays inside the label's box, as a widget's would: the toolkit clips a text drawn
    // in a box to the box.
    DrawCaption(painter, box.topLeft(), {caption.text, caption.font, color, flags, box.size(), ratio, enabled},
                [&](QPainter& drawing, const QRect& inBox) {
                    drawing.setFont(caption.font);
                    QApplication::style()->drawItemText(&drawing, inBox, flags, palette, enabled, caption.text,
                                                        QPalette::WindowText);
                });
}

void Label::setShrinkToFit(double smallestPoints)
{
    smallestPoints_ = smallestPoints;
    showCaption();
}

void Label::setFont(const QFont& font)
{
    Control::setFont(font);
    showCaption();
}

QColor Label::foreColor() const
{
    return foreColor_ ? *foreColor_ : hostPalette().color(QPalette::WindowText);
}

void Label::setForeColor(const QColor& color)
{
    foreColor_ = color;
    redraw();
}

void Label::applyScale()
{
    Control::applyScale();
    showCaption();
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    redraw();
}

void Label::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    showCaption();
}

void Label::setStyle(const LabelStyle& style)
{
    setFont(style.font);
    setForeColor(style.foreColor);
    setAlignment(style.alignment);
}

// ---- Image

// A picture is decoded only when the image is first drawn: a window's hidden variants, and a
// window made only to read a caption, never decode theirs. Drawn at the left, in the middle of
// the height, greyed when disabled.
Image::Image() = default;

QPixmap Image::shownPixmap() const
{
    return shown_.isNull() ? QPixmap() : shown_.drawn();
}

void Image::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    place(parent, name, left, top, width, height);
    setPicture(form()->design(name));
}

void Image::setPicture(const Picture& picture)
{
    // Hover handlers set the same pictures on every move; nothing to repaint then.
    if (picture.sameAs(picture_))
        return;
    picture_ = picture;
    refresh();
}

void Image::clearPicture()
{
    picture_ = Picture{};
    refresh();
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
    redraw();
    if (!stretch_ && !picture_.isNull()) {
        const QSize size = pictureTwips(picture_);
        setNaturalSize(size.width(), size.height());
    }
}

bool Image::drawnGreyed() const
{
    return !enabled() || !shownOn()->isEnabled();
}

// Where a picture of `size` is drawn in the box: at its left, halfway down (a stretched one
// fills it).
QRect Image::placeOf(QSize size, const QRect& box)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, size, box);
}

void Image::paint(QPainter& painter, const QRect& box, const QRegion& region)
{
    if (shown_.isNull())
        return;
    QPixmap pixmap = stretch_ ? quillon::ScaledPixmap(shown_.drawn(), box.size()) : shown_.drawn();
    if (drawnGreyed()) {
        QStyleOption option;
        option.palette = hostPalette();
        pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    DrawPixmapWithin(painter, placeOf(pixmap.size(), box).topLeft(), pixmap, box, region);
}

QRect Image::opaquePart(const QRect& box)
{
    if (shown_.isNull() || drawnGreyed())
        return {};
    const QPixmap& pixmap = shown_.drawn();
    if (pixmap.hasAlphaChannel())
        return {};
    return placeOf(stretch_ ? box.size() : pixmap.size(), box) & box;
}

// ---- PictureBox

// The widget of a box given a border, or holding a control with a widget that reaches past its
// edge: it draws the box's picture and drawn controls, and gives them their mouse events.
class PictureBox::Surface : public Hooked<QFrame> {
public:
    explicit Surface(PictureBox* box) : box_(box) {}
    void release() { box_ = nullptr; }

protected:
    bool event(QEvent* event) override
    {
        if (box_ && box_->drawn().mouse(event, this, box_->pointer_))
            return true;
        return Hooked::event(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (!box_)
            return;
        QPainter painter(this);
        box_->drawWithin(painter, rect(), event->region(), false);
    }

private:
    PictureBox* box_;
};

PictureBox::PictureBox() = default;

PictureBox::~PictureBox()
{
    if (surface_)
        surface_->release();
    letGoOfWidgets(this);
}

QWidget* PictureBox::host()
{
    if (widget())
        return widget();
    return container() ? container()->host() : nullptr;
}

void PictureBox::holdWidgets()
{
    if (surface_)
        return;
    // The boxes it lies in take theirs first, so that its widget has a widget to lie on.
    if (container())
        container()->holdWidgets();
    surface_ = new Surface(this);
    if (pointer_)
        surface_->setCursor(*pointer_);
    takeWidget(surface_);
}

DrawnControls* PictureBox::drawnInside()
{
    return surface_ ? nullptr : &drawn();
}

void PictureBox::paint(QPainter& painter, const QRect& box, const QRegion& region)
{
    drawWithin(painter, box, region, true);
}

QRect PictureBox::opaquePart(const QRect& box)
{
    if (surface_ || shown_.isNull())
        return {};
    const QPixmap& pixmap = shown_.drawn();
    return pixmap.hasAlphaChannel() ? QRect() : QRect(box.topLeft(), pixmap.size()) & box;
}

void PictureBox::drawWithin(QPainter& painter, const QRect& box, const QRegion& region, bool cut)
{
    // At the picture's own size from the corner, cut at the box's edge.
    if (!shown_.isNull())
        DrawPixmapWithin(painter, box.topLeft(), shown_.drawn(), box, region);
    drawn().paint(painter, region, box.topLeft(), cut ? &box : nullptr);
}

void PictureBox::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    place(parent, name, left, top, width, height);
    setPicture(form()->design(name));
}

void PictureBox::redrawPicture()
{
    if (surface_)
        surface_->update();
    else
        redraw();
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    shown_.set(picture, drawScale());
    if (autoSize_ && !picture.isNull()) {
        const QSize size = pictureTwips(picture);
        setNaturalSize(size.width(), size.height());
    }
    redrawPicture();
}

void PictureBox::applyScale()
{
    Control::applyScale();
    shown_.set(picture_, drawScale());
    redrawPicture();
}

void PictureBox::clearPicture()
{
    setPicture(Picture{});
}

void PictureBox::setBorder(bool border)
{
    // Only a widget draws a frame.
    if (border)
        holdWidgets();
    if (surface_)
        surface_->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        setPicture(picture_);
}

void PictureBox::setMousePointer(Qt::CursorShape shape)
{
    pointer_ = shape;
    if (surface_)
        surface_->setCursor(shape);
    else if (DrawnControls::underPointer(this) && host())
        host()->setCursor(shape);
}

// ---- CommandButton

class CommandButton::Face : public Hooked<ShowsPictureWhenShown<QPushButton>> {};

CommandButton::CommandButton() : Control(new Face(), false), button_(static_cast<Face*>(widget()))
{
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { fire("click", onClick); });
    button_->takePicture = [button = button_](const QPixmap& drawn) {
        button->setIcon(QIcon(drawn));
        button->setIconSize(drawn.size());
    };
}

QString CommandButton::caption() const
{
    return button_->text();
}

void CommandButton::setCaption(const QString& caption)
{
    button_->setText(caption);
}

void CommandButton::placeDesigned(Container& parent, const QString& name, int left, int top, int width, int height)
{
    place(parent, name, left, top, width, height);
    setPicture(form()->design(name));
}

void CommandButton::setPicture(const Picture& picture)
{
    picture_ = picture;
    button_->picture.set(picture, drawScale());
    button_->pictureChanged();
    button_->setFlat(!picture.isNull());
}

void CommandButton::applyScale()
{
    Control::applyScale();
    setPicture(picture_);
}

// ---- TextBox

TextBox::TextBox() : Control(new TextLine(), false), line_(static_cast<TextLine*>(widget()))
{
    line_->onTextChanged = [this] { fire("change", onChange); };
}

QString TextBox::text() const
{
    return line_->text();
}

void TextBox::setText(const QString& text)
{
    line_->setText(text);
}

void TextBox::setAlignment(Alignment alignment)
{
    line_->setAlignment(qtAlignment(alignment) & Qt::AlignHorizontal_Mask);
}

void TextBox::setLocked(bool locked)
{
    line_->setReadOnly(locked);
}

void TextBox::setMaxLength(int length)
{
    line_->setMaxLength(length);
}

void TextBox::setFocus()
{
    line_->edit()->setFocus();
}

// ---- TextArea

TextArea::TextArea() : Control(new PlainTextEdit(), false), edit_(static_cast<QTextEdit*>(widget()))
{
    edit_->setAcceptRichText(false);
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

void TextArea::setLocked(bool locked)
{
    edit_->setReadOnly(locked);
}

// ---- CheckBox

CheckBox::CheckBox() : Control(new Hooked<QCheckBox>(), false), box_(static_cast<QCheckBox*>(widget()))
{
    QObject::connect(box_, &QCheckBox::toggled, box_, [this] { fire("click", onClick); });
}

QString CheckBox::caption() const
{
    return box_->text();
}

void CheckBox::setCaption(const QString& caption)
{
    box_->setText(caption);
}

int CheckBox::value() const
{
    return box_->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value)
{
    box_->setChecked(value != 0);
}

// ---- ListBox

ListBox::ListBox() : Control(new Hooked<ItemList>(), false), list_(static_cast<ItemList*>(widget()))
{
    // Click is raised when an item is chosen (by code or by hand) and when the chosen item is
    // clicked again.
    list_->onChoose = [this] { fire("click", onClick); };
    list_->onDoubleClick = [this] { fire("double click", onDblClick); };
    list_->onRoomChange = [this] { fitItems(); };
}

void ListBox::addItem(const QString& item)
{
    list_->insert(list_->count(), item, fittedFont(item));
}

void ListBox::addItem(const QString& item, int index)
{
    list_->insert(index, item, fittedFont(item));
}

void ListBox::removeItem(int index)
{
    list_->drop(index);
}

void ListBox::clear()
{
    list_->clear();
}

int ListBox::listCount() const
{
    return list_->count();
}

QString ListBox::list(int index) const
{
    return list_->text(index);
}

void ListBox::setList(int index, const QString& text)
{
    list_->setText(index, text);
    if (const std::optional<QFont> font = fittedFont(text))
        list_->setRowFont(index, *font);
}

QStringList ListBox::items() const
{
    QStringList result;
    for (int i = 0; i < list_->count(); ++i)
        result << list_->text(i);
    return result;
}

int ListBox::listIndex() const
{
    return list_->chosen();
}

void ListBox::setListIndex(int index)
{
    list_->choose(index);
}

QString ListBox::text() const
{
    return list(listIndex());
}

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
    const QSize room(list_->textRoom(), QWIDGETSIZE_MAX);
    return FitCaption(item, scale.font(font()), SmallestCaptionPixels(scale, *smallestPoints_), room, false).font;
}

void ListBox::fitItems()
{
    if (!smallestPoints_)
        return;
    for (int i = 0; i < list_->count(); ++i)
        list_->setRowFont(i, *fittedFont(list_->text(i)));
}

// ---- ComboBox

ComboBox::ComboBox() : Control(new Hooked<QComboBox>(), false), combo_(static_cast<QComboBox*>(widget()))
{
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this] { fire("click", onClick); });
    QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this] { fire("change", onChange); });
}

void ComboBox::addItem(const QString& item)
{
    const QString keep = combo_->currentText();
    combo_->addItem(item);
    if (combo_->isEditable())
        combo_->setEditText(keep);
}

void ComboBox::clear()
{
    const QString keep = combo_->currentText();
    combo_->clear();
    if (combo_->isEditable())
        combo_->setEditText(keep);
}

int ComboBox::listCount() const
{
    return combo_->count();
}

QString ComboBox::list(int index) const
{
    return combo_->itemText(index);
}

int ComboBox::listIndex() const
{
    return combo_->currentIndex();
}

void ComboBox::setListIndex(int index)
{
    combo_->setCurrentIndex(index);
}

void ComboBox::setDropDownList(bool listOnly)
{
    combo_->setEditable(!listOnly);
}

QString ComboBox::text() const
{
    return combo_->currentText();
}

void ComboBox::setText(const QString& text)
{
    if (combo_->isEditable())
        combo_->setEditText(text);
    else
        combo_->setCurrentIndex(combo_->findText(text));
}

// ---- ListView

ListView::ListView() : Control(new Hooked<QTreeWidget>(), false), view_(static_cast<QTreeWidget*>(widget()))
{
    view_->setRootIsDecorated(false);
    view_->setColumnCount(0);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every column keeps the width it is given, the last one too.
    view_->header()->setStretchLastSection(false);
    // White words on a deep blue: the selected row stays as readable as the others.
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    view_->setPalette(palette);
}

void ListView::addColumn(const QString& header, int widthTwips)
{
    const int column = view_->columnCount();
    view_->setColumnCount(column + 1);
    view_->headerItem()->setText(column, header);
    columnTwips_.push_back(widthTwips);
    drawColumnWidth(column);
}

int ListView::columnCount() const
{
    return view_->columnCount();
}

void ListView::clearColumns()
{
    view_->clear();
    view_->setColumnCount(0);
    columnTwips_.clear();
}

void ListView::applyScale()
{
    Control::applyScale();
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

int ListView::addRow(const QStringList& cells)
{
    auto* item = new QTreeWidgetItem(view_, cells);
    return view_->indexOfTopLevelItem(item);
}

void ListView::clearRows()
{
    view_->clear();
}

int ListView::rowCount() const
{
    return view_->topLevelItemCount();
}

QString ListView::cell(int row, int column) const
{
    const QTreeWidgetItem* item = view_->topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListView::setCell(int row, int column, const QString& text)
{
    QTreeWidgetItem* item = view_->topLevelItem(row);
    if (item == nullptr || column < 0 || column >= view_->columnCount())
        throw std::out_of_range("list view cell " + std::to_string(row) + ", " + std::to_string(column));
    item->setText(column, text);
}

QString ListView::header(int column) const
{
    return view_->headerItem()->text(column);
}

int ListView::columnWidth(int column) const
{
    return columnTwips_.at(static_cast<std::size_t>(column));
}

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

void ListView::setGridLines(bool on)
{
    // One line right of and below each cell, so neighbouring cells share it. A styled item is
    // drawn by the style sheet alone, so the selected row takes the list's highlight there too:
    // otherwise its words are drawn in the highlight's text colour on a plain ground.
    const QPalette& palette = view_->palette();
    view_->setStyleSheet(on ? QStringLiteral("QTreeWidget::item { border-right: 1px solid #c0c0c0; "
                                             "border-bottom: 1px solid #c0c0c0; }"
                                             "QTreeWidget::item:selected { background: %1; color: %2; }")
                                  .arg(palette.color(QPalette::Active, QPalette::Highlight).name(),
                                       palette.color(QPalette::Active, QPalette::HighlightedText).name())
                            : QString());
}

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
