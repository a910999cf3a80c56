#pragma once
// The point leaders' rows: one per student of the class, most points first and equal points by
// name.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace quillon::rewards {

struct LeaderRow {
    QString name;
    std::int32_t points = 0;
};

// The rows of a class: for a class size written exactly "1" to "31", one row for each of the
// first that many slots, empty names included; none for any other text ("0", "05", " 5").
// A count is its whole number (StoredWholeNumber); a text that is no whole number counts 0.
std::vector<LeaderRow> LeaderRows(const QString& classSize, const QStringList& names, const QStringList& counts);

// Most points first; equal points by name in the order the teacher's language sorts names.
void SortLeaders(std::vector<LeaderRow>& rows);

// A list line: the points, a tab, the name.
QString LeaderLine(const LeaderRow& row);

} // namespace quillon::rewards
