// The day's hot-lunch orders without their screen: counts between none and ten, Reset, and
// the menu week read from and written to its file.
#include "common/Failure.h"
#include "hotlunch/LunchOrders.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

// Tests the order counts and the stored week directly on LunchOrders, with no window. AddOrder and
// TakeOrderAway work on whichever count they are handed, and return whether it changed. The week
// is a text that LoadWeekNumber and SaveWeekNumber move between the object and its file; it starts
// as "1" and keeps that value when the file yields nothing.
TEST(LunchOrderCounts, StayBetweenNoneAndTen)
{
    // At either bound the step returns false and leaves the count alone: 10 stays 10 on adding, 0
    // stays 0 on taking away.
    const struct {
        int before;
        bool (*step)(int&);
        int after;
        bool changed;
    } cases[] = {
        {0, LunchOrders::AddOrder, 1, true},         {9, LunchOrders::AddOrder, 10, true},
        {10, LunchOrders::AddOrder, 10, false},      {10, LunchOrders::TakeOrderAway, 9, true},
        {1, LunchOrders::TakeOrderAway, 0, true},    {0, LunchOrders::TakeOrderAway, 0, false},
    };
    for (const auto& c : cases) {
        int count = c.before;
        EXPECT_EQ(c.step(count), c.changed) << c.before;
        EXPECT_EQ(count, c.after) << c.before;
    }
}

TEST(LunchOrderCounts, ResetClearsEveryCountAndKeepsTheWeek)
{
    LunchOrders orders;
    orders.WeekNum = QStringLiteral("2");
    LunchOrders::AddOrder(orders.MealCounterTXT);
    LunchOrders::AddOrder(orders.MealCounterTXT2);
    for (int& item : orders.EverdayItemCounterTXT)
        LunchOrders::AddOrder(item);
    // The last item is raised a second time, so a reset that merely took one off each count would
    // be caught.
    LunchOrders::AddOrder(orders.EverdayItemCounterTXT[3]);
    EXPECT_EQ(orders.EverdayItemCounterTXT[3], 2);

    orders.ResetCounts();

    EXPECT_EQ(orders.MealCounterTXT, 0);
    EXPECT_EQ(orders.MealCounterTXT2, 0);
    for (int item : orders.EverdayItemCounterTXT)
        EXPECT_EQ(item, 0);
    EXPECT_EQ(orders.WeekNum, QStringLiteral("2"));
}

// GoogleTest wants one fixture class per suite, so the tests that need files have a suite apart
// from the plain count tests.
class LunchOrderWeek : public ProgramFixture {};

TEST_F(LunchOrderWeek, TheLastItemOfTheFileIsTheWeekAndAnEmptyFileLeavesIt)
{
    // With two lines the last one wins, an empty file leaves the initial "1", and "3" is taken
    // over as it stands, with no range check.
    const struct {
        const char* bytes;
        const char* week;
    } cases[] = {
        {"2\r\n", "2"}, {"1\r\n2\r\n", "2"}, {"", "1"}, {"3\r\n", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeBytes(kWeekFile, c.bytes);
        LunchOrders orders;
        orders.LoadWeekNumber();
        EXPECT_EQ(orders.WeekNum, QString::fromLatin1(c.week));
    }
}

TEST_F(LunchOrderWeek, TheWeekIsSavedAsItsOneLineWhateverItHolds)
{
    for (const char* week : {"1", "2", "3"}) {
        LunchOrders orders;
        orders.WeekNum = QString::fromLatin1(week);
        orders.SaveWeekNumber();
        EXPECT_EQ(bytesOf(kWeekFile), QByteArray(week) + "\r\n");

        // A second object starts at "1" again, so "2" and "3" can only have come from the file.
        LunchOrders read;
        read.LoadWeekNumber();
        EXPECT_EQ(read.WeekNum, orders.WeekNum);
    }
}

TEST_F(LunchOrderWeek, AMissingWeekFileFailsTheRead)
{
    removeFile(kWeekFile);
    LunchOrders orders;
    EXPECT_THROW(orders.LoadWeekNumber(), Failure);
    // The failed read leaves the initial week in place.
    EXPECT_EQ(orders.WeekNum, QStringLiteral("1"));
}

} // namespace
} // namespace quillon::test
