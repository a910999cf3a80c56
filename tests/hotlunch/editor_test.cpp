// The hot-lunch menu editor: opening on week 1, editing every day's two options of both
// weeks, the panel that follows the week and option it names, the hand-over to the order
// screen, the everyday items, Erase all, and leaving.
#include "common/SaveBatch.h"
#include "support/hotlunch_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextEdit>

namespace quillon::test {
namespace {

// Drives the menu editor together with the order screen it is opened from, and checks the windows
// and the two list files against each other. Meals and prices sit in numbered slots: ten for week
// 1, ten for week 2, five days of option 1 before five of option 2, and the everyday items from 20
// on. Typing touches the panel alone, Save Meal puts it in the editor's table and hands the meal
// on, and Exit, the close box or Erase all writes the files. Tests therefore open the editor
// through openEditor() first, and read the files after leaving or erasing.
class HotLunchEditor : public HotLunchFixture {
protected:
    // The order screen opened from the dock, then the editor from its Edit Menu button.
    HotLunchMenuEditor& openEditor()
    {
        HotLunchOrders& order = forms::the<HotLunchOrders>();
        order.Show();
        order.EditMenuButton.onClick();
        // Dereferenced unchecked: the Edit Menu click must have made the editor.
        return *forms::find<HotLunchMenuEditor>();
    }
    // Finds without making, so it may be used only while the order screen exists, as it does after
    // openEditor().
    HotLunchOrders& order() { return *forms::find<HotLunchOrders>(); }

    // Opens the day's option of the selected week in the panel, as the teacher clicks it.
    void openDay(HotLunchMenuEditor& editor, int day, int option)
    {
        // The switch shown on a column leads to the other option, so it is clicked only when the
        // column is not yet on the one wanted.
        if (editor.shownOption(day) != option)
            (option == 1 ? editor.ShowOption1 : editor.ShowOption2)[day].onClick();
        editor.MealOptionLBL[day].onClick();
    }

    // Fills the panel's two boxes and no more; SaveMealButton must follow for the slot to take the
    // texts.
    void type(HotLunchMenuEditor& editor, const QString& meal, const QString& price)
    {
        editor.MealOptionSelectTXT.setText(meal);
        editor.MealPriceTXT.setText(price);
    }

