// The calendar's date arithmetic: the Sunday-first month grid, the month lengths by their
// exact text, and today's date labels with the days the Yesterday and Tomorrow activities
// are offered.
#include "calendar/MonthGrid.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace quillon::calendar {
namespace {

// `firstCell` is the cell of the 1st, counted from 0 for Sunday to 6 for Saturday. `name` becomes
// part of a test name, so it must be unique and hold only letters, digits and underscores.
struct Month {
    const char* name;
    int year;
    int month;
    int firstCell;
    int days;
};

// Lets GoogleTest print a failing month by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Month& m) { return out << m.name; }

// One month starting on each weekday, with 28, 29, 30 and 31 days among them.
const Month kMonths[] = {
    {"Feb2015_Sunday_28", 2015, 2, 0, 28},    {"Jun2026_Monday_30", 2026, 6, 1, 30},
    {"Dec2026_Tuesday_31", 2026, 12, 2, 31},  {"Apr2014_Tuesday_30", 2014, 4, 2, 30},
    {"Feb2023_Wednesday_28", 2023, 2, 3, 28}, {"Feb2024_Thursday_29", 2024, 2, 4, 29},
    {"May2026_Friday_31", 2026, 5, 5, 31},    {"Oct2016_Saturday_31", 2016, 10, 6, 31},
    {"Nov2025_Saturday_30", 2025, 11, 6, 30}, {"Jan2027_Friday_31", 2027, 1, 5, 31},
};

class MonthGridTable : public testing::TestWithParam<Month> {};

TEST_P(MonthGridTable, DaysFillConsecutiveCellsFromTheFirstWeekday)
{
    const Month m = GetParam();
    const QString month = QString::number(m.month);
    EXPECT_EQ(FirstDayCell(m.year, m.month), m.firstCell);
    EXPECT_EQ(CountDaysInMonth(month, m.year), m.days);

    const DayTexts cells = MonthGridOf(month, m.year);
    for (int i = 0; i < kDayCells; ++i) {
        // Turns a cell back into a day number. With the 1st in cell 2, cell 1 gives 0 and must be
        // blank, cell 2 gives 1 and cell 32 gives 31; cell 33 gives 32, past the end of December,
        // and must be blank again.
        const int day = i - m.firstCell + 1;
        const QString expected = day >= 1 && day <= m.days ? QString::number(day) : QString();
        EXPECT_EQ(cells[i], expected) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Months, MonthGridTable, testing::ValuesIn(kMonths),
                         [](const testing::TestParamInfo<Month>& info) { return std::string(info.param.name); });

// Checks 201 years of 12 months against Qt's own calendar, among them 1900 and 2100, which are not
// leap years, and 2000, which is.
TEST(MonthGrid, EveryMonthOfTwoCenturiesAgreesWithTheCalendar)
{
    for (int year = 1900; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const DayTexts cells = MonthGridOf(QString::number(month), year);
            const QDate first(year, month, 1);
            // The place checks look only at filled cells, so a blank grid would pass them. The
            // count closes that gap.
            int filled = 0;
            for (int i = 0; i < kDayCells; ++i) {
                if (cells[i].isEmpty())
                    continue;
                ++filled;
                const QDate day(year, month, cells[i].toInt());
                // Column is the weekday from Sunday; row counts the Sundays passed since the
                // 1st's week began.
                ASSERT_EQ(i % kDaysInWeek, day.dayOfWeek() % 7) << year << '-' << month;
                // December 2026 starts on a Tuesday, 2, so the 17th gives (2 + 17 - 1) / 7 = 2,
                // the third row.
                ASSERT_EQ(i / kDaysInWeek, (first.dayOfWeek() % 7 + day.day() - 1) / 7) << year << '-' << month;
            }
            ASSERT_EQ(filled, first.daysInMonth()) << year << '-' << month;
        }
    }
}

// The month is matched as text, so "4" has 30 days while "04" has none. Century years follow the
// Gregorian rule: 2000 divides by 400 and gets 29 days, 1900 and 2100 do not and get 28.
TEST(MonthGrid, MonthLengthsByExactText)
{
    const struct {
        const char* month;
        int year;
        int days;
    } cases[] = {
        {"2", 2000, 29}, {"2", 2024, 29}, {"2", 1900, 28}, {"2", 2023, 28}, {"2", 2100, 28},
        {"4", 1900, 30}, {"12", 2023, 31}, {"1", 2024, 31},
        // Not a month number as the labels write it: no days at all.
        {"April", 2014, 0}, {"04", 2014, 0}, {"13", 2014, 0}, {"", 2014, 0}, {"0", 2014, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountDaysInMonth(QString::fromUtf8(c.month), c.year), c.days) << c.month << ' ' << c.year;
    // A month with no days gives a wholly blank grid, not an error.
    for (const QString& cell : MonthGridOf(QStringLiteral("April"), 2014))
        EXPECT_TRUE(cell.isEmpty());
}

struct Labels {
    QDate today;
    const char* weekday;
    // Plain steps from today's number that do not roll over into the next month: the 1st gives "0"
    // and 31 December gives "32".
    const char* yesterday;
    const char* tomorrow;
    // The month is padded to two digits but the day is not, as in "2014-04-5". `lblDate` has the
    // same form for the last day of the month.
    const char* lblDay;
    const char* lblDate;
    bool offersYesterday;
    // False in the rows where `lblDay` and `lblDate` are the same text, as on 30 April.
    // `offersYesterday` is false in the row for the 1st.
    bool offersTomorrow;
};

TEST(DateLabels, TodayAsTheCalendarKeepsIt)
{
    const Labels cases[] = {
        {QDate(2014, 4, 5), "Saturday", "4", "6", "2014-04-5", "2014-04-30", true, true},
        {QDate(2026, 12, 17), "Thursday", "16", "18", "2026-12-17", "2026-12-31", true, true},
        // The turn of the year: the last day of December is that year's.
        {QDate(2026, 12, 31), "Thursday", "30", "32", "2026-12-31", "2026-12-31", true, false},
        {QDate(2027, 1, 1), "Friday", "0", "2", "2027-01-1", "2027-01-31", false, true},
        {QDate(2026, 4, 30), "Thursday", "29", "31", "2026-04-30", "2026-04-30", true, false},
        {QDate(2023, 2, 28), "Tuesday", "27", "29", "2023-02-28", "2023-02-28", true, false},
        {QDate(2024, 2, 28), "Wednesday", "27", "29", "2024-02-28", "2024-02-29", true, true},
        {QDate(2024, 2, 29), "Thursday", "28", "30", "2024-02-29", "2024-02-29", true, false},
        // A one-digit day never equals the month's last day.
        {QDate(2026, 3, 9), "Monday", "8", "10", "2026-03-9", "2026-03-31", true, true},
    };
    for (const Labels& c : cases) {
        // Names the row's date in each failure, since the loop runs all rows in one test.
        SCOPED_TRACE(qPrintable(c.today.toString(Qt::ISODate)));
        const DateLabels labels = DateLabelsOf(c.today);
        EXPECT_EQ(labels.WeekDaylbl, QString::fromUtf8(c.weekday));
        EXPECT_EQ(labels.Yearlbl, QString::number(c.today.year()));
        EXPECT_EQ(labels.DayNum, QString::number(c.today.day()));
        EXPECT_EQ(labels.MonthNames, QString::number(c.today.month()));
        EXPECT_EQ(labels.YESTERDAYDayNum, QString::fromUtf8(c.yesterday));
        EXPECT_EQ(labels.TOMORROWDayNum, QString::fromUtf8(c.tomorrow));
        EXPECT_EQ(labels.lblDay, QString::fromUtf8(c.lblDay));
        EXPECT_EQ(labels.lblDate, QString::fromUtf8(c.lblDate));
        // Both answers are drawn from the labels, not from the date, so they rest on the texts
        // checked just above.
        EXPECT_EQ(OffersYesterday(labels), c.offersYesterday);
        EXPECT_EQ(OffersTomorrow(labels), c.offersTomorrow);
    }
}

TEST(DateLabels, TheWeekdayIsEnglishWhateverTheSystemLanguage)
{
    // Keeps the current default so that it can be put back at the end. The check is an EXPECT,
    // which carries on after a failure; an ASSERT would leave the function early and French would
    // stay on for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(DateLabelsOf(QDate(2026, 12, 16)).WeekDaylbl, QStringLiteral("Wednesday"));
    QLocale::setDefault(before);
}

} // namespace
} // namespace quillon::calendar
