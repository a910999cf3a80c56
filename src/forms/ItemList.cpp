/*
 * A scrolling list of text lines with at most one chosen, painted straight onto the viewport. A
 * change to the rows goes through changed(), which has placeRows() measure them and set the scroll
 * bars, or leaves that to showEvent while the list is hidden. The vertical bar counts rows, not
 * pixels: its value is the index of the top row, from which painting and hit testing start. Mouse,
 * keys and typed letters all end in choose(), which brings the row into view and calls onChoose.
 */
#include "forms/ItemList.h"

#include <QApplication>
#include <QCache>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

// A line's text is laid out once, as wide as it runs: lines are never broken.
constexpr qreal kUnbrokenLineWidth = 1e6;

// Changes of the rows' fonts that narrow the room for them (a scroll bar coming) may widen it
// again (the bar going): placing them stops after a few rounds.
constexpr int kPlacingRounds = 4;

// A line of text as laid out in a type and direction, with the room it takes.
struct LaidOutLine {
    std::shared_ptr<const QTextLayout> layout;
    int height = 0;
    int width = 0; // without the row's margins
};

// All that a layout depends on here. Colour is not part of it: the painter's pen gives it when the
// line is drawn, so chosen and unchosen rows can share one layout.
struct LineKey {
    QString text;
    QFont font;
    Qt::LayoutDirection direction;
    bool operator==(const LineKey&) const = default;
};

size_t qHash(const LineKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, int(key.direction));
}

LaidOutLine layOut(const LineKey& key)
{
    auto layout = std::make_shared<QTextLayout>(key.text, key.font);
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(key.direction);
    layout->setTextOption(option);
    qreal height = 0;
    qreal width = 0;
    layout->beginLayout();
    for (QTextLine part = layout->createLine(); part.isValid(); part = layout->createLine()) {
        part.setLineWidth(kUnbrokenLineWidth);
        part.setPosition(QPointF(0, height));
        height += part.height();
        width = std::max(width, part.naturalTextWidth());
    }
    layout->endLayout();
    return {std::move(layout), int(std::ceil(height)), int(std::ceil(width))};
}

// Laying a line out shapes its letters, most of a list's work: the lines laid out lately, a few
// hundred at most, are kept.
constexpr int kLinesKept = 512;

// The reference points into a cache shared by all lists, and a later insert may delete what it
// refers to: copy from it before laying out another line.
const LaidOutLine& laidOutLine(const LineKey& key)
{
    static QCache<LineKey, LaidOutLine> lines(kLinesKept);
    if (const LaidOutLine* known = lines.object(key))
        return *known;
    auto* line = new LaidOutLine(layOut(key));
    lines.insert(key, line);
    return *line;
}

} // namespace

ItemList::ItemList()
{
    verticalScrollBar()->setSingleStep(1);
}

ItemList::~ItemList() = default;

QString ItemList::text(int row) const
{
    return row >= 0 && row < count() ? rows_[std::size_t(row)].text : QString();
}

void ItemList::insert(int row, const QString& text, const std::optional<QFont>& font)
{
    row = std::clamp(row, 0, count());
    rows_.insert(rows_.begin() + row, Row{text, font, nullptr, 0, 0});
    // The choice follows its line: with row 2 chosen, inserting at 1 or 2 makes it 3. onChoose is
    // not called, as the line is the same.
    if (chosen_ >= row)
        ++chosen_;
    changed();
}

void ItemList::setText(int row, const QString& text)
{
    if (row < 0 || row >= count())
        return;
    Row& line = rows_[std::size_t(row)];
    line.text = text;
    forget(line);
    changed();
}

void ItemList::drop(int row)
{
    if (row < 0 || row >= count())
        return;
    rows_.erase(rows_.begin() + row);
    // Dropping the chosen line leaves none chosen, without onChoose; dropping row 1 turns a choice
    // of 3 into 2.
    if (chosen_ == row)
        chosen_ = -1;
    else if (chosen_ > row)
        --chosen_;
    changed();
}