    // The comma, ampersand and quotes are there to upset a careless file format, and the three
    // numbers make each text different, so a meal saved in the wrong slot shows.
    static QString typedMeal(int week, int day, int option)
    {
        return QStringLiteral("Pizza, milk & \"Big\" slice %1-%2-%3").arg(week).arg(day).arg(option);
    }
    static QString typedPrice(int slot) { return QStringLiteral("$2.%1, or \"2 for 4\"").arg(slot); }
};

TEST_F(HotLunchEditor, EveryDayAndOptionOfBothWeeksIsEditedSavedAndReadBack)
{
    HotLunchMenuEditor& editor = openEditor();
    for (int week = 1; week <= 2; ++week) {
        (week == 1 ? editor.WeekOptions1OFF : editor.WeekOptions2OFF).onClick();
        for (int day = 0; day < kSchoolDays; ++day) {
            for (int option = 1; option <= 2; ++option) {
                openDay(editor, day, option);
                // Week 2, option 1, day 3 is slot 13, for example, so its price reads $2.13 and
                // the rest.
                type(editor, typedMeal(week, day, option), typedPrice(MenuSlot(week, option, day)));
                editor.SaveMealButton.onClick();
                editor.ImDoneButton.onClick();
            }
        }
    }
    editor.ExitButton.onClick();
    settle();

    QStringList meals = fileLines(kMealsFile), prices = fileLines(kPricesFile);
    // The files hold all slots, the everyday items too, not just the twenty edited here. The sizes
    // are settled first because the loops below index the lists.
    ASSERT_EQ(meals.size(), kMenuSlots);
    ASSERT_EQ(prices.size(), kMenuSlots);
    for (int week = 1; week <= 2; ++week) {
        for (int day = 0; day < kSchoolDays; ++day) {
            for (int option = 1; option <= 2; ++option) {
                const int slot = MenuSlot(week, option, day);
                EXPECT_EQ(meals[slot], typedMeal(week, day, option)) << "slot " << slot;
                EXPECT_EQ(prices[slot], typedPrice(slot)) << "slot " << slot;
            }
        }
    }
    // Slot 20 is the first everyday item, just past the edited ones, and must come through
    // untouched.
    EXPECT_EQ(meals[20], mealOf(20));

    // Both windows read the menu back whole.
    EXPECT_TRUE(order().visible());
    EXPECT_EQ(order().MealNameLBL2.caption(), typedMeal(1, 3, 2));
    // Week 1, option 2, day 3 is slot 5 + 3 = 8.
    EXPECT_EQ(order().MealPriceLBL2.caption(), typedPrice(8));
    HotLunchMenuEditor& again = openEditor();
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(again.MealDescriptionLBL[slot].text(), meals[slot]);
        EXPECT_EQ(again.PricesLBL[slot].text(), prices[slot]);
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(HotLunchEditor, OpensOnWeekOneOptionOneWhateverTheOrderScreensWeek)
{
    // Written before the screens open, so the order screen starts from week 2 and the editor has
    // something to differ from.
    writeWeek(QStringLiteral("2"));
    HotLunchMenuEditor& editor = openEditor();

    EXPECT_EQ(editor.caption(), QStringLiteral("Edit Hot Lunch Menu Options"));
    // Hidden, but still there: the editor hands its meals to it.
    EXPECT_FALSE(order().visible());
    EXPECT_EQ(editor.selectedWeek(), 1);
    EXPECT_FALSE(editor.MealOptionEditBack.visible());
    for (int day = 0; day < kSchoolDays; ++day) {
        EXPECT_EQ(editor.shownOption(day), 1);
        // The switch to the other option is the one shown, and the one to the option in view is
        // hidden.
        EXPECT_TRUE(editor.ShowOption2[day].visible());
        EXPECT_FALSE(editor.ShowOption1[day].visible());
        EXPECT_EQ(editor.MealOptionLBL[day].caption(), mealOf(day));
    }
}

TEST_F(HotLunchEditor, ThePanelAlwaysEditsTheSlotItNames)
{
    HotLunchMenuEditor& editor = openEditor();
    // Wednesday is day 2, so its option 2 in week 1 is slot 5 + 2 = 7.
    openDay(editor, 2, 2);
    EXPECT_EQ(editor.WeekDayLBL.caption(), QStringLiteral("Wednesday"));
    EXPECT_EQ(editor.OptionNumberLBL.caption(), QStringLiteral("Option 2"));
    EXPECT_EQ(editor.MealOptionSelectTXT.text(), mealOf(7));

    // A week switch keeps the day and option and loads the other week's texts.
    editor.WeekOptions2OFF.onClick();
    EXPECT_EQ(editor.WeekNumberLBL.caption(), QStringLiteral("Week 2"));
    // The same day and option ten slots on, 17. The column of day 0 is still on option 1 and so
    // shows slot 10.
    EXPECT_EQ(editor.MealOptionSelectTXT.text(), mealOf(17));
    EXPECT_EQ(editor.MealPriceTXT.text(), priceOf(17));
    EXPECT_EQ(editor.MealOptionLBL[0].caption(), mealOf(10));

    type(editor, QStringLiteral("Fish, chips"), QStringLiteral("$3"));
    editor.SaveMealButton.onClick();
    EXPECT_EQ(editor.MealDescriptionLBL[17].text(), QStringLiteral("Fish, chips"));
    EXPECT_EQ(editor.PricesLBL[17].text(), QStringLiteral("$3"));
    // Slot 7, which the panel held before the week was switched, must not have taken the text.
    EXPECT_EQ(editor.MealDescriptionLBL[7].text(), mealOf(7));
    EXPECT_EQ(editor.MealOptionLBL[2].caption(), QStringLiteral("Fish, chips $3"));

    // Reopening the saved day gives the meal alone and its own price.
    editor.ImDoneButton.onClick();
    // Going by way of another day makes the panel load Wednesday afresh instead of showing what
    // was left in its boxes.
    openDay(editor, 0, 1);
    openDay(editor, 2, 2);
    // The column reads "Fish, chips $3" by now, so a panel filled from the caption would carry the
    // price into the meal.
    EXPECT_EQ(editor.MealOptionSelectTXT.text(), QStringLiteral("Fish, chips"));
    EXPECT_EQ(editor.MealPriceTXT.text(), QStringLiteral("$3"));

    // The switch image moves the edit to the other option of the same week.
    editor.ShowOption1[2].onClick();
    EXPECT_EQ(editor.OptionNumberLBL.caption(), QStringLiteral("Option 1"));
    // Still week 2, now option 1: slot 10 + 2 = 12.
    EXPECT_EQ(editor.MealOptionSelectTXT.text(), mealOf(12));

    // Clicking the selected week 1 shows meals with prices; the panel keeps its own day.
    editor.WeekOptions1OFF.onClick();
    openDay(editor, 1, 1);
    editor.WeekOptions1ON.onClick();
    // The price is added to the columns' captions while the panel, on day 1, keeps the plain meal
    // of slot 1.
    EXPECT_EQ(editor.MealOptionLBL[4].caption(), mealOf(4) + QStringLiteral(" ") + priceOf(4));
    EXPECT_EQ(editor.MealOptionSelectTXT.text(), mealOf(1));
    // Saving with nothing typed must give slot 1 back as it was, with no price run into the meal.
    editor.SaveMealButton.onClick();
    EXPECT_EQ(editor.MealDescriptionLBL[1].text(), mealOf(1));
    EXPECT_EQ(editor.PricesLBL[1].text(), priceOf(1));
}

TEST_F(HotLunchEditor, OpeningADayMovesItsColumnToTheMiddleAndDoneBringsAllBack)
{
    HotLunchMenuEditor& editor = openEditor();
    openDay(editor, 4, 1);

    EXPECT_TRUE(editor.MealOptionEditBack.visible());
    EXPECT_EQ(editor.MealOptionEditBack.top(), 5210);
    // 4680 is the home of the middle column, day 2; the opened column comes from 9240, and the
    // others are hidden to make room.
    EXPECT_EQ(editor.WeekChoice[4].left(), 4680);
    for (int day = 0; day < 4; ++day)
        EXPECT_FALSE(editor.WeekChoice[day].visible());

    editor.ImDoneButton.onClick();

    EXPECT_FALSE(editor.MealOptionEditBack.visible());
    // The homes lie 2280 apart, from 120 on.
    const int homes[] = {120, 2400, 4680, 6960, 9240};
    for (int day = 0; day < kSchoolDays; ++day) {
        EXPECT_TRUE(editor.WeekChoice[day].visible());
        EXPECT_EQ(editor.WeekChoice[day].left(), homes[day]);
    }
}

// The keyboard is always in a box the teacher can see: not in the everyday items below the
// window's foot as it opens, nor in a panel a click has hidden.
TEST_F(HotLunchEditor, TheKeyboardStaysInABoxThatCanBeSeen)
{
    HotLunchMenuEditor& editor = openEditor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.widget()));
    const auto focusSeen = [&] {
        const QWidget* focused = QApplication::focusWidget();
        // No focus at all is fine here, as typing then reaches no hidden box.
        if (!focused)
            return testing::AssertionSuccess() << "nothing has the keyboard";
        // Qt calls a widget visible even when it lies below the window's foot, so its place is
        // worked out in the window's own coordinates and must fit inside whole.
        const QRect place(focused->mapTo(editor.widget(), QPoint(0, 0)), focused->size());
        if (focused->isVisible() && editor.widget()->rect().contains(place))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << focused->objectName().toStdString() << " has the keyboard";
    };
    EXPECT_TRUE(focusSeen());
    Click(editor.MealOptionLBL[0]);
    EXPECT_TRUE(focusSeen());
    if (QWidget* focused = QApplication::focusWidget())
        QTest::keyClicks(focused, QStringLiteral("x"));
    EXPECT_TRUE(focusSeen());
    // The meal panel is still open and may hold the keyboard, so this click tries the change from
    // one panel to the other.
    Click(editor.EditEverydayItems);
    EXPECT_TRUE(focusSeen());
    Click(editor.DoneEditEveryday);
    EXPECT_TRUE(focusSeen());
}

// Tab leaves the meal box for the price, as it leaves a one-line box, and Shift+Tab comes back:
// neither types a tab into the meal, which is saved as typed.
TEST_F(HotLunchEditor, TabMovesFromTheMealToThePriceAndTypesNothing)
{
    HotLunchMenuEditor& editor = openEditor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.widget()));
    openDay(editor, 0, 1);
    QWidget* meal = editor.MealOptionSelectTXT.widget();
    QWidget* price = editor.MealPriceTXT.widget();
    // A QTextEdit takes the mouse on its viewport while the focus belongs to the edit itself,
    // hence the click on one and the check on the other.
    QWidget* page = qobject_cast<QTextEdit*>(meal)->viewport();
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, page->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), meal);
    // The click leaves the caret wherever the middle of the box falls; Ctrl+End takes it to the
    // end, so that T1 is added after the whole meal.
    QTest::keyClick(meal, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(meal, QStringLiteral(" T1"));
    QTest::keyClick(meal, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), price);
    QTest::keyClick(price, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), meal);
    QTest::keyClick(meal, Qt::Key_Backtab, Qt::ShiftModifier);
    // Where the focus goes from here is left open; it must just not stay in the meal box.
    EXPECT_NE(QApplication::focusWidget(), meal);
    EXPECT_EQ(editor.MealOptionSelectTXT.text(), mealOf(0) + QStringLiteral(" T1"));

    editor.SaveMealButton.onClick();
    editor.ExitButton.onClick();
    settle();
    // value() gives an empty text for a line that is not there, so a short file fails the check
    // and does not end the program.
    EXPECT_EQ(fileLines(kMealsFile).value(MenuSlot(1, 1, 0)), mealOf(0) + QStringLiteral(" T1"));
}

