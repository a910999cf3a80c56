#include "bank/CountDisplay.h"

#include "common/Numbers.h"

namespace quillon::bank {

std::optional<QString> NumberPictureOf(const QString& count)
{
    const QString trimmed = count.trimmed();
    if (!IsWholeNumberText(trimmed))
        return std::nullopt;
    const int value = trimmed.toInt();
    if (value < 0 || value > 100)
        return std::nullopt;
    return kNumbersFolder + QString::number(value) + QStringLiteral(".bmp");
}

} // namespace quillon::bank
