// The order screen and the menu editor on a Thursday, with a menu of real meals.
#include "docshots/Shots.h"
#include "support/hotlunch_fixture.h"

namespace quillon::test {
namespace {

// Saves a menu to disk, then brings the order screen and the menu editor into a chosen state by
// calling their click handlers, and pictures each. SetUp runs before each test, so both windows
// start from the same saved lists. A test fetches its window, clicks, and calls Shoot last, so
// that the picture shows what the clicks led to.
class HotLunchShots : public Shots<HotLunchFixture> {
protected:
    void SetUp() override
    {
        SaveListFile(kMealsFile, {"Pancakes and sausage", "Chicken noodle soup", "Tacos, rice and beans",
                                  "Cheese pizza", "Fish sticks", "Waffles", "Grilled cheese", "Spaghetti",
                                  "Turkey wrap, apple slices", "Pepperoni pizza", "Mac and cheese",
                                  "Hamburger", "Chicken nuggets", "Lasagna", "Bean burrito", "French toast",
                                  "Hot dog", "Chili with cornbread", "Veggie stir fry", "Cheese quesadilla",
                                  "Milk", "Chocolate milk", "Apple juice", "Cookie"});
        // Prices go with meals by position, 24 of each: Milk is the 21st meal and $0.50 the 21st
        // price. A meal added above needs its price at the same place here.
        SaveListFile(kPricesFile, {"$3.00", "$3.25", "$3.50", "$3.00", "$3.25", "$3.00", "$2.75", "$3.50",
                                   "$3.25", "$3.00", "$3.00", "$3.50", "$3.25", "$3.75", "$3.00", "$3.00",
                                   "$2.75", "$3.50", "$3.25", "$3.00", "$0.50", "$0.75", "$1.00", "$0.50"});
    }
};

TEST_F(HotLunchShots, OrderScreenOnThursday)
{
    HotLunchOrders& order = forms::the<HotLunchOrders>();
    for (int click = 0; click < 7; ++click)
        order.MealButton1.onClick();
    for (int click = 0; click < 4; ++click)
        order.Picture2.onClick();
    order.EveryDayItemButton1[0].onClick();
    order.EveryDayItemButton1[1].onClick();
    Shoot(order, QStringLiteral("hotlunch-order.png"));
}

TEST_F(HotLunchShots, MenuEditorEditingThursday)
{
    HotLunchMenuEditor& editor = forms::the<HotLunchMenuEditor>();
    editor.ShowOption2[3].onClick();
    editor.MealOptionLBL[3].onClick();
    Shoot(editor, QStringLiteral("hotlunch-editor.png"));
}

} // namespace
} // namespace quillon::test
