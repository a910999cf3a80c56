#pragma once
// The countdown timer's rules, apart from its window: how a count runs down against a
// monotonic deadline, how the digital boxes are read, and how the time left is written.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quillon::countdown {

inline constexpr qint64 kSecondMs = 1000;

// The whole seconds left until `deadlineMs` at `nowMs`, to the nearest second, never below 0.
// Ticks aim at whole seconds before the deadline, so a tick a little early or late still
// reads the second it was meant for, and a busy moment cannot stretch the countdown.
qint64 SecondsLeft(qint64 deadlineMs, qint64 nowMs);

// Milliseconds until the next whole second before the deadline, for the next tick.
int MsToNextSecond(qint64 deadlineMs, qint64 nowMs);

// The quick count after a tick: one lower at least, and never behind the deadline.
int QuickCountAfterTick(int count, qint64 deadlineMs, qint64 nowMs);

// Pause and resume act on a quick count from 1 to 60; at 0 the countdown has ended.
bool QuickCountCanPause(int count);

// A digital box read for Start: a whole number (blanks around it allowed, leading zeros and a
// leading "-" too) that fits a 32-bit signed integer; nothing otherwise.
std::optional<qint32> ReadTimeBox(const QString& text);

// The seconds of hours, minutes and seconds added up, each value unchanged (a negative one
// takes time away, values past 59 carry over); nothing when the sum leaves the 32-bit range.
std::optional<qint32> TotalSeconds(qint32 hours, qint32 minutes, qint32 seconds);

struct TimeLeft {
    qint64 hours;
    int minutes;
    int seconds;
};
TimeLeft SplitSeconds(qint64 seconds);
// "h:mm:ss", the hours taking as many digits as they need: 0:04:59, 12:00:00.
QString FormatTimeLeft(const TimeLeft& left);

} // namespace quillon::countdown
