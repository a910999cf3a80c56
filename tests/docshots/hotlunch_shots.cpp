// Pictures of the order screen and the menu editor on a Thursday, for the docs. They run only
// when QUILLON_SCREENSHOTS names a folder.
#include "hotlunch_fixture.h"

namespace quillon::test {
namespace {

class HotLunchScreenshots : public HotLunchFixture {
protected:
    void SetUp() override
    {
        if (ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
        SaveListFile(kMealsFile, {"Pancakes and sausage", "Chicken noodle soup", "Tacos, rice and beans",
                                  "Cheese pizza", "Fish sticks", "Waffles", "Grilled cheese", "Spaghetti",
                                  "Turkey wrap, apple slices", "Pepperoni pizza", "Mac and cheese",
                                  "Hamburger", "Chicken nuggets", "Lasagna", "Bean burrito", "French toast",
                                  "Hot dog", "Chili with cornbread", "Veggie stir fry", "Cheese quesadilla",
                                  "Milk", "Chocolate milk", "Apple juice", "Cookie"});
        SaveListFile(kPricesFile, {"$3.00", "$3.25", "$3.50", "$3.00", "$3.25", "$3.00", "$2.75", "$3.50",
                                   "$3.25", "$3.00", "$3.00", "$3.50", "$3.25", "$3.75", "$3.00", "$3.00",
                                   "$2.75", "$3.50", "$3.25", "$3.00", "$0.50", "$0.75", "$1.00", "$0.50"});
    }
};

TEST_F(HotLunchScreenshots, OrderScreenOnThursday)
{
    HotLunchOrder& order = forms::the<HotLunchOrder>();
    for (int click = 0; click < 7; ++click)
        order.MealButton1.onClick();
    for (int click = 0; click < 4; ++click)
        order.Picture2.onClick();
    order.EveryDayItemButton1[0].onClick();
    order.EveryDayItemButton1[1].onClick();
    SaveScreenshot(order, QStringLiteral("hotlunch-order.png"));
}

TEST_F(HotLunchScreenshots, MenuEditorEditingThursday)
{
    EditHotLunchMenu& editor = forms::the<EditHotLunchMenu>();
    editor.ShowOption2[3].onClick();
    editor.MealOptionLBL[3].onClick();
    SaveScreenshot(editor, QStringLiteral("hotlunch-editor.png"));
}

TEST_F(HotLunchScreenshots, MenuEditorColumns)
{
    EditHotLunchMenu& editor = forms::the<EditHotLunchMenu>();
    SaveScreenshot(editor, QStringLiteral("hotlunch-editor-week.png"));
}

} // namespace
} // namespace quillon::test
