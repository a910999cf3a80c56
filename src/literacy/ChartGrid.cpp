#include "literacy/ChartGrid.h"

#include "forms/CaptionFit.h"
#include "forms/Controls.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QItemDelegate>
#include <QTableView>

namespace quillon::literacy {

ChartGrid::ChartGrid()
    : Control(new forms::Hooked<QTableView>(), Clicks::Toolkit), view_(static_cast<QTableView*>(widget())),
      table_(new ChartTable(view_))
{
    view_->setModel(table_);
    // New columns are drawn at their widths once the view has taken them in.
    QObject::connect(table_, &QAbstractItemModel::modelReset, view_, [this] { drawColumnWidths(); });
    // The plain delegate draws a cell alike, laying its words out once where the styled one
    // does so three times. A mark or a name shows whole in its cell or is cut with an ellipsis,
    // so nothing is drawn past the cell to clip.
    auto* delegate = new QItemDelegate(view_);
    delegate->setClipping(false);
    view_->setItemDelegate(delegate);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setMinimumSectionSize(1);
    // Rows keep the one height; columns the widths they are given, the last one too, and a
    // teacher may still drag a column wider.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setStretchLastSection(false);
    // A new column comes narrow until its width is drawn: columns that fit the grid never pass
    // its width while they are added, so no scroll bar shows and goes again.
    view_->horizontalHeader()->setDefaultSectionSize(view_->horizontalHeader()->minimumSectionSize());
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->setWordWrap(false);
    view_->setShowGrid(true);
    view_->setFrameShape(QFrame::Box);
    view_->setFrameShadow(QFrame::Plain);
    view_->setCornerButtonEnabled(false);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // White words on a deep blue, with the keyboard or without: the chosen row stays as
    // readable as the others. The grid is drawn in the middle shade.
    QPalette palette = view_->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Mid, QColor(0xc0, 0xc0, 0xc0));
    view_->setPalette(palette);
    // Small enough that a class of 31 shows whole at full size, so a picture of the chart holds
    // every row. Names and one-letter marks in some 900 cells: plain text, which the toolkit
    // sets in half the time unshaped (a name in a script that needs shaping still gets it).
    QFont type = forms::DesignFont(QStringLiteral("Arial"), 8.25);
    type.setStyleStrategy(QFont::PreferNoShaping);
    setFont(type);
    fitRowHeight();
}

void ChartGrid::applyScale()
{
    Control::applyScale();
    // A window drawn smaller for a small screen keeps its grid's type readable; its rows grow
    // with it and scroll.
    if (QFontInfo(view_->font()).pixelSize() < forms::kSmallestReadablePixels) {
        QFont readable = view_->font();
        readable.setPixelSize(forms::kSmallestReadablePixels);
        view_->setFont(readable);
    }
    fitRowHeight();
    drawColumnWidths();
}

int ChartGrid::columnWidth(int column) const { return drawScale().twips(view_->columnWidth(column)); }

// Rounded at the columns' edges rather than their widths, so columns that fit the grid in
// twips fit it in pixels too.
void ChartGrid::drawColumnWidths()
{
    const forms::DrawScale scale = drawScale();
    int start = 0;
    for (int column = 0; column < table_->columnCount(); ++column) {
        const int end = start + table_->columns()[column].width;
        view_->setColumnWidth(column, scale.pixels(end) - scale.pixels(start));
        start = end;
    }
}

// As high as the toolkit makes a cell of one line, and one pixel for the line below it:
// measured once for the type, not per cell.
void ChartGrid::fitRowHeight() { view_->verticalHeader()->setDefaultSectionSize(forms::OneLineHeight(*view_) + 1); }

} // namespace quillon::literacy
