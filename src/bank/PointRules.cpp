/*
 * Steps a point count held as text up or down by one, and handles the small texts around it.
 */
#include "bank/PointRules.h"

#include "bank/BankFiles.h"
#include "common/Numbers.h"

#include <limits>

namespace quillon::bank {

QString PlusOne(const QString& count)
{
    const std::optional<int> points = StoredWholeNumber(count);
    if (!points)
        return count;
    // The largest int is tested for before the addition, because signed overflow is undefined
    // behaviour in C++; MinusOne guards the smallest int the same way.
    return NumberToText(*points == std::numeric_limits<int>::max() ? *points : *points + 1);
}

QString MinusOne(const QString& count)
{
    const std::optional<int> points = StoredWholeNumber(count);
    if (!points)
        return count;
    if (*points == 0)
        return QStringLiteral("0");
    return NumberToText(*points == std::numeric_limits<int>::min() ? *points : *points - 1);
}

QString PointsLine(const QString& count)
{
    return QStringLiteral("Student currently has ") + count + QStringLiteral(" points.");
}

int SlotOf(const QString& selection)
{
    return ExactNumberUpTo(selection, kSlots);
}

} // namespace quillon::bank
