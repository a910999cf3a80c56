// The hot-lunch order screen: today's options of the stored week, the everyday items, order
// counts of both options and the items, the week switch, Reset, Exit and the dock's button.
#include "app/DockBar.h"
#include "support/hotlunch_fixture.h"

namespace quillon::test {
namespace {

// Drives the order screen through the click handlers of its controls and checks captions, counter
// pictures, sounds and the stored week. A test first prepares the clock and files, then opens the
// screen, because the menu and week are taken in at opening and later file changes go unseen. The
// clicks change the counts in the screen's orders member, and the counter shows the bitmap named
// after the count. Meals come from slots 0 to 19 by week and weekday, the everyday items from
// slots 20 to 23.
const QString kNumbers = QStringLiteral("\\ResourceFiles\\HotLunch\\MealNumbers\\");

class HotLunchOrderScreen : public HotLunchFixture {
protected:
    // Once Exit has closed the screen and events have settled, the next call yields a new one with
    // zero counts. Set up files and date before calling this.
    HotLunchOrders& open() { return forms::the<HotLunchOrders>(); }
};

TEST_F(HotLunchOrderScreen, OpensOnTodaysOptionsOfTheStoredWeek)
{
    // The fixture's day is weekday 5, a Thursday, so option 1 is slot 5 - 2 = 3 in week 1 and 10 +
    // 3 = 13 in week 2. Option 2 is five slots on, at 8 or 18.
    const struct {
        const char* week;
        int option1;
        bool week1PictureShown;
    } cases[] = {{"1", 3, true}, {"2", 13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        writeWeek(c.week);
        HotLunchOrders& order = open();

        EXPECT_EQ(order.caption(), QStringLiteral("Hot Lunch Buyers"));
        EXPECT_EQ(order.WeekDaylbl.text(), QStringLiteral("5"));
        EXPECT_EQ(order.MealNameLBL.caption(), mealOf(c.option1));
        EXPECT_EQ(order.MealPriceLBL.caption(), priceOf(c.option1));
        EXPECT_EQ(order.MealNameLBL2.caption(), mealOf(c.option1 + 5));
        EXPECT_EQ(order.MealPriceLBL2.caption(), priceOf(c.option1 + 5));
        for (int i = 0; i < kEverydayItems; ++i) {
            EXPECT_EQ(order.EverdayItemNameLBL[i].caption(), mealOf(20 + i));
            EXPECT_EQ(order.EverdayItemPriceLBL[i].caption(), priceOf(20 + i));
        }
        // The week-2 picture lies on top: seen unless week 1 hid it.
        EXPECT_EQ(order.Week1Selected.visible(), true);
        EXPECT_EQ(order.Week2Selected.visible(), !c.week1PictureShown);
        EXPECT_EQ(order.MealCounter1.picture().path, kNumbers + QStringLiteral("0.bmp"));
        EXPECT_TRUE(failures.empty());
        expectPaints(order);
        // The next case stores another week, which is picked up only by a newly opened screen, so
        // this one has to go first.
        order.Close();
        settle();
    }
}

TEST_F(HotLunchOrderScreen, TheWeekPictureSwitchesTheWeekAndStoresIt)
{
    writeWeek(QStringLiteral("2"));
    HotLunchOrders& order = open();

    // Clicking the picture of the current week moves to the other week: from week 2 to week 1
    // here, and back again below. The file is checked after each click because the switch stores
    // the week at once, not just on Exit.
    order.Week2Selected.onClick();

    EXPECT_EQ(order.orders.WeekNum, QStringLiteral("1"));
    EXPECT_EQ(fileLines(kWeekFile), QStringList{QStringLiteral("1")});
    EXPECT_EQ(order.MealNameLBL.caption(), mealOf(3));
    EXPECT_FALSE(order.Week2Selected.visible());
    EXPECT_TRUE(order.Week1Selected.visible());

    order.Week1Selected.onClick();

    EXPECT_EQ(fileLines(kWeekFile), QStringList{QStringLiteral("2")});
    // Week 2, option 2, Thursday: 10 + 5 + 3 = 18.
    EXPECT_EQ(order.MealNameLBL2.caption(), mealOf(18));
    EXPECT_EQ(order.MealPriceLBL2.caption(), priceOf(18));
}

TEST_F(HotLunchOrderScreen, OnTheWeekendNoMealIsOfferedButTheWeekStillSwitches)
{
    // Saturday is weekday 7, which has no meal slot, so both options show the placeholders. The
    // everyday items don't depend on the day and keep their texts.
    setNow(QDateTime(kSaturday, QTime(10, 0)));
    HotLunchOrders& order = open();
    order.Week1Selected.onClick();

    EXPECT_EQ(order.MealNameLBL.caption(), kNoMeal);
    EXPECT_EQ(order.MealPriceLBL2.caption(), kNoPrice);
    EXPECT_EQ(order.EverdayItemNameLBL[0].caption(), mealOf(20));
    EXPECT_EQ(fileLines(kWeekFile), QStringList{QStringLiteral("2")});
}

TEST_F(HotLunchOrderScreen, EveryItemCountsUpToTenAndDownToNone)
{
    HotLunchOrders& order = open();
    // Option 2 appears twice, through different controls. That works because each round ends with
    // its count back at zero, where the next round has to start.
    const struct {
        const char* what;
        forms::Control* add;
        forms::Control* takeAway;
        int* count;
        forms::Image* counter;
    } items[] = {
        {"option 1 by its name", &order.MealNameLBL, &order.MealTakeAwayButton, &order.orders.MealCounterTXT,
         &order.MealCounter1},
        {"option 2 by its card", &order.Picture2, &order.MealTakeAwayButton2, &order.orders.MealCounterTXT2,
         &order.MealCounter2},
        {"option 2 by its price", &order.MealPriceLBL2, &order.MealTakeAwayButton2, &order.orders.MealCounterTXT2,
         &order.MealCounter2},
        {"item 3 by its price", &order.EverdayItemPriceLBL[2], &order.EverydayItemTakeAway[2],
         &order.orders.EverdayItemCounterTXT[2], &order.EverydayItemCounter[2]},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.what);
        // The sounds of the previous round are dropped so that the size below counts this round's
        // clicks alone.
        played.clear();
        // Ten clicks are counted and the eleventh is refused, leaving the count at 10 with ten
        // sounds played.
        for (int click = 0; click < 11; ++click)
            item.add->onClick();
        EXPECT_EQ(*item.count, 10);
        EXPECT_EQ(item.counter->picture().path, kNumbers + QStringLiteral("10.bmp"));
        EXPECT_EQ(played.size(), 10u) << "the eleventh order plays nothing";
        EXPECT_EQ(played.back().relative, QStringLiteral("\\chaching.WAV"));

        item.takeAway->onClick();
        EXPECT_EQ(*item.count, 9);
        EXPECT_EQ(played.back().relative, QStringLiteral("\\Takeaway.WAV"));

        played.clear();
        // The count stands at 9 here, so nine of the ten clicks take one away with a sound and the
        // last finds nothing left.
        for (int click = 0; click < 10; ++click)
            item.takeAway->onClick();
        EXPECT_EQ(*item.count, 0);
        EXPECT_EQ(item.counter->picture().path, kNumbers + QStringLiteral("0.bmp"));
        EXPECT_EQ(played.size(), 9u) << "taking away from none plays nothing";
    }
}

TEST_F(HotLunchOrderScreen, ResetZeroesEveryCountAndKeepsTheWeek)
{
    writeWeek(QStringLiteral("2"));
    HotLunchOrders& order = open();
    // The counts are raised through a button, a card and a label, covering both options and two of
    // the items, so Reset has something to clear in each group.
    order.MealButton1.onClick();
    order.Picture2.onClick();
    order.EveryDayItemButton1[0].onClick();
    order.EverdayItemNameLBL[3].onClick();
    // The sounds of the orders above are dropped, so an empty list afterwards means that Reset
    // itself is silent.
    played.clear();

    order.ResetButton.onClick();

    for (int count : {order.orders.MealCounterTXT, order.orders.MealCounterTXT2, order.orders.EverdayItemCounterTXT[0],
                      order.orders.EverdayItemCounterTXT[3]})
        EXPECT_EQ(count, 0);
    for (forms::Image* counter : {&order.MealCounter1, &order.MealCounter2, &order.EverydayItemCounter[3]})
        EXPECT_EQ(counter->picture().path, kNumbers + QStringLiteral("0.bmp"));
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(order.orders.WeekNum, QStringLiteral("2"));
}

TEST_F(HotLunchOrderScreen, ExitStoresTheWeekAndForgetsTheCounts)
{
    HotLunchOrders& order = open();
    order.MealButton1.onClick();
    // Setting the member directly bypasses the file, so finding "2" there afterwards shows that
    // Exit writes the week.
    order.orders.WeekNum = QStringLiteral("2"); // as a switch the file did not see
    order.ExitButton.onClick();
    settle();

    EXPECT_EQ(fileLines(kWeekFile), QStringList{QStringLiteral("2")});
    EXPECT_EQ(forms::find<HotLunchOrders>(), nullptr);
    EXPECT_EQ(open().orders.MealCounterTXT, 0);
}

TEST_F(HotLunchOrderScreen, LongNamesShrinkAndShortOnesGrowBack)
{
    // The text has 21 characters, one past the limit of 20 and well past the limit of 12, so meal
    // and item names both drop to 14 points.
    SaveListFile(kMealsFile, QStringList(kMenuSlots, QStringLiteral("Twenty-one characters")));
    HotLunchOrders& order = open();
    EXPECT_EQ(order.MealNameLBL.font().pointSizeF(), forms::DesignFont("Arial", 14, true).pointSizeF());
    EXPECT_EQ(order.EverdayItemNameLBL[1].font().pointSizeF(), forms::DesignFont("Arial", 14, true).pointSizeF());

    // Slot 13 is option 1 on Thursday of week 2, the meal shown after the click below. The file
    // still holds the long name, so the switch must draw from these labels and set the font size
    // anew.
    order.MealDescriptionLBL[13].setText(QStringLiteral("Short"));
    order.Week1Selected.onClick();

    EXPECT_EQ(order.MealNameLBL.font().pointSizeF(), forms::DesignFont("Arial", 18, true).pointSizeF());
}

// A meal of 60 characters and a long item fit their cards above their prices, and the editor's
// day columns.
TEST_F(HotLunchOrderScreen, LongMealsAndItemsFitTheirBoxesAboveThePrices)
{
    QStringList meals(kMenuSlots, QStringLiteral("Macaroni and cheese with garden salad, apple slices and milk"));
    for (int i = 0; i < kEverydayItems; ++i)
        meals[kFirstEverydaySlot + i] = QStringLiteral("Chocolate milk carton (large)");
    SaveListFile(kMealsFile, meals);
    HotLunchOrders& order = open();

    const struct {
        forms::Label& name;
        forms::Label& price;
    } cards[] = {
        {order.MealNameLBL, order.MealPriceLBL},
        {order.MealNameLBL2, order.MealPriceLBL2},
        {order.EverdayItemNameLBL[0], order.EverdayItemPriceLBL[0]},
        {order.EverdayItemNameLBL[1], order.EverdayItemPriceLBL[1]},
        {order.EverdayItemNameLBL[2], order.EverdayItemPriceLBL[2]},
        {order.EverdayItemNameLBL[3], order.EverdayItemPriceLBL[3]},
    };
    for (const auto& card : cards) {
        EXPECT_TRUE(ShowsWhole(card.name));
        // The bottom edge of the name may touch the price but not run into it.
        EXPECT_LE(card.name.top() + card.name.height(), card.price.top()) << card.name.name().toStdString();
    }
    // A name must also end before the counter picture to its right begins.
    for (int i = 0; i < kEverydayItems; ++i)
        EXPECT_LE(order.EverdayItemNameLBL[i].width(), order.EverydayItemCounter[i].left());

    order.EditMenuButton.onClick();
    // The editor is looked up, not made, here, so it is the one that the click opened.
    HotLunchMenuEditor& editor = *forms::find<HotLunchMenuEditor>();
    for (const forms::Label& column : editor.MealOptionLBL)
        EXPECT_TRUE(ShowsWhole(column));
}

TEST_F(HotLunchOrderScreen, TheDockButtonShowsTheScreenAndKeepsAHiddenOnesCounts)
{
    DockBar& dock = forms::the<DockBar>();
    dock.HotLunchBuyerButton.onClick();
    HotLunchOrders* order = forms::find<HotLunchOrders>();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->visible());
    order->MealButton1.onClick();
    order->Hide();
    // The file changes while the screen is only hidden. The old meal name below shows that the
    // button brings back the same screen, with its count of 1, without loading the menu again.
    SaveListFile(kMealsFile, QStringList(kMenuSlots, QStringLiteral("Changed")));

    dock.HotLunchBuyerButton.onClick();

    EXPECT_TRUE(order->visible());
    EXPECT_EQ(order->orders.MealCounterTXT, 1);
    EXPECT_EQ(order->MealNameLBL.caption(), mealOf(3)) << "nothing is read again";
}

TEST_F(HotLunchOrderScreen, AMissingMenuFileIsReported)
{
    // The file is removed before opening, since that is when it is read. The failure doesn't
    // escape from open(); it arrives once in the list of reported failures.
    removeFile(kPricesFile);
    open();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].failure.file().contains(QStringLiteral("Prices1.txt")));
}

} // namespace
} // namespace quillon::test
