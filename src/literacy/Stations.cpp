/*
 * Works out a list's height, normalises a typed limit for storing, and matches a pick entry to a
 * station.
 */
#include "literacy/Stations.h"

#include "common/Numbers.h"

#include <algorithm>

namespace quillon::literacy {
namespace {

constexpr int kOneRow = 345;
constexpr int kRowStep = 285;
constexpr int kRowsShown = 8;

} // namespace

int ListHeight(int names)
{
    const int rows = std::clamp(names, 1, kRowsShown);
    // Three names give 345 + 285 * 2 = 915; no names are clamped to one row.
    return kOneRow + kRowStep * (rows - 1);
}

std::optional<QString> StationLimitOf(const QString& typed)
{
    const std::optional<int> limit = WholeNumberWithin(typed, 1, kLargestLimit);
    if (!limit)
        return std::nullopt;
    return NumberToText(*limit);
}

bool EntryNamesStation(const QString& entry, const StationChoice& station)
{
    return entry.contains(station.pickText, Qt::CaseInsensitive);
}

} // namespace quillon::literacy
