#include "bank/PointAward.h"

#include "common/Numbers.h"


namespace quillon::bank {

QString CountAfterAward(const QString& count, const QString& amount, Floor floor)
{
    double sum = TextToNumber(count) + WholeNumberOf(amount);
    if (floor == Floor::AtZero && sum <= -1)
        sum = 0;
    return NumberToText(sum);
}

} // namespace quillon::bank