void ItemList::clear()
{
    rows_.clear();
    chosen_ = -1;
    pressedRow_ = -1;
    changed();
}

QFont ItemList::rowFont(int row) const
{
    if (row < 0 || row >= count())
        return font();
    return rows_[std::size_t(row)].font.value_or(font());
}

void ItemList::setRowFont(int row, const QFont& font)
{
    if (row < 0 || row >= count())
        return;
    Row& line = rows_[std::size_t(row)];
    // Setting the same font again places nothing, so an onRoomChange handler may set fonts at each
    // resize without asking for another round.
    if (line.font == font)
        return;
    line.font = font;
    forget(line);
    changed();
}

namespace {

int textMargin(const QWidget* widget)
{
    return widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

} // namespace

int ItemList::textRoom() const
{
    return viewport()->width() - 2 * textMargin(this);
}

void ItemList::choose(int row)
{
    if (row < 0 || row >= count())
        row = -1;
    // Choosing the chosen line again is silent here; mouseReleaseEvent calls onChoose itself for a
    // click on it.
    if (row == chosen_)
        return;
    chosen_ = row;
    bringIntoView(row);
    viewport()->update();
    // Called last, so the handler finds the choice already made. Clearing the choice does not call
    // it.
    if (row >= 0 && onChoose)
        onChoose();
}

// Lays the row out on first need and keeps the result until forget(). The row must exist, and the
// reference holds only until rows_ changes.
ItemList::Row& ItemList::laidOut(int row)
{
    Row& line = rows_[std::size_t(row)];
    if (line.layout)
        return line;
    const LaidOutLine& laid = laidOutLine(LineKey{line.text, line.font.value_or(font()), layoutDirection()});
    line.layout = laid.layout;
    line.height = laid.height;
    line.width = laid.width + 2 * textMargin(this);
    return line;
}

void ItemList::forget(Row& row)
{
    row.layout.reset();
}

void ItemList::changed()
{
    placed_ = false;
    // A hidden list waits: showEvent places the rows once, however many changes came before.
    if (isVisible())
        placeRows();
    viewport()->update();
}

void ItemList::placeRows()
{
    // Setting a scroll bar's range may show or hide it, which resizes the view, which may change
    // the rows' fonts (onRoomChange), which asks for them to be placed again.
    static thread_local ItemList* placing = nullptr;
    // The inner call leaves the work to the outer one: placed_ was cleared on the way here, so the
    // loop takes another round if it has one left.
    if (placing == this)
        return;
    placing = this;
    for (int round = 0; round < kPlacingRounds && !placed_; ++round) {
        // Set before measuring, not after, so a change that comes in during the round can clear
        // it.
        placed_ = true;
        int height = 0;
        widest_ = 0;
        for (int row = 0; row < count(); ++row) {
            const Row& line = laidOut(row);
            height += line.height;
            widest_ = std::max(widest_, line.width);
        }
        // A line at a time: the bar's value is the line at the top, and its page the lines
        // that show with the last line at the foot.
        QScrollBar* vertical = verticalScrollBar();
        if (count() > 1 && height > viewport()->height()) {
            // Ten lines of 20 pixels in a view of 100: the page is 5 and the range 0 to 5, so the
            // last value shows rows 5 to 9. A single line gets no range, however tall.
            const int page = rowsEndingAt(count() - 1);
            vertical->setPageStep(page);
            vertical->setRange(0, count() - page);
        } else {
            vertical->setPageStep(std::max(1, count()));
            vertical->setRange(0, 0);
        }
        QScrollBar* horizontal = horizontalScrollBar();
        horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
        horizontal->setPageStep(viewport()->width());
        horizontal->setRange(0, std::max(0, widest_ - viewport()->width()));
    }
    placing = nullptr;
    // After the last round the rows count as placed even if a change still asks for more, or the
    // bars might come and go without end.
    placed_ = true;
}

int ItemList::rowsEndingAt(int last)
{
    int room = viewport()->height();
    int rows = 0;
    for (int row = last; row >= 0; --row) {
        room -= laidOut(row).height;
        // The last row is counted even when it is taller than the view, so the page is not 0.
        // Lines of 30 in a view of 100 give 3.
        if (room < 0 && rows > 0)
            break;
        ++rows;
    }
    return rows;
}

int ItemList::rowTop(int row)
{
    // The result is in pixels of the view, negative above it: with lines of 20 and row 3 at the
    // top, row 5 is at 40 and row 1 at -40.
    const int first = verticalScrollBar()->value();
    int top = 0;
    for (int at = first; at < row; ++at)
        top += laidOut(at).height;
    for (int at = row; at < first; ++at)
        top -= laidOut(at).height;
    return top;
}

int ItemList::rowAt(QPoint at)
{
    // Right of its text a row still counts, up to the view's edge or the widest row's end; below
    // the last row nothing does.
    if (at.x() < 0 || at.x() >= std::max(viewport()->width(), widest_ - horizontalScrollBar()->value()))
        return -1;
    int top = 0;
    for (int row = verticalScrollBar()->value(); row < count() && top <= at.y(); ++row) {
        const int height = laidOut(row).height;
        if (at.y() >= top && at.y() < top + height)
            return row;
        top += height;
    }
    return -1;
}

void ItemList::bringIntoView(int row)
{
    if (row < 0)
        return;
    // The bars need their new ranges first: setValue cuts a value to the range it finds.
    if (!placed_ && isVisible())
        placeRows();
    QScrollBar* vertical = verticalScrollBar();
    // A row above the view goes to the top, one below it to the foot: for row 9, with three rows
    // fitting, the top becomes 9 - 3 + 1 = 7.
    if (row < vertical->value())
        vertical->setValue(row);
    else if (rowTop(row) + laidOut(row).height > viewport()->height())
        vertical->setValue(row - rowsEndingAt(row) + 1);
}

void ItemList::drawRow(QPainter& painter, QStyleOptionViewItem& option, int row, const QRect& rect)
{
    Row& line = laidOut(row);
    const bool selected = row == chosen_;
    // The focus frame marks the chosen line, or the first where none is chosen.
    const bool caret = hasFocus() && row == std::max(chosen_, 0);
    option.rect = rect;
    option.text = line.text;
    option.font = line.font.value_or(font());
    option.state.setFlag(QStyle::State_Selected, selected);
    option.state.setFlag(QStyle::State_HasFocus, caret);
    // Drawn inside its own row, as the list view draws a row.
    painter.setClipRect(rect);
    if (selected)
        style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, this);
    const bool enabled = option.state & QStyle::State_Enabled;
    QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    if (enabled && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter.setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const int margin = textMargin(this);
    const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    const qreal height = line.layout->boundingRect().height();
    line.layout->draw(&painter, QPointF(textRect.x(), textRect.y() + (textRect.height() - height) / 2));
    if (caret) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, this);
        // Some styles draw the frame only when the focus came by keyboard; this flag asks them for
        // it after a mouse click too.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                                     selected ? QPalette::Highlight : QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.setClipping(false);
}

