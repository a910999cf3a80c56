#pragma once
// The calendar's date arithmetic, apart from any window: today's date as the window's hidden
// labels hold it, the Sunday-first grid of the month, and the names of months and weekdays.
#include <QDate>
#include <QString>

#include <array>

namespace quillon::calendar {

inline constexpr int kDayCells = 42; // six rows of seven, Sunday first
inline constexpr int kDaysInWeek = 7;

// What each cell of the month grid holds: the day's number as text ("1" to "31"), or the
// empty text outside the month.
using DayTexts = std::array<QString, kDayCells>;

// The cell of the 1st: the weekday of the 1st of the month, 0 = Sunday to 6 = Saturday.
int FirstDayCell(int year, int month);

// The month's number of days from its number as exact text ("1" to "12"); February follows
// the Gregorian rule for `year`. Any other text has no days.
int CountDaysInMonth(const QString& month, int year);

// The day numbers laid out from `firstCell`, `days` of them; every other cell is empty.
DayTexts MonthGridTexts(int firstCell, int days);

// The grid of `month` (exact text "1" to "12") of `year`.
DayTexts MonthGridOf(const QString& month, int year);

// English and French names; `month` 1 to 12, `weekday` 0 = Sunday to 6 = Saturday.
QString EnglishMonthName(int month);
QString FrenchMonthName(int month);
QString EnglishWeekdayName(int weekday);

// The weekday of a date counted from Sunday = 0.
int WeekdayFromSunday(QDate date);

// Today's date as text, the way every step of the calendar reads it.
struct DateLabels {
    QString WeekDaylbl;      // English weekday name, whatever the system's language
    QString Yearlbl;         // four digits
    QString DayNum;          // "1" to "31"
    QString MonthNames;      // "1" to "12"
    QString YESTERDAYDayNum; // DayNum - 1: "0" on the 1st
    QString TOMORROWDayNum;  // DayNum + 1: one past the last day on the month's last day
    QString lblMonth;        // "01" to "12"
    QString lblDay;          // year-lblMonth-DayNum
    QString lblDate;         // the month's last day, yyyy-MM-dd
};
DateLabels DateLabelsOf(QDate today);

// The Yesterday activity is offered on every day but the 1st, the Tomorrow one on every day
// but the month's last.
bool OffersYesterday(const DateLabels& labels);
bool OffersTomorrow(const DateLabels& labels);

} // namespace quillon::calendar
