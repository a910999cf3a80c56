#pragma once
// The week chart's cells: its columns and each row's texts, which the chart's grid shows (the
// toolkit asks it only for the cells it draws).
#include "literacy/WeekChart.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace quillon::literacy {

// Every row holds a text for each column, empty where it shows none. Rows and columns count
// from 0; column 0 is the student's name.
class ChartTable : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const QList<ChartColumn>& columns() const { return columns_; }
    // New columns, without rows.
    void setColumns(const QList<ChartColumn>& columns);
    // The rows in one go; texts past the columns are not kept.
    void addRows(const QList<QStringList>& rows);
    void clearRows();
    QString cell(int row, int column) const;
    // Throws std::out_of_range for a cell the table does not have.
    void setCell(int row, int column, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ChartColumn> columns_;
    QList<QStringList> rows_;
};

} // namespace quillon::literacy
