/*
 * Adds an award to a count that is kept as text.
 */
#include "bank/PointAward.h"

#include "common/Numbers.h"

#include <algorithm>
#include <limits>

namespace quillon::bank {

QString CountAfterAward(const QString& count, int amount, Floor floor)
{
    const std::optional<int> points = StoredWholeNumber(count);
    if (!points)
        return count;
    // Summed in long long, since 2147483647 + 5 would overflow an int; the clamp below then brings
    // it back to 2147483647.
    long long sum = static_cast<long long>(*points) + amount;
    if (floor == Floor::AtZero && sum <= -1)
        sum = 0;
    return NumberToText(static_cast<double>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

} // namespace quillon::bank
