// The editor's frame: opening, the week selector, the everyday items, Erase all, leaving and
// the hand-over of the edited menu to the order screen.
#include "hotlunch/HotLunchMenuEditor.h"

#include "hotlunch/HotLunchOrders.h"

namespace quillon {
namespace {

// Builds the editor window and moves its table of meals and prices between the menu files, the
// controls and the order screen. Opening reads the files into the table and selects week 1; the
// week pictures then decide which slots the columns show. The everyday panel works on copies of
// its slots, which go back into the table only when saved. Apart from Erase all, which writes the
// files at once, edits stay in memory until the editor is left. Leaving must write the files
// before the order screen reloads, because that screen reads them again.
constexpr int kDesignWidth = 18345; // outer
constexpr int kDesignHeight = 11175;
// The constructor lays the form out at the design size; Form_Load then sets this smaller size.
constexpr int kOpenWidth = 13650;
constexpr int kOpenHeight = 8670;
constexpr int kPanelLeft = 200;
constexpr int kEverydayPanelTop = 5280;

// The order screen after the editor is left: its table, week and today's options from the
// files, and its everyday items from its table.
void reloadOrderScreen(HotLunchOrders& order)
{
    // All three loads come before DisplayCorrectWeekDeals, which uses the week number to pick the
    // slot and then reads the texts from the table.
    order.LoadWeekMealOption();
    order.LoadWeekMealPrice();
    order.LoadWeekNumber();
    order.DisplayCorrectWeekDeals();
    // The order screen's everyday captions count from 0, so k is added to the first everyday slot
    // without the -1 that the editor's boxes need.
    for (int k = 0; k < kEverydayItems; ++k)
        order.EverdayItemNameLBL[k].setCaption(order.MealDescriptionLBL[kFirstEverydaySlot + k].text());
    for (int k = 0; k < kEverydayItems; ++k)
        order.EverdayItemPriceLBL[k].setCaption(order.PricesLBL[kFirstEverydaySlot + k].text());
    // DisplayCorrectWeekDeals sized the fonts before the everyday names were set, so they are
    // sized again for the new captions.
    order.CheckNumofChatacters();
}

void returnToOrderScreen()
{
    HotLunchOrders& order = forms::the<HotLunchOrders>();
    order.Show();
    reloadOrderScreen(order);
}

} // namespace

HotLunchMenuEditor::HotLunchMenuEditor() : forms::Form(QStringLiteral("EditHotLunchMenu"))
{
    setCaption(QStringLiteral("Edit Hot Lunch Menu Options"));
    setTeacherName(QStringLiteral("the hot-lunch menu editor"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setPicture(design(QStringLiteral("Background")));

    designFrame();
    designEverydayPanel();
    designColumns();
    designMealPanel();
    // These texts fill the table only until Form_Load reads the menu files into the same fields.
    FillWithDesignTexts(MealDescriptionLBL, PricesLBL);
}

// The ON and OFF pictures of a week share one rectangle, so just one of the two may be visible at
// a time. Form_Load and selectWeek keep it that way.
void HotLunchMenuEditor::designFrame()
{
    const struct {
        forms::Image* image;
        const char* name;
        int left, top, width, height;
    } buttons[] = {
        {&WeekOptions1ON, "WeekOptions1ON", 11640, 2040, 1830, 1380},
        {&WeekOptions1OFF, "WeekOptions1OFF", 11640, 2040, 1830, 1380},
        {&WeekOptions2ON, "WeekOptions2ON", 11640, 3600, 1830, 1380},
        {&WeekOptions2OFF, "WeekOptions2OFF", 11640, 3600, 1830, 1380},
        {&EraseAllMenusButton, "EraseAllMenusButton", 11680, 240, 1725, 1530},
        {&EditEverydayItems, "EditEverydayItems", 11640, 5160, 1830, 1380},
        {&ExitButton, "ExitButton", 11805, 6840, 1425, 1200},
    };
    for (const auto& b : buttons)
        b.image->placeDesigned(*this, QString::fromLatin1(b.name), b.left, b.top, b.width, b.height);

    WeekOptions1OFF.onClick = [this] { WeekOptions1OFF_Click(); };
    WeekOptions2OFF.onClick = [this] { WeekOptions2OFF_Click(); };
    WeekOptions1ON.onClick = [this] { WeekOptions1ON_Click(); };
    WeekOptions2ON.onClick = [this] { WeekOptions2ON_Click(); };
    EraseAllMenusButton.onClick = [this] { EraseAllMenusButton_Click(); };
    EditEverydayItems.onClick = [this] { EditEverydayItems_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

void HotLunchMenuEditor::designEverydayPanel()
{
    // The panel is designed at top 8520, at the lower edge of the 8670-high opened form, so
    // EditEverydayItems_Click moves it up before showing it.
    EverydayItemsEditBack.placeDesigned(*this, QStringLiteral("EverydayItemsEditBack"), 120, 8520, 11150, 3000);
    const QFont font = forms::DesignFont(QStringLiteral("Arial"), 9.75, true);
    // These arrays count from 1, matching the control names. Item 3 is odd and greater than 2, so
    // its holder goes to left 120, top 1440.
    for (int k : Picture.indexes()) {
        const QString n = QString::number(k);
        forms::PictureBox& holder = Picture[k];
        // Items 1 and 3 on the left, 2 and 4 on the right.
        holder.placeDesigned(EverydayItemsEditBack, QStringLiteral("Picture") + n, k % 2 == 1 ? 120 : 4680,
                             k <= 2 ? 240 : 1440, 4470, 1070);
        EveryDayItemTXT[k].place(holder, QStringLiteral("EveryDayItemTXT") + n, 1320, 120, 3015, 375);
        EveryDayItemTXT[k].setText(QStringLiteral("Everyday Item ") + n);
        EverydayItemPriceTXT[k].place(holder, QStringLiteral("EverydayItemPriceTXT") + n, 1320, 600, 3015, 375);
        for (forms::TextBox* box : {&EveryDayItemTXT[k], &EverydayItemPriceTXT[k]}) {
            box->setFont(font);
            box->setAlignment(forms::Alignment::Center);
        }
    }
    SaveItemsButton.placeDesigned(EverydayItemsEditBack, QStringLiteral("SaveItemsButton"), 9240, 90, 1830, 1110);
    DoneEditEveryday.placeDesigned(EverydayItemsEditBack, QStringLiteral("DoneEditEveryday"), 9240, 1260, 1830, 1380);
    SaveItemsButton.onClick = [this] { SaveItemsButton_Click(); };
    DoneEditEveryday.onClick = [this] { DoneEditEveryday_Click(); };
}

// ---- Opening

void HotLunchMenuEditor::Form_Load()
{
    setWidth(kOpenWidth);
    setHeight(kOpenHeight);
    // The week pictures are set first because ShowOption_Click asks selectedWeek which slots to
    // show.
    WeekOptions1ON.setVisible(true);
    WeekOptions1OFF.setVisible(false);
    WeekOptions2OFF.setVisible(true);
    WeekOptions2ON.setVisible(false);
    // With this panel visible, ShowOption_Click would open the edit panel for each day and hide
    // the other columns, so it is hidden before the columns are filled.
    MealOptionEditBack.setVisible(false);
    LoadWeekMealOption();
    LoadWeekMealPrice();
    showOption1InEveryColumn();
}

// Going through ShowOption_Click keeps the tabs, the switch pictures and the captions of each
// column in step.
void HotLunchMenuEditor::showOption1InEveryColumn()
{
    for (int day = 0; day < kSchoolDays; ++day)
        ShowOption_Click(day, 1);
}

void HotLunchMenuEditor::LoadWeekMealOption()
{
    LoadMenuFile(kMealsFile, MealDescriptionLBL);
}

void HotLunchMenuEditor::LoadWeekMealPrice()
{
    LoadMenuFile(kPricesFile, PricesLBL);
}

// ---- The week selector

int HotLunchMenuEditor::selectedWeek() const
{
    // The selected week is stored nowhere else: the visibility of this picture is the state.
    return WeekOptions2ON.visible() ? 2 : 1;
}

// The pictures change first so that selectedWeek gives the new week. The week label must be set
// before loadPanelBoxes, which finds its slot from the panel's labels. Text typed into an open
// panel but not saved is replaced by the new week's entry.
void HotLunchMenuEditor::selectWeek(int week)
{
    WeekOptions1ON.setVisible(week == 1);
    WeekOptions1OFF.setVisible(week != 1);
    WeekOptions2ON.setVisible(week == 2);
    WeekOptions2OFF.setVisible(week != 2);
    WeekNumberLBL.setCaption(WeekName(week));
    if (MealOptionEditBack.visible())
        loadPanelBoxes();
    // Each column keeps its shown option across the switch; only the week part of its slot
    // changes. The captions carry the meal without its price.
    for (int day = 0; day < kSchoolDays; ++day)
        MealOptionLBL[day].setCaption(MealDescriptionLBL[MenuSlot(week, shownOption(day), day)].text());
}

// An OFF picture is seen while the other week is selected, so a click on it switches to its own
// week.
void HotLunchMenuEditor::WeekOptions1OFF_Click()
{
    selectWeek(1);
}

void HotLunchMenuEditor::WeekOptions2OFF_Click()
{
    selectWeek(2);
}

void HotLunchMenuEditor::WeekOptions1ON_Click()
{
    // Every column shows its meal with its price; the panel keeps editing its own slot.
    for (int day = 0; day < kSchoolDays; ++day) {
        const int slot = MenuSlot(1, shownOption(day), day);
        MealOptionLBL[day].setCaption(MealDescriptionLBL[slot].text() + QLatin1Char(' ') + PricesLBL[slot].text());
    }
    // This runs even while the panel is hidden. Until a day has been opened, the weekday label
    // still holds its design text, no slot is found and the boxes stay as they are.
    loadPanelBoxes();
}

void HotLunchMenuEditor::WeekOptions2ON_Click()
{
    WeekNumberLBL.setCaption(WeekName(2));
}

// ---- The everyday items

void HotLunchMenuEditor::EditEverydayItems_Click()
{
    // Both panels open in the same area below the columns, so the meal panel must go. It may have
    // hidden four columns and moved the fifth, which the next call undoes.
    MealOptionEditBack.setVisible(false);
    RestoreAllWeekdayPositions();
    EverydayItemsEditBack.move(kPanelLeft, kEverydayPanelTop);
    EverydayItemsEditBack.setVisible(true);
    // Box 1 belongs to kFirstEverydaySlot itself, hence the -1. The boxes are refilled at each
    // opening, so text left unsaved last time is dropped.
    for (int k : EveryDayItemTXT.indexes()) {
        EveryDayItemTXT[k].setText(MealDescriptionLBL[kFirstEverydaySlot - 1 + k].text());
        EverydayItemPriceTXT[k].setText(PricesLBL[kFirstEverydaySlot - 1 + k].text());
    }
}

// Writes to the editor's table only; the files follow when the editor is left. Line breaks become
// blanks so that each text stays on one line.
void HotLunchMenuEditor::SaveItemsButton_Click()
{
    for (int k : EveryDayItemTXT.indexes()) {
        MealDescriptionLBL[kFirstEverydaySlot - 1 + k].setText(LineBreaksAsBlanks(EveryDayItemTXT[k].text()));
        PricesLBL[kFirstEverydaySlot - 1 + k].setText(LineBreaksAsBlanks(EverydayItemPriceTXT[k].text()));
    }
}

void HotLunchMenuEditor::DoneEditEveryday_Click()
{
    EverydayItemsEditBack.setVisible(false);
}

// ---- Erase all

void HotLunchMenuEditor::RESETAllMealsAndPRICES()
{
    // This writes the files and leaves the tables in memory alone, so the caller has to reload or
    // refill them.
    SaveMenuOf(kNoMeal, kNoPrice);
}

void HotLunchMenuEditor::EraseAllMenusButton_Click()
{
    // The files are erased first, since both the editor and the order screen then load their
    // tables from them.
    RESETAllMealsAndPRICES();
    LoadWeekMealOption();
    LoadWeekMealPrice();
    showOption1InEveryColumn();

    HotLunchOrders& order = forms::the<HotLunchOrders>();
    order.LoadWeekMealOption();
    order.LoadWeekMealPrice();
    order.MealNameLBL.setCaption(kNoMeal);
    order.MealNameLBL2.setCaption(kNoMeal);
    order.MealPriceLBL.setCaption(kNoPrice);
    order.MealPriceLBL2.setCaption(kNoPrice);
    order.CheckNumofChatacters();

    // The editor's table is what leaving saves, so each field is set to the empty texts whatever
    // the load above gave.
    for (forms::Field& meal : MealDescriptionLBL)
        meal.setText(kNoMeal);
    for (forms::Field& price : PricesLBL)
        price.setText(kNoPrice);
}

// ---- Leaving

void HotLunchMenuEditor::SaveHotLunchMENUAndPRICES()
{
    SaveMenu(MealDescriptionLBL, PricesLBL);
}

// The save comes first because returnToOrderScreen reads the files back. The hand-over is done
// here because Form_QueryUnload skips it for a close by the program. It is a free function and
// uses no member of the closed form.
void HotLunchMenuEditor::ExitButton_Click()
{
    SaveHotLunchMENUAndPRICES();
    Close();
    returnToOrderScreen();
}

void HotLunchMenuEditor::Form_QueryUnload(forms::CloseReason reason)
{
    // Only the close box saves; a close by the program (the dock's Exit, or Exit above once
    // it has saved) writes nothing and leaves the order screen as it is.
    if (reason != forms::CloseReason::User)
        return;
    SaveHotLunchMENUAndPRICES();
    returnToOrderScreen();
}

// ---- The hand-over after each saved meal

void HotLunchMenuEditor::MatchUpTheEditandMainHotLunchMenu()
{
    HotLunchOrders& order = forms::the<HotLunchOrders>();
    // The order screen's table is changed in memory only, and this must precede
    // DisplayCorrectWeekDeals, which reads it.
    for (int slot = 0; slot < kMenuSlots; ++slot)
        order.MealDescriptionLBL[slot].setText(MealDescriptionLBL[slot].text());
    // Prices are not handed over: the order screen keeps those it loaded until the editor is left.
    if (TodaysMealSlot(order.orders.WeekNum, order.WeekDaylbl.text()) < 0)
        return;
    order.DisplayCorrectWeekDeals();
    // These captions read the editor's table, so a saved everyday price shows here although
    // order.PricesLBL keeps its loaded one.
    for (int k = 0; k < kEverydayItems; ++k) {
        order.EverdayItemNameLBL[k].setCaption(MealDescriptionLBL[kFirstEverydaySlot + k].text());
        order.EverdayItemPriceLBL[k].setCaption(PricesLBL[kFirstEverydaySlot + k].text());
    }
    order.CheckNumofChatacters();
}

} // namespace quillon