TEST_F(HotLunchEditor, ALineBreakTypedIntoAMealIsStoredAsABlank)
{
    HotLunchMenuEditor& editor = openEditor();
    openDay(editor, 3, 1);
    // A slot is one line of the file, so a break kept inside a meal would push the later slots
    // down by one. The pair of return and line feed becomes a single blank, and the price keeps
    // its blank at the end, "$2 ".
    type(editor, QStringLiteral("Tacos\r\nwith salsa"), QStringLiteral("$2\r\n"));
    editor.SaveMealButton.onClick();

    EXPECT_EQ(editor.MealDescriptionLBL[3].text(), QStringLiteral("Tacos with salsa"));
    EXPECT_EQ(editor.PricesLBL[3].text(), QStringLiteral("$2 "));
    EXPECT_EQ(order().MealNameLBL.caption(), QStringLiteral("Tacos with salsa"));
}

TEST_F(HotLunchEditor, SaveMealHandsTheMealsButNotThePricesToTheOrderScreen)
{
    // Thursday is day 3, the very slot edited below, so the meal shown for today must change at
    // once. Saturday has no column, and what the order screen shows must stay.
    const struct {
        QDate day;
        bool schoolDay;
    } cases[] = {{kThursday, true}, {kSaturday, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.day.toString()));
        setNow(QDateTime(c.day, QTime(9, 0)));
        HotLunchMenuEditor& editor = openEditor();
        const QString before = order().MealNameLBL.caption();
        openDay(editor, 3, 1);
        type(editor, QStringLiteral("Spaghetti and meatballs, garlic bread"), QStringLiteral("$9"));

        editor.SaveMealButton.onClick();

        EXPECT_EQ(order().MealDescriptionLBL[3].text(), QStringLiteral("Spaghetti and meatballs, garlic bread"));
        // The price stays behind on purpose here: the order screen gets it when the editor is
        // left, as the next test checks.
        EXPECT_EQ(order().PricesLBL[3].text(), priceOf(3));
        if (c.schoolDay) {
            EXPECT_EQ(order().MealNameLBL.caption(), QStringLiteral("Spaghetti and meatballs, garlic bread"));
            EXPECT_EQ(order().MealPriceLBL.caption(), priceOf(3));
            EXPECT_EQ(order().MealNameLBL.font().pointSizeF(), forms::DesignFont("Arial", 14, true).pointSizeF());
        } else {
            EXPECT_EQ(order().MealNameLBL.caption(), before);
        }
        // Both windows go, so that the next round's order screen is made under the new date.
        order().Close();
        editor.Close();
        settle();
    }
}

