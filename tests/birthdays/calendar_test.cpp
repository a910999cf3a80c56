// The birthday picker's calendar rules: where each day of a month stands on the Sunday-first
// grid for any year, month names in English and French, the month ring and the stored key.
#include "birthdays/BirthdayCalendar.h"
#include "birthdays/BirthdayChoice.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

using namespace quillon::birthdays;

} // namespace
} // namespace quillon::test

namespace quillon::birthdays {
void PrintTo(const GridCell& cell, std::ostream* out)
{
    *out << '(' << cell.left << ", " << cell.top << ')';
}
} // namespace quillon::birthdays

namespace quillon::test {
namespace {

using namespace quillon::birthdays;

// The weekday (Sunday 0) of the 1st of each month of 2012 to 2020, as the placement tables the
// picker was first laid out with give it.
constexpr int kFirstYear = 2012;
constexpr std::array<std::array<int, 9>, 12> kLaidOutFirstWeekdays{{
    {0, 2, 3, 4, 5, 0, 1, 2, 3}, // January
    {3, 5, 6, 0, 1, 3, 4, 5, 6}, // February
    {4, 5, 6, 0, 2, 3, 4, 5, 0}, // March
    {0, 1, 2, 3, 5, 6, 0, 1, 3}, // April
    {2, 3, 4, 5, 0, 1, 2, 3, 5}, // May
    {5, 6, 0, 1, 3, 4, 5, 6, 1}, // June
    {0, 1, 2, 3, 5, 6, 0, 1, 3}, // July
    {3, 4, 5, 6, 1, 2, 3, 4, 6}, // August
    {6, 0, 1, 2, 4, 5, 6, 0, 2}, // September
    {1, 2, 3, 4, 6, 0, 1, 2, 4}, // October
    {4, 5, 6, 0, 2, 3, 4, 5, 0}, // November
    {6, 0, 1, 2, 4, 5, 6, 0, 2}, // December
}};
constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeap(int year)
{
    return year == 2012 || year == 2016 || year == 2020;
}

// Every month of 2012 to 2020 comes out as its placement table: the 1st under its weekday,
// then day after day along the row, the next row at Sunday.
TEST(BirthdayCalendar, EveryLaidOutMonthOf2012To2020ComesOutTheSame)
{
    for (int month = 1; month <= 12; ++month) {
        for (int i = 0; i < 9; ++i) {
            const int year = kFirstYear + i;
            SCOPED_TRACE(QStringLiteral("%1-%2").arg(year).arg(month).toStdString());
            const int first = kLaidOutFirstWeekdays[month - 1][i];
            const int length = month == 2 && isLeap(year) ? 29 : kLengths[month - 1];
            const MonthLayout layout = LayOutMonth(year, month);
            ASSERT_EQ(layout.length, length);
            int column = first;
            int top = 3840;
            for (int day = 1; day <= length; ++day) {
                EXPECT_EQ(layout.cells[day - 1], (GridCell{1320 + 1200 * column, top})) << "day " << day;
                if (++column == 7) {
                    column = 0;
                    top += 960;
                }
            }
        }
    }
}

TEST(BirthdayCalendar, CellsOfYearsPastTheOldTables)
{
    const struct {
        int year, month, day;
        GridCell cell;
    } cases[] = {
        {2026, 12, 1, {3720, 3840}},  // a Tuesday
        {2026, 12, 17, {6120, 5760}},
        {2026, 12, 31, {6120, 7680}},
        {2019, 3, 31, {1320, 8640}},  // the sixth row
        {2015, 8, 31, {2520, 8640}},
        {2015, 2, 28, {8520, 6720}},  // four rows
        {2100, 3, 1, {2520, 3840}},   // a Monday after a February of 28 days
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2-%3").arg(c.year).arg(c.month).arg(c.day).toStdString());
        EXPECT_EQ(LayOutMonth(c.year, c.month).cells[c.day - 1], c.cell);
    }
}

TEST(BirthdayCalendar, FebruaryHas29DaysOnlyInLeapYears)
{
    const struct {
        int year, days;
    } cases[] = {{2024, 29}, {2026, 28}, {2028, 29}, {2100, 28}, {2000, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(LayOutMonth(c.year, 2).length, c.days) << c.year;
}

TEST(BirthdayCalendar, MonthNamesInBothLanguages)
{
    EXPECT_EQ(MonthName(2, MonthLanguage::French), QStringLiteral("f\u00e9vrier"));
    EXPECT_EQ(MonthName(8, MonthLanguage::French), QStringLiteral("ao\u00fbt"));
    EXPECT_EQ(MonthName(12, MonthLanguage::English), QStringLiteral("December"));
    EXPECT_EQ(MonthOfName(QStringLiteral("d\u00e9cembre")), 12);
    EXPECT_EQ(MonthOfName(QStringLiteral("March")), 3);
    EXPECT_EQ(MonthOfName(QStringLiteral("march")), 0);
    EXPECT_EQ(MonthOfName(QStringLiteral("Dezember")), 0);
}

TEST(BirthdayCalendar, TheSystemMonthNamesDecideTheLanguage)
{
    EXPECT_EQ(LanguageOfMonthNames(QLocale(QLocale::French, QLocale::France)), MonthLanguage::French);
    EXPECT_EQ(LanguageOfMonthNames(QLocale(QLocale::French, QLocale::Canada)), MonthLanguage::French);
    EXPECT_EQ(LanguageOfMonthNames(QLocale(QLocale::English, QLocale::UnitedStates)), MonthLanguage::English);
    // Neither English nor French: English names, so the key stays numeric.
    EXPECT_EQ(LanguageOfMonthNames(QLocale(QLocale::German, QLocale::Germany)), MonthLanguage::English);
}

TEST(BirthdayCalendar, KeysAreMonthThenDayWithoutZeros)
{
    EXPECT_EQ(BirthdayKey(3, 15), QStringLiteral("315"));
    EXPECT_EQ(BirthdayKey(12, 1), QStringLiteral("121"));
    EXPECT_EQ(BirthdayKey(1, 7), QStringLiteral("17"));
    EXPECT_TRUE(IsBirthdayDay(2, 29));
    EXPECT_FALSE(IsBirthdayDay(2, 30));
    EXPECT_FALSE(IsBirthdayDay(4, 31));
}

TEST(BirthdayChoice, OpensOnTodayChosenAndHighlighted)
{
    const BirthdayChoice choice(QDate(2019, 3, 15), MonthLanguage::English);
    EXPECT_EQ(choice.month(), 3);
    EXPECT_EQ(choice.monthName(), QStringLiteral("March"));
    EXPECT_EQ(choice.highlightedDay(), 15);
    EXPECT_EQ(choice.layout().cells[14], (GridCell{7320, 5760}));
    EXPECT_EQ(choice.key(), QStringLiteral("315"));
}

TEST(BirthdayChoice, MonthStepsRingWithinTheYearAndKeepTheDay)
{
    BirthdayChoice choice(QDate(2026, 1, 20), MonthLanguage::French);
    choice.stepBack();
    EXPECT_EQ(choice.month(), 12);
    EXPECT_EQ(choice.year(), 2026);
    EXPECT_EQ(choice.monthName(), QStringLiteral("d\u00e9cembre"));
    EXPECT_EQ(choice.highlightedDay(), 0);
    EXPECT_EQ(choice.key(), QStringLiteral("1220"));
    choice.stepForward();
    EXPECT_EQ(choice.month(), 1);
    EXPECT_EQ(choice.year(), 2026);
    for (int i = 0; i < 12; ++i)
        choice.stepForward();
    EXPECT_EQ(choice.month(), 1);
    EXPECT_EQ(choice.chosenDay(), 20);
}

TEST(BirthdayChoice, ADayCarriedIntoAMonthWithoutItCannotBeSaved)
{
    BirthdayChoice choice(QDate(2026, 3, 31), MonthLanguage::English);
    choice.stepForward();
    EXPECT_EQ(choice.key(), QStringLiteral("431"));
    EXPECT_FALSE(choice.canSave());
    choice.select(30);
    EXPECT_TRUE(choice.canSave());
    EXPECT_EQ(choice.key(), QStringLiteral("430"));

    // 29 carried into the February of a year without it is still a birthday.
    BirthdayChoice leapling(QDate(2026, 3, 29), MonthLanguage::English);
    leapling.stepBack();
    EXPECT_TRUE(leapling.canSave());
    EXPECT_EQ(leapling.key(), QStringLiteral("229"));
}

TEST(BirthdayChoice, SelectingAndClearingTheHighlight)
{
    BirthdayChoice choice(QDate(2026, 2, 10), MonthLanguage::English);
    choice.select(3);
    choice.select(12);
    EXPECT_EQ(choice.highlightedDay(), 12);
    choice.clearHighlight();
    EXPECT_EQ(choice.highlightedDay(), 0);
    EXPECT_EQ(choice.chosenDay(), 12);
    // A day the month shown does not have cannot be clicked.
    choice.select(29);
    EXPECT_EQ(choice.chosenDay(), 12);
}

} // namespace
} // namespace quillon::test
