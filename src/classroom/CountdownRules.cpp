/*
 * Does the timer's arithmetic on passed values alone, keeping no state and reading no clock. Both
 * countdowns turn a deadline into seconds and into the next wait; Start uses the box reading and
 * the sum, and the digital tick splits and writes the result.
 */
#include "classroom/CountdownRules.h"

#include <algorithm>
#include <limits>

namespace quillon::countdown {

qint64 SecondsLeft(qint64 deadlineMs, qint64 nowMs)
{
    const qint64 left = deadlineMs - nowMs;
    if (left <= 0)
        return 0;
    // Adding half a second rounds to the nearest: 9,400 ms gives 9 and 9,600 ms gives 10.
    return (left + kSecondMs / 2) / kSecondMs;
}

int MsToNextSecond(qint64 deadlineMs, qint64 nowMs)
{
    // With 8,980 ms left the count reads 9, the next mark is 8,000, and the wait is 980 ms. The
    // clamp keeps the wait from 500 to 1,500 ms even past the deadline.
    const qint64 next = (SecondsLeft(deadlineMs, nowMs) - 1) * kSecondMs;
    return static_cast<int>(std::clamp<qint64>(deadlineMs - next - nowMs, kSecondMs / 2, kSecondMs * 3 / 2));
}

int QuickCountAfterTick(int count, qint64 deadlineMs, qint64 nowMs)
{
    const qint64 byDeadline = SecondsLeft(deadlineMs, nowMs);
    // From 10, an early tick at 9,600 ms still gives 9, and a late one at 6,800 ms gives 7.
    return static_cast<int>(std::clamp<qint64>(byDeadline, 0, std::max(count - 1, 0)));
}

bool QuickCountCanPause(int count)
{
    return count > 0 && count <= 60;
}

std::optional<qint32> ReadTimeBox(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QStringView digits = QStringView(trimmed).mid(trimmed.startsWith(QLatin1Char('-')) ? 1 : 0);
    // Checked by hand because toInt alone would also take a leading "+"; toInt then refuses values
    // too big for 32 bits.
    const bool allDigits = !digits.isEmpty()
        && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!allDigits)
        return std::nullopt;
    bool ok = false;
    const qint32 value = trimmed.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint32> TotalSeconds(qint32 hours, qint32 minutes, qint32 seconds)
{
    const qint64 total = qint64(hours) * 3600 + qint64(minutes) * 60 + qint64(seconds);
    if (total < std::numeric_limits<qint32>::min() || total > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(total);
}

TimeLeft SplitSeconds(qint64 seconds)
{
    // 3725 seconds give 62 minutes and 5 seconds, then 1 hour and 2 minutes.
    qint64 minutes = seconds / 60;
    const int secs = static_cast<int>(seconds - 60 * minutes);
    const qint64 hours = minutes / 60;
    minutes -= 60 * hours;
    return {hours, static_cast<int>(minutes), secs};
}

QString FormatTimeLeft(const TimeLeft& left)
{
    return QStringLiteral("%1:%2:%3")
        .arg(left.hours)
        .arg(left.minutes, 2, 10, QLatin1Char('0'))
        .arg(left.seconds, 2, 10, QLatin1Char('0'));
}

} // namespace quillon::countdown
