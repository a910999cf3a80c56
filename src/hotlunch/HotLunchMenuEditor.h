#pragma once
// EditHotLunchMenu — the hot-lunch menu editor: the two-week menu as five weekday columns of the selected week,
// an edit panel for one day's option, the four everyday items, Erase all, and leaving, which
// writes the menu files and brings the order screen back with the new menu.
#include "forms/Forms.h"
#include "hotlunch/MenuTable.h"

namespace quillon {

class HotLunchMenuEditor : public forms::Form {
public:
    HotLunchMenuEditor();

    // ---- The frame
    forms::Image WeekOptions1ON, WeekOptions1OFF, WeekOptions2ON, WeekOptions2OFF;
    forms::Image EraseAllMenusButton, EditEverydayItems, ExitButton;

    // ---- The everyday-items panel: Picture1 to 4 hold EveryDayItemTXT1 to 4 and
    // EverydayItemPriceTXT1 to 4
    forms::PictureBox EverydayItemsEditBack;
    forms::ControlArray<forms::PictureBox, kEverydayItems> Picture;
    forms::ControlArray<forms::TextBox, kEverydayItems> EveryDayItemTXT;
    forms::ControlArray<forms::TextBox, kEverydayItems> EverydayItemPriceTXT;
    forms::Image SaveItemsButton, DoneEditEveryday;

    // ---- The weekday columns, index 0 Monday to 4 Friday (WeekChoiceMONDAY, MondayOption1 ...)
    forms::ControlArray<forms::PictureBox, kSchoolDays, 0> WeekChoice;
    forms::ControlArray<forms::Image, kSchoolDays, 0> Option1, Option2;
    forms::ControlArray<forms::Image, kSchoolDays, 0> ShowOption1, ShowOption2;
    forms::ControlArray<forms::Label, kSchoolDays, 0> MealOptionLBL;

    // ---- The meal edit panel
    forms::PictureBox MealOptionEditBack;
    forms::Label WeekDayLBL, WeekNumberLBL, OptionNumberLBL;
    forms::TextArea MealOptionSelectTXT;
    forms::TextBox MealPriceTXT;
    forms::Image SaveMealButton, ImDoneButton;

    // ---- The editor's copy of the menu table
    MenuColumn MealDescriptionLBL;
    MenuColumn PricesLBL;

    // ---- The frame
    void Form_Load() override;
    void Form_QueryUnload(forms::CloseReason reason) override;
    // Erase all's meals ("No meal avaliable.") and prices ("No price."), saved as one unit.
    void RESETAllMealsAndPRICES();
    void LoadWeekMealOption();
    void LoadWeekMealPrice();
    // The table's meals and prices, saved as one unit.
    void SaveHotLunchMENUAndPRICES();
    void MatchUpTheEditandMainHotLunchMenu();
    void WeekOptions1OFF_Click();
    void WeekOptions2OFF_Click();
    void WeekOptions1ON_Click();
    void WeekOptions2ON_Click();
    void EditEverydayItems_Click();
    void SaveItemsButton_Click();
    void DoneEditEveryday_Click();
    void EraseAllMenusButton_Click();
    void ExitButton_Click();
    // The week the columns show and the panel edits: 1 or 2.
    int selectedWeek() const;

    // ---- The weekday columns and the meal edit panel
    // <Day>ShowOption<N>_Click: the column shows option N.
    void ShowOption_Click(int day, int option);
    // <Day>Option<N>_Click: the option tab opens the panel on its day.
    void Option_Click(int day);
    // WeekChoice<DAY>_Click: opens the edit panel on the day's shown option.
    void WeekChoice_Click(int day);
    void MealOptionLBL_Click(int index);
    void ShowMealOptionEDIT();
    void SaveMealButton_Click();
    void ImDoneButton_Click();
    void RestoreAllWeekdayPositions();
    // The option a column shows: 1 or 2.
    int shownOption(int day) const;

private:
    void designFrame();
    void designEverydayPanel();
    void designColumns();
    void designMealPanel();
    void selectWeek(int week);
    void showOption1InEveryColumn();
    // Both boxes from the slot the panel's three labels name; nothing when they name none.
    void loadPanelBoxes();
};

} // namespace quillon
