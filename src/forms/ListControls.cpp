// The list controls: a list of lines and a table of rows, the toolkit's own views.
#include "forms/CaptionFit.h"
#include "forms/Controls.h"
#include "forms/Form.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace forms {
namespace {

// A line is clicked by a press and a release on it: a drag clicks none, and the second press
// of a double click is no click (the line under it may have moved up into a removed one's place).
// Keys that move the choice click the line they choose.
class LineList : public Hooked<QListWidget> {
public:
    std::function<void()> clicked;
    std::function<void()> doubleClicked;
    // The lines' width changed: the list was resized, or a scroll bar came or went.
    std::function<void()> roomChanged;

    LineList() { setSelectionMode(QAbstractItemView::SingleSelection); }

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

// As high as the toolkit makes an item of one line in the view's type.
int OneLineHeight(const QAbstractItemView& view)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).height();
}

// A table whose rows are one line of its type high: measured once for the type, not per cell.
class LineTable : public QTableView {
public:
    LineTable()
    {
        verticalHeader()->setMinimumSectionSize(1);
        fitRowHeight();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fitRowHeight();
    }

private:
    // As high as the toolkit makes a cell of one line, and one pixel for the line below it.
    void fitRowHeight() { verticalHeader()->setDefaultSectionSize(OneLineHeight(*this) + 1); }
};

} // namespace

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
    // The toolkit would choose a neighbour instead.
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
    // Cut at the edge: a scroll bar would cover a one-line list.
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
    if (const std::optional<QFont> fitted = fittedFont(item->text())) {
        item->setFont(*fitted);
        // Every line as high as one in the list's own type, smaller type or not, and no wider
        // than the list: the toolkit cuts a longer one at its end with an ellipsis.
        item->setSizeHint(QSize(list_->viewport()->width(), OneLineHeight(*list_)));
    }
}

void ListBox::fitItems()
{
    for (int i = 0; i < list_->count(); ++i)
        fitItem(i);
    showWholeLines();
}

void ListBox::resized()
{
    designedHeight_ = list_->height();
    fitItems();
}

void ListBox::showWholeLines()
{
    if (!smallestPoints_)
        return;
    // No line shows cut through at the bottom: the list is as high as the whole lines its
    // designed height holds, and scrolls a line at a time.
    const int frame = 2 * list_->frameWidth();
    const int line = OneLineHeight(*list_);
    const int height = std::max(1, (designedHeight_ - frame) / line) * line + frame;
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (list_->height() != height)
        list_->resize(list_->width(), height);
}

// ---- ListView

// The columns and the rows' texts, which the view reads for the cells it shows; a row holds a
// text for every column, empty where it shows none.
class ListView::Rows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    QList<std::pair<QString, int>> columns; // header, width in twips
    QList<QStringList> rows;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(columns.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows[index.row()][index.column()]) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(columns.value(section).first) : QVariant();
    }
    // New columns, without rows.
    void setColumns(const QList<std::pair<QString, int>>& given)
    {
        beginResetModel();
        columns = given;
        rows.clear();
        endResetModel();
    }
    // Cells past the columns are not shown.
    void append(const QList<QStringList>& added)
    {
        beginInsertRows({}, int(rows.size()), int(rows.size() + added.size()) - 1);
        for (QStringList cells : added) {
            cells.resize(columns.size());
            rows.append(cells);
        }
        endInsertRows();
    }
    void clear()
    {
        beginRemoveRows({}, 0, int(rows.size()) - 1);
        rows.clear();
        endRemoveRows();
    }
};

ListView::ListView()
    : Control(new Hooked<LineTable>(), Clicks::Toolkit), view_(static_cast<QTableView*>(widget())),
      rows_(new Rows(view_))
{
    view_->setModel(rows_);
    // The plain delegate draws a cell alike, laying its words out once where the styled one
    // does so three times.
    view_->setItemDelegate(new QItemDelegate(view_));
    view_->verticalHeader()->hide();
    // Rows keep the one height; columns the widths they are given, the last one too, and a
    // teacher may still drag a column wider.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setStretchLastSection(false);
    // A new column comes narrow until its width is drawn: columns that fit the list never pass
    // its width while they are added, so no scroll bar shows and goes again.
    view_->horizontalHeader()->setDefaultSectionSize(view_->horizontalHeader()->minimumSectionSize());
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

void ListView::setColumns(const QList<std::pair<QString, int>>& columns)
{
    // All in one go: the headers are measured once.
    rows_->setColumns(columns);
    for (int column = 0; column < columnCount(); ++column)
        drawColumnWidth(column);
}

int ListView::columnCount() const { return static_cast<int>(rows_->columns.size()); }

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
    for (int column = 0; column < columnCount(); ++column)
        drawColumnWidth(column);
}

// Rounded at the column's edges rather than its width, so columns that fit the list in twips
// fit it in pixels too.
void ListView::drawColumnWidth(int column)
{
    int start = 0;
    for (int before = 0; before < column; ++before)
        start += columnWidth(before);
    const int end = start + columnWidth(column);
    view_->setColumnWidth(column, drawScale().pixels(end) - drawScale().pixels(start));
}

void ListView::addRows(const QList<QStringList>& rows)
{
    if (!rows.isEmpty())
        rows_->append(rows);
}

void ListView::clearRows()
{
    if (rowCount() > 0)
        rows_->clear();
}

int ListView::rowCount() const { return static_cast<int>(rows_->rows.size()); }

QString ListView::cell(int row, int column) const { return rows_->rows.value(row).value(column); }

void ListView::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        throw std::out_of_range("list view cell " + std::to_string(row) + ", " + std::to_string(column));
    rows_->rows[row][column] = text;
    rows_->dataChanged(rows_->index(row, column), rows_->index(row, column));
}

QString ListView::header(int column) const { return rows_->columns.value(column).first; }

int ListView::columnWidth(int column) const { return rows_->columns.at(column).second; }

QRect ListView::rowRect(int row) const
{
    if (columnCount() == 0)
        return {};
    return view_->visualRect(rows_->index(row, 0)) | view_->visualRect(rows_->index(row, columnCount() - 1));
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

} // namespace forms