void ItemList::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    // The highlight is the window's colour for the list that has the keyboard, a paler one for
    // the others.
    if (!hasFocus())
        option.state &= ~QStyle::State_Active;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.textElideMode = Qt::ElideRight;
    option.showDecorationSelected = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option.widget = this;
    // Rows are drawn as wide as the widest one, so the highlight still reaches across the view
    // when scrolled sideways.
    const int width = std::max(viewport()->width(), widest_);
    const int left = -horizontalScrollBar()->value();
    int top = 0;
    for (int row = verticalScrollBar()->value(); row < count() && top < viewport()->height(); ++row) {
        const QRect rect(left, top, width, laidOut(row).height);
        if (event->region().intersects(rect))
            drawRow(painter, option, row, rect);
        top = rect.bottom() + 1;
    }
}

void ItemList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressedRow_ = rowAt(event->position().toPoint());
    if (pressedRow_ < 0)
        return;
    // Read before choose(), which makes the pressed line the chosen one.
    clickOnRelease_ = pressedRow_ == chosen_;
    choose(pressedRow_);
}

void ItemList::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging down the list chooses each line it passes.
    if (!(event->buttons() & Qt::LeftButton) || pressedRow_ < 0)
        return;
    const int row = rowAt(event->position().toPoint());
    if (row < 0 || row == chosen_)
        return;
    clickOnRelease_ = false;
    choose(row);
}