TEST_F(HotLunchEditor, LeavingByExitOrTheCloseBoxSavesAndBringsTheOrdersBack)
{
    // Program only marks the round that clicks Exit; it is not passed to Close(), which would
    // leave without saving.
    for (forms::CloseReason how : {forms::CloseReason::Program, forms::CloseReason::User}) {
        SCOPED_TRACE(how == forms::CloseReason::User ? "close box" : "Exit");
        HotLunchMenuEditor& editor = openEditor();
        // An order taken beforehand shows whether the return from the editor starts the orders
        // over.
        order().MealButton1.onClick();
        const int count = order().orders.MealCounterTXT;
        openDay(editor, 3, 2);
        type(editor, QStringLiteral("Chili"), QStringLiteral("$4"));
        editor.SaveMealButton.onClick();

        if (how == forms::CloseReason::User)
            editor.Close(forms::CloseReason::User);
        else
            editor.ExitButton.onClick();
        settle();

        EXPECT_EQ(forms::find<HotLunchMenuEditor>(), nullptr);
        EXPECT_EQ(fileLines(kMealsFile)[8], QStringLiteral("Chili"));
        EXPECT_EQ(fileLines(kPricesFile)[8], QStringLiteral("$4"));
        EXPECT_TRUE(order().visible());
        // Now the price has arrived too, which Save Meal alone does not bring about.
        EXPECT_EQ(order().MealPriceLBL2.caption(), QStringLiteral("$4"));
        EXPECT_EQ(order().orders.MealCounterTXT, count);
    }
}

