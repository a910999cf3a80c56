#pragma once
// HotLunchOrder — the hot-lunch order screen: today's two meal options of the current menu week and the four
// everyday items, each with its price and an order count the students click up and down. The
// counts and the week are its orders (LunchOrders), which it shows as number pictures; the
// teacher switches the menu week and opens the editor.
#include "forms/Forms.h"
#include "hotlunch/LunchOrders.h"
#include "hotlunch/MenuTable.h"

namespace quillon {

class HotLunchOrders : public forms::Form {
public:
    HotLunchOrders();

    // ---- Today's options: option 1 in MealBack1, option 2 in MealBack2
    forms::Image Image3, Image2;
    forms::PictureBox MealOptionsBack;
    forms::PictureBox MealBack1, MealBack2;
    forms::PictureBox MealButton1, Picture2;
    forms::Label MealNameLBL, MealNameLBL2;
    forms::Label MealPriceLBL, MealPriceLBL2;
    forms::Image MealCounter1, MealCounter2;
    forms::Image MealTakeAwayButton, MealTakeAwayButton2;

    // ---- The everyday items, index 0 to 3
    forms::PictureBox EverydayOptionsBack;
    forms::ControlArray<forms::PictureBox, kEverydayItems, 0> EveryDayItemButton1;
    forms::ControlArray<forms::Label, kEverydayItems, 0> EverdayItemNameLBL;
    forms::ControlArray<forms::Label, kEverydayItems, 0> EverdayItemPriceLBL;
    forms::ControlArray<forms::Image, kEverydayItems, 0> EverydayItemCounter;
    forms::ControlArray<forms::Image, kEverydayItems, 0> EverydayItemTakeAway;

    // ---- The teacher's buttons
    forms::Image CurrentWeekBanner;
    forms::Image Week1Selected, Week2Selected;
    forms::Image EditMenuButton, ResetButton, ExitButton;

    // ---- Fields
    LunchOrders orders;
    forms::Field WeekDaylbl;
    MenuColumn MealDescriptionLBL;
    MenuColumn PricesLBL;

    void Form_Load() override;
    void GetDate();
    void LoadWeekMealOption();
    void LoadWeekMealPrice();
    void LoadWeekNumber();
    void SaveWeekNumber();
    void DisplayCorrectWeekDeals();
    // The meal and item names' type sizes by their length; a name that still does not fit its
    // box takes smaller type. Run after every change of their texts.
    void CheckNumofChatacters();
    void RemoveTheAddOrTakeAwayButtons();

    void MealButton1_Click();
    void MealTakeAwayButton_Click();
    void Picture2_Click();
    void MealTakeAwayButton2_Click();
    void EveryDayItemButton1_Click(int index);
    void EverydayItemTakeAway_Click(int index);
    void Week1Selected_Click();
    void Week2Selected_Click();
    void ResetButton_Click();
    void EditMenuButton_Click();
    void ExitButton_Click();

private:
    void designMealOptions();
    void designEverydayItems();
    void designTeacherButtons();
    void addOrder(int& count, forms::Image& counter);
    void takeOrderAway(int& count, forms::Image& counter);
    void showCount(int count, forms::Image& counter);
    void showAllCounts();
    void switchWeek(const QString& week);
};

} // namespace quillon
