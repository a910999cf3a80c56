#pragma once
// The week chart's grid in its window: the toolkit's table view over the chart's cells, placed
// in twips like every control.
#include "forms/Control.h"
#include "literacy/ChartTable.h"

class QTableView;

namespace quillon::literacy {

// Report-style: a header over each column, every row one line of the grid's type high, a flat
// frame and grid lines, the chosen row in deep blue whether or not the grid has the keyboard.
// The type is Arial 8.25, never under the smallest readable size on a small screen; each
// column is as wide as its twips, rounded at its edges.
class ChartGrid : public forms::Control {
public:
    ChartGrid();
    ChartTable& table() { return *table_; }
    const ChartTable& table() const { return *table_; }
    // Twips, as drawn.
    int columnWidth(int column) const;
    QTableView* view() const { return view_; }
    void applyScale() override;

private:
    void drawColumnWidths();
    void fitRowHeight();
    QTableView* view_;
    ChartTable* table_;
};

} // namespace quillon::literacy
