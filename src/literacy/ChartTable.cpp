/*
 * Holds the chart's columns and rows as lists of texts and tells the attached view of each change
 * through the model's begin, end and dataChanged calls. Columns come first: they fix the width
 * every added row is cut or padded to, and setting them drops the rows.
 */
#include "literacy/ChartTable.h"

#include <stdexcept>
#include <string>

namespace quillon::literacy {

void ChartTable::setColumns(const QList<ChartColumn>& columns)
{
    // All in one go: the headers are measured once.
    beginResetModel();
    columns_ = columns;
    rows_.clear();
    endResetModel();
}

void ChartTable::addRows(const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return;
    // The last index is inclusive: two rows added to three are announced as 3 to 4. An empty list
    // would announce an end before its start, hence the return above.
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
    for (QStringList cells : rows) {
        // data() and setCell() index a row by column without asking its own length, so short rows
        // are filled with empty texts here.
        cells.resize(columns_.size());
        rows_.append(cells);
    }
    endInsertRows();
}

void ChartTable::clearRows()
{
    if (rows_.isEmpty())
        return;
    beginRemoveRows({}, 0, int(rows_.size()) - 1);
    rows_.clear();
    endRemoveRows();
}

// Outside the table this gives an empty text, where setCell throws.
QString ChartTable::cell(int row, int column) const { return rows_.value(row).value(column); }

void ChartTable::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        throw std::out_of_range("week chart cell " + std::to_string(row) + ", " + std::to_string(column));
    rows_[row][column] = text;
    const QModelIndex changed = index(row, column);
    dataChanged(changed, changed);
}

int ChartTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ChartTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant ChartTable::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // A cell without a mark has nothing to show: the view lays out no text for it.
    const QString& text = rows_[index.row()][index.column()];
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant ChartTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(columns_.value(section).header) : QVariant();
}

} // namespace quillon::literacy
