#pragma once
// The one clock and the one random source of the program; tests fix both.
#include <QDateTime>
#include <cstdint>
#include <functional>
#include <random>

namespace quillon {

// The current local date and time. Read it once per operation and derive the rest from it.
QDateTime Now();
inline QDate Today() { return Now().date(); }

// Replaces the clock (tests); an empty function restores the system clock.
void SetClock(std::function<QDateTime()> clock);

// Milliseconds from a monotonic clock, for deadlines that must not jump with the wall clock.
qint64 MonotonicMilliseconds();
void SetMonotonicClock(std::function<qint64()> clock);

// A number from 0 (included) to 1 (excluded).
double Rnd();
// A whole number from low to high, both included.
int RandomBetween(int low, int high);
// A whole number from 0 to count - 1, each as likely, for counts beyond an int (count > 0).
std::int64_t RandomBelow(std::int64_t count);
// Seeds the random source; the program seeds it once from the time at start.
void SeedRandom(std::uint32_t seed);

} // namespace quillon
