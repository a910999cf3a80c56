#pragma once
// What one award of the give or take-away window does to a count.
#include <QString>

namespace quillon::bank {

enum class Floor { None, AtZero };

// The count after an award of `amount` points (a negative amount takes points away). The
// amount counts as its nearest whole number, so a value hand-written into a category file as
// "2.5" still leaves a whole count; a text that is no number counts as 0. With Floor::AtZero a
// result of -1 or less becomes "0".
QString CountAfterAward(const QString& count, const QString& amount, Floor floor);

} // namespace quillon::bank
