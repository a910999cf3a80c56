/*
 * Turns dates and month numbers into the texts a calendar shows: day numbers laid in 42 cells,
 * names, and a set of date labels. MonthGridOf chains the others: it parses the month text, finds
 * the cell of the 1st and the day count, and hands both to MonthGridTexts. The functions share no
 * state beyond constant name tables. The two Offers tests work purely on label text made by
 * DateLabelsOf.
 */
#include "calendar/MonthGrid.h"

#include "common/Numbers.h"

namespace quillon::calendar {
namespace {

const std::array<QString, 12> kEnglishMonths{
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"), QStringLiteral("April"),
    QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
// Precomposed accents, as the French file names are spelt.
const std::array<QString, 12> kFrenchMonths{
    QStringLiteral("janvier"), QStringLiteral("f\u00e9vrier"), QStringLiteral("mars"), QStringLiteral("avril"),
    QStringLiteral("mai"), QStringLiteral("juin"), QStringLiteral("juillet"), QStringLiteral("ao\u00fbt"),
    QStringLiteral("septembre"), QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("d\u00e9cembre")};
const std::array<QString, kDaysInWeek> kEnglishWeekdays{
    QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};

// Century years count just when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

int WeekdayFromSunday(QDate date)
{
    // QDate counts Monday as 1 and Sunday as 7, so the remainder moves Sunday to 0 and leaves the
    // other days alone.
    return date.dayOfWeek() % kDaysInWeek;
}

int FirstDayCell(int year, int month)
{
    return WeekdayFromSunday(QDate(year, month, 1));
}

int CountDaysInMonth(const QString& month, int year)
{
    switch (ExactNumberUpTo(month, 12)) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

DayTexts MonthGridTexts(int firstCell, int days)
{
    DayTexts cells;
    // The second test stops at the array's end. The longest month from the last column, 31 days
    // from cell 6, ends at cell 6 + 31 - 1 = 36 and fits.
    for (int day = 1; day <= days && firstCell + day - 1 < kDayCells; ++day)
        cells[static_cast<std::size_t>(firstCell + day - 1)] = QString::number(day);
    return cells;
}

DayTexts MonthGridOf(const QString& month, int year)
{
    const int number = ExactNumberUpTo(month, 12);
    if (number == 0)
        return {};
    return MonthGridTexts(FirstDayCell(year, number), CountDaysInMonth(month, year));
}

QString EnglishMonthName(int month)
{
    // at() throws std::out_of_range for a month outside 1 to 12; 0 becomes a huge index after the
    // unsigned cast.
    return kEnglishMonths.at(static_cast<std::size_t>(month - 1));
}

QString FrenchMonthName(int month)
{
    return kFrenchMonths.at(static_cast<std::size_t>(month - 1));
}

QString EnglishWeekdayName(int weekday)
{
    return kEnglishWeekdays.at(static_cast<std::size_t>(weekday));
}

DateLabels DateLabelsOf(QDate today)
{
    DateLabels labels;
    labels.WeekDaylbl = EnglishWeekdayName(WeekdayFromSunday(today));
    labels.Yearlbl = QString::number(today.year());
    labels.DayNum = QString::number(today.day());
    labels.MonthNames = QString::number(today.month());
    labels.YESTERDAYDayNum = QString::number(today.day() - 1);
    labels.TOMORROWDayNum = QString::number(today.day() + 1);
    const QDate lastDay(today.year(), today.month(), today.daysInMonth());
    labels.lblDate = lastDay.toString(QStringLiteral("yyyy-MM-dd"));
    labels.lblMonth = QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    // DayNum has no leading zero here, as in 2024-03-5, yet on a month's last day (28 to 31) the
    // text equals lblDate, which is what OffersTomorrow compares.
    labels.lblDay = labels.Yearlbl + QLatin1Char('-') + labels.lblMonth + QLatin1Char('-') + labels.DayNum;
    return labels;
}

bool OffersYesterday(const DateLabels& labels)
{
    return labels.DayNum != QLatin1String("1");
}

bool OffersTomorrow(const DateLabels& labels)
{
    return labels.lblDate != labels.lblDay;
}

} // namespace quillon::calendar
