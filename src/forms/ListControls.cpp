// The list of lines, the toolkit's own list view.
#include "forms/CaptionFit.h"
#include "forms/Controls.h"
#include "forms/Form.h"

#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace forms {
namespace {

// A line is clicked by a press and a release on it: a drag clicks none, and the second press
// of a double click is no click (the line under it may have moved up into a removed one's place).
// Keys that move the choice click the line they choose.
class LineList : public Hooked<QListWidget> {
public:
    std::function<void()> clicked;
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

} // namespace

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

// ---- ListBox

ListBox::ListBox() : Control(new LineList(), Clicks::Toolkit), list_(static_cast<QListWidget*>(widget()))
{
    auto* lines = static_cast<LineList*>(list_);
    lines->clicked = [this] { fire("click", onClick); };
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

} // namespace forms
