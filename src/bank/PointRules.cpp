#include "bank/PointRules.h"

#include "bank/BankFiles.h"
#include "common/Numbers.h"

namespace quillon::bank {

QString PlusOne(const QString& count)
{
    return NumberToText(TextToNumber(count) + 1);
}

QString MinusOne(const QString& count)
{
    const QString lower = NumberToText(TextToNumber(count) - 1);
    return lower == QStringLiteral("-1") ? QStringLiteral("0") : lower;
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
