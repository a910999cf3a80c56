#pragma once
// What one award of the give or take-away window does to a count.
#include <QString>

namespace quillon::bank {

enum class Floor { None, AtZero };

// The count after an award of `amount` points (a negative amount takes points away), held
// within an int. With Floor::AtZero a result of -1 or less becomes "0". A count that is no
// whole number ("abc", "2.5") comes back unchanged: nothing is added to it.
QString CountAfterAward(const QString& count, int amount, Floor floor);

} // namespace quillon::bank
