#include "bank/PointAward.h"

#include "common/Numbers.h"

#include <algorithm>
#include <limits>

namespace quillon::bank {

int CountAfterAward(int count, int amount, Floor floor)
{
    long long sum = static_cast<long long>(count) + amount;
    if (floor == Floor::AtZero && sum <= -1)
        sum = 0;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString CountAfterAward(const QString& count, int amount, Floor floor)
{
    const std::optional<int> points = StoredWholeNumber(count);
    return points ? NumberToText(CountAfterAward(*points, amount, floor)) : count;
}

} // namespace quillon::bank
