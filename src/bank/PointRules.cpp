#include "bank/PointRules.h"

#include "bank/BankModel.h"
#include "common/Numbers.h"

#include <limits>

namespace quillon::bank {

int PlusOne(int count)
{
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

int MinusOne(int count)
{
    if (count == 0)
        return 0;
    return count == std::numeric_limits<int>::min() ? count : count - 1;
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
