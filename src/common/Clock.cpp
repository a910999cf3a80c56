/*
 * Hands out time and random numbers from function-local statics, so a replaced clock or a new seed
 * takes effect at the next call.
 */
#include "common/Clock.h"

#include <QElapsedTimer>

namespace quillon {
namespace {

std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> current;
    return current;
}

std::function<qint64()>& monotonic()
{
    static std::function<qint64()> current;
    return current;
}

std::mt19937& engine()
{
    // The fixed seed repeats the same sequence at every run until SeedRandom is called.
    static std::mt19937 generator(12345u);
    return generator;
}

} // namespace

QDateTime Now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> next)
{
    clock() = std::move(next);
}

qint64 MonotonicMilliseconds()
{
    if (monotonic())
        return monotonic()();
    // Starts at the first call that finds no replacement, so readings count from then, near 0.
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

void SetMonotonicClock(std::function<qint64()> next)
{
    monotonic() = std::move(next);
}

double Rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

int RandomBetween(int low, int high)
{
    // low must not exceed high; the distribution is undefined otherwise.
    return std::uniform_int_distribution<int>(low, high)(engine());
}

std::int64_t RandomBelow(std::int64_t count)
{
    return std::uniform_int_distribution<std::int64_t>(0, count - 1)(engine());
}

void SeedRandom(std::uint32_t seed)
{
    engine().seed(seed);
}

} // namespace quillon
