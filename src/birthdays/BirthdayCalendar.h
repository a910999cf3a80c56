#pragma once
// The rules of the birthday picker that need no window: the month table in English and
// French, where each day of a month stands on the Sunday-first grid of any year, the ring
// of month steps, and the birthday key the roster files store.
#include <QLocale>
#include <QString>

#include <array>

namespace quillon::birthdays {

inline constexpr int kMonths = 12;
inline constexpr int kMaxDays = 31;

enum class MonthLanguage { English, French };

// The month's full name as the system gives it: "March", or "mars" in French.
QString MonthName(int month, MonthLanguage language);
// The month (1 to 12) a full name names exactly in either language; 0 for any other text.
int MonthOfName(const QString& name);
// French when the locale's month names are the French ones, English for any other language.
MonthLanguage LanguageOfMonthNames(const QLocale& locale);

// The locale the picker takes its month names from: the system's, unless tests set another.
QLocale PickerLocale();
void SetPickerLocale(const QLocale& locale);
void RestoreSystemPickerLocale();

// The month before or after, on a ring of twelve (January's before is December).
int MonthBefore(int month);
int MonthAfter(int month);

// The number of days of a month in a year, February by the Gregorian leap rule.
int DaysInMonth(int year, int month);
// The weekday of the 1st of the month: Sunday 0 to Saturday 6.
int FirstWeekday(int year, int month);

// A cell of the grid, in twips: the top-left corner of the day's picture.
struct GridCell {
    int left;
    int top;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The day grid: seven columns from Sunday, up to six rows.
inline constexpr int kGridLeft = 1320;
inline constexpr int kGridTop = 3840;
inline constexpr int kColumnPitch = 1200;
inline constexpr int kRowPitch = 960;

// The cell of day `day` of a month whose 1st falls on `firstWeekday`.
GridCell BirthdayGrid(int firstWeekday, int day);

// One month laid out: its length and the cell of each of its days (index day - 1; the
// cells past its length are unused).
struct MonthLayout {
    int length = 0;
    std::array<GridCell, kMaxDays> cells{};
};
MonthLayout LayOutMonth(int year, int month);

// The key a birthday is stored under: the month number directly followed by the day number,
// no leading zeros ("315" for 15 March).
QString BirthdayKey(int month, int day);
// Whether the day exists in the month of some year (29 February does).
bool IsBirthdayDay(int month, int day);

} // namespace quillon::birthdays