// Stands for the program being killed: not a Failure, so the save does not tidy up.
struct Killed {};

TEST_F(HotLunchEditor, AKillAtAnyMomentOfLeavingOrErasingLeavesOneWholeMenu)
{
    const QStringList oldMeals = fileLines(kMealsFile);
    const QStringList oldPrices = fileLines(kPricesFile);
    // A way of saving, with what slot 8 must hold once it has gone through: the typed meal for
    // Exit, the empty one for Erase all.
    struct Way {
        const char* name;
        std::function<void(HotLunchMenuEditor&)> save;
        QString meal, price; // what slot 8 holds once saved
    };
    const Way ways[] = {
        {"Exit", [](HotLunchMenuEditor& e) { e.ExitButton.onClick(); }, QStringLiteral("Chili"), QStringLiteral("$4")},
        {"Erase all", [](HotLunchMenuEditor& e) { e.EraseAllMenusButton.onClick(); }, kNoMeal, kNoPrice},
    };
    // Between the two files' replacements above all: a meal must never sit beside another menu's price.
    const std::pair<SaveStep, int> moments[] = {{SaveStep::FileWritten, 1}, {SaveStep::FileWritten, 2},
                                                {SaveStep::FileReplaced, 1}, {SaveStep::FileReplaced, 2}};
    for (const Way& way : ways) {
        for (const auto& [step, occurrence] : moments) {
            SCOPED_TRACE(std::string(way.name) + ", step " + std::to_string(static_cast<int>(step)) + " #"
                         + std::to_string(occurrence));
            // Puts the old menu back before the hook is set, as an earlier round may have left a
            // new one in the files.
            SaveListFile(kMealsFile, oldMeals);
            SaveListFile(kPricesFile, oldPrices);
            HotLunchMenuEditor& editor = openEditor();
            openDay(editor, 3, 2);
            type(editor, QStringLiteral("Chili"), QStringLiteral("$4"));
            editor.SaveMealButton.onClick();
            int seen = 0;
            // Only the step waited for is counted: for the second FileReplaced, the FileWritten
            // calls pass by, the first replacement makes seen 1 and the second throws. Step and
            // occurrence are copied by name because C++17 lambdas cannot capture structured
            // bindings.
            SetSaveStepHook([&, step = step, occurrence = occurrence](SaveStep reached, const QString&) {
                if (reached == step && ++seen == occurrence)
                    throw Killed{};
            });
            EXPECT_THROW(way.save(editor), Killed);
            // Taken away before the recovery, which must run undisturbed, and before seen, which
            // the hook refers to, goes out of scope.
            SetSaveStepHook(nullptr);

            RecoverInterruptedSaves();
            // With the new files just written the old menu still stands. From the first
            // replacement on the new one counts, and the recovery has to finish the second file.
            const bool saved = step == SaveStep::FileReplaced;
            EXPECT_EQ(fileLines(kMealsFile)[8], saved ? way.meal : oldMeals[8]);
            EXPECT_EQ(fileLines(kPricesFile)[8], saved ? way.price : oldPrices[8]);
            const QDir menuFolder(pathOf(QStringLiteral("\\ResourceFiles\\HotLunch")));
            EXPECT_TRUE(menuFolder.entryList({QStringLiteral("*.quillon-new")}).isEmpty());
            // Drops the windows the kill left half closed, so the next round opens new ones from
            // the files.
            forms::Registry::instance().reset();
            settle();
        }
    }
}

