/*
 * Turns a class's name and count lists, matched by slot, into rows, ranks them and formats each as
 * a line.
 */
#include "rewards/Leaders.h"

#include "common/Numbers.h"
#include "rewards/Tickets.h"

#include <QCollator>
#include <algorithm>

namespace quillon::rewards {
namespace {

std::int32_t pointsOf(const QString& count)
{
    return StoredWholeNumber(count).value_or(0);
}

} // namespace

std::vector<LeaderRow> LeaderRows(const QString& classSize, const QStringList& names, const QStringList& counts)
{
    const int size = ExactNumberUpTo(classSize, kSlots);
    std::vector<LeaderRow> rows;
    rows.reserve(static_cast<std::size_t>(size));
    // A list shorter than the class still gives full rows: value(i) past its end is an empty
    // string, so the name is blank or the points are 0.
    for (int i = 0; i < size; ++i)
        rows.push_back({names.value(i), pointsOf(counts.value(i))});
    return rows;
}

void SortLeaders(std::vector<LeaderRow>& rows)
{
    QCollator collator;
    // Stable, so students equal in both points and name keep their slot order.
    std::stable_sort(rows.begin(), rows.end(), [&collator](const LeaderRow& a, const LeaderRow& b) {
        if (a.points != b.points)
            return a.points > b.points;
        return collator.compare(a.name, b.name) < 0;
    });
}

QString LeaderLine(const LeaderRow& row)
{
    return QString::number(row.points) + QLatin1Char('\t') + row.name;
}

} // namespace quillon::rewards
