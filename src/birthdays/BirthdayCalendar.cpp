/*
 * Works out, without needing a window, what the birthday calendar shows and stores: month names in
 * two languages, month steps, the cell of each day and the text of a birthday. The dates come from
 * QDate and the cells from plain arithmetic on the weekday of the 1st. The one piece of changing
 * state is the locale override, which holds for the whole process until it is reset.
 */
#include "birthdays/BirthdayCalendar.h"

#include <QDate>
#include <optional>

namespace quillon::birthdays {
namespace {

const std::array<QString, kMonths> kEnglishNames{
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"), QStringLiteral("April"),
    QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
const std::array<QString, kMonths> kFrenchNames{
    QStringLiteral("janvier"), QStringLiteral("f\u00e9vrier"), QStringLiteral("mars"), QStringLiteral("avril"),
    QStringLiteral("mai"), QStringLiteral("juin"), QStringLiteral("juillet"), QStringLiteral("ao\u00fbt"),
    QStringLiteral("septembre"), QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("d\u00e9cembre")};

// Every rule below takes a month the picker holds, so one outside 1 to 12 is a program fault.
std::size_t indexOf(int month)
{
    Q_ASSERT(month >= 1 && month <= kMonths);
    return static_cast<std::size_t>(month - 1);
}

// Held inside a function, so it is built on first use whatever the order of static initialisation.
// Empty means the system locale applies.
std::optional<QLocale>& localeOverride()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QString MonthName(int month, MonthLanguage language)
{
    return language == MonthLanguage::French ? kFrenchNames[indexOf(month)] : kEnglishNames[indexOf(month)];
}

int MonthOfName(const QString& name)
{
    for (int month = 1; month <= kMonths; ++month) {
        // The comparison is exact, so "mars" gives 3 while "Mars" falls through to 0.
        if (name == kEnglishNames[indexOf(month)] || name == kFrenchNames[indexOf(month)])
            return month;
    }
    return 0;
}

// A single name that differs settles it as English, so French needs all twelve to match to the
// letter.
MonthLanguage LanguageOfMonthNames(const QLocale& locale)
{
    for (int month = 1; month <= kMonths; ++month) {
        if (locale.monthName(month, QLocale::LongFormat) != kFrenchNames[indexOf(month)])
            return MonthLanguage::English;
    }
    return MonthLanguage::French;
}

QLocale PickerLocale()
{
    return localeOverride().value_or(QLocale::system());
}

void SetPickerLocale(const QLocale& locale)
{
    localeOverride() = locale;
}

void RestoreSystemPickerLocale()
{
    localeOverride().reset();
}

int MonthBefore(int month)
{
    return month == 1 ? kMonths : month - 1;
}

int MonthAfter(int month)
{
    return month == kMonths ? 1 : month + 1;
}

int DaysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

// The remainder turns Sunday's 7 into 0 and leaves Monday to Saturday as 1 to 6.
int FirstWeekday(int year, int month)
{
    // Qt counts Monday 1 to Sunday 7.
    return QDate(year, month, 1).dayOfWeek() % 7;
}

// Counts cells from the top-left Sunday: with the 1st on a Wednesday (3), day 15 gives k = 17,
// column 3 and row 2, so left 4920 and top 5760.
GridCell BirthdayGrid(int firstWeekday, int day)
{
    const int k = firstWeekday + day - 1;
    return {kGridLeft + kColumnPitch * (k % 7), kGridTop + kRowPitch * (k / 7)};
}

MonthLayout LayOutMonth(int year, int month)
{
    MonthLayout layout;
    layout.length = DaysInMonth(year, month);
    const int first = FirstWeekday(year, month);
    for (int day = 1; day <= layout.length; ++day)
        layout.cells[static_cast<std::size_t>(day - 1)] = BirthdayGrid(first, day);
    return layout;
}

QString BirthdayKey(int month, int day)
{
    return QString::number(month) + QString::number(day);
}

bool IsBirthdayDay(int month, int day)
{
    // 2000 was a leap year: every day that some year has, it has.
    return QDate(2000, month, day).isValid();
}

} // namespace quillon::birthdays