TEST_F(HotLunchEditor, ClosedByTheProgramItSavesNothingAndLeavesTheOrdersHidden)
{
    const QByteArray meals = bytesOf(kMealsFile);
    HotLunchMenuEditor& editor = openEditor();
    openDay(editor, 0, 1);
    type(editor, QStringLiteral("Lost"), QStringLiteral("$0"));
    // The meal is now in the editor's table and on the order screen, but not in the file; closing
    // this way must leave it there.
    editor.SaveMealButton.onClick();

    editor.Close(forms::CloseReason::Program);
    settle();

    EXPECT_EQ(bytesOf(kMealsFile), meals);
    EXPECT_FALSE(order().visible());
}

TEST_F(HotLunchEditor, EverydayItemsReachTheTableOnlyBySaveItems)
{
    HotLunchMenuEditor& editor = openEditor();
    editor.EditEverydayItems.onClick();
    EXPECT_TRUE(editor.EverydayItemsEditBack.visible());
    EXPECT_EQ(editor.EverydayItemsEditBack.top(), 5280);
    // The boxes count from 1, the slots from 20 and the order screen's labels from 0, so box 2,
    // slot 21 and label 1 are the same item.
    EXPECT_EQ(editor.EveryDayItemTXT[2].text(), mealOf(21));
    EXPECT_EQ(editor.EverydayItemPriceTXT[2].text(), priceOf(21));

    editor.EveryDayItemTXT[2].setText(QStringLiteral("Not saved"));
    // Done without Save Items throws the typing away; the next opening fills the box from the
    // table again.
    editor.DoneEditEveryday.onClick();
    EXPECT_EQ(editor.MealDescriptionLBL[21].text(), mealOf(21));

    editor.EditEverydayItems.onClick();
    EXPECT_EQ(editor.EveryDayItemTXT[2].text(), mealOf(21));
    editor.EveryDayItemTXT[2].setText(QStringLiteral("Milk, chocolate"));
    editor.EverydayItemPriceTXT[2].setText(QStringLiteral("$0.75"));
    editor.SaveItemsButton.onClick();
    editor.DoneEditEveryday.onClick();
    EXPECT_EQ(order().EverdayItemNameLBL[1].caption(), mealOf(21)) << "shown only once the editor is left";

    editor.ExitButton.onClick();
    settle();

    EXPECT_EQ(order().EverdayItemNameLBL[1].caption(), QStringLiteral("Milk, chocolate"));
    EXPECT_EQ(order().EverdayItemPriceLBL[1].caption(), QStringLiteral("$0.75"));
}

TEST_F(HotLunchEditor, EraseAllEmptiesBothFilesAndTodaysOptionsAtOnce)
{
    HotLunchMenuEditor& editor = openEditor();

    editor.EraseAllMenusButton.onClick();

    // Read with the editor still open: erasing writes the files itself and does not wait for Exit.
    EXPECT_EQ(fileLines(kMealsFile), QStringList(kMenuSlots, kNoMeal));
    EXPECT_EQ(fileLines(kPricesFile), QStringList(kMenuSlots, kNoPrice));
    for (int day = 0; day < kSchoolDays; ++day)
        EXPECT_EQ(editor.MealOptionLBL[day].caption(), kNoMeal);
    EXPECT_EQ(editor.PricesLBL[23].text(), kNoPrice);
    EXPECT_EQ(order().MealNameLBL.caption(), kNoMeal);
    EXPECT_EQ(order().MealPriceLBL2.caption(), kNoPrice);
    // The table behind the order screen is emptied at once, slot 20 with it, but the everyday
    // label keeps its old caption while the editor is open.
    EXPECT_EQ(order().EverdayItemNameLBL[0].caption(), mealOf(20));
    EXPECT_EQ(order().MealDescriptionLBL[20].text(), kNoMeal);
}

} // namespace
} // namespace quillon::test