void ItemList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool again = clickOnRelease_ && rowAt(event->position().toPoint()) == pressedRow_;
    clickOnRelease_ = false;
    pressedRow_ = -1;
    if (again && onChoose)
        onChoose();
}

void ItemList::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    // The second press on another line is a press of its own.
    if (event->button() != Qt::LeftButton || row < 0 || row != chosen_) {
        mousePressEvent(event);
        return;
    }
    // Qt sends this event in place of the second press. The release that follows must not call
    // onChoose after onDoubleClick; the row is kept so that a drag still works.
    pressedRow_ = row;
    clickOnRelease_ = false;
    if (onDoubleClick)
        onDoubleClick();
}

void ItemList::keyPressEvent(QKeyEvent* event)
{
    if (count() == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int page = std::max(1, verticalScrollBar()->pageStep());
    // This is -1 when none is chosen: Up then gives max(0, -2) = 0, while Page Down counts from
    // row 0.
    const int from = chosen_;
    switch (event->key()) {
    case Qt::Key_Up: choose(std::max(0, from - 1)); break;
    case Qt::Key_Down: choose(from < 0 ? 0 : std::min(count() - 1, from + 1)); break;
    case Qt::Key_Home: choose(0); break;
    case Qt::Key_End: choose(count() - 1); break;
    case Qt::Key_PageUp: choose(std::max(0, from - page)); break;
    case Qt::Key_PageDown: choose(std::min(count() - 1, std::max(from, 0) + page)); break;
    default:
        if (!event->text().isEmpty() && event->text().at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
            search(event->text());
            break;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ItemList::search(const QString& typed)
{
    // Letters typed in quick succession spell the start of a line; one letter typed again
    // goes on to the next line that starts with it.
    if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    sinceTyped_.start();
    const bool sameLetter = typed_.size() == 1 && typed_.compare(typed, Qt::CaseInsensitive) == 0;
    if (!sameLetter)
        typed_ += typed;
    // A first or repeated letter starts after the chosen line; a longer start begins at it, so
    // with "Beth" chosen by "b", typing "e" keeps it. With no choice the search starts at row 0
    // either way.
    const int start = sameLetter || typed_.size() == 1 ? chosen_ + 1 : std::max(chosen_, 0);
    for (int step = 0; step < count(); ++step) {
        const int row = (start + step) % count();
        if (rows_[std::size_t(row)].text.startsWith(typed_, Qt::CaseInsensitive)) {
            choose(row);
            return;
        }
    }
}

void ItemList::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ItemList::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ItemList::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (!placed_)
        placeRows();
}

void ItemList::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        // Layouts hold the font and direction, and row widths the style's margins, so all are made
        // again; activation and enabling need only a repaint.
        for (Row& row : rows_)
            forget(row);
        changed();
    } else if (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange) {
        viewport()->update();
    }
}

bool ItemList::viewportEvent(QEvent* event)
{
    const bool used = QAbstractScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        // The handler comes first, so fonts it fits to the new width are the ones placed. placed_
        // is cleared after it, as its own changes may have placed the rows already.
        if (onRoomChange)
            onRoomChange();
        placed_ = false;
        if (isVisible())
            placeRows();
    }
    return used;
}

void ItemList::scrollContentsBy(int, int)
{
    // The vertical step counts lines, not pixels, so the drawn view cannot simply be shifted by
    // it; paintEvent starts afresh from the bars' values.
    viewport()->update();
}

} // namespace forms
