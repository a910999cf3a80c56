/*
 * Runs the order screen: it shows today's two meals and the everyday items, and counts the orders
 * clicked for each. Menu texts travel from the files into the two table columns and from there
 * into the captions, with the week number and the weekday choosing the slots. The counts live in
 * the orders object; the counter pictures only draw them, so each change of a count must be
 * followed by a redraw. Font sizes depend on the captions and have to be set again after these
 * change. The menu editor works on this form directly, through its table, captions and loading
 * methods.
 */
#include "hotlunch/HotLunchOrders.h"

#include "hotlunch/HotLunchMenuEditor.h"

namespace quillon {
namespace {

constexpr int kWidth = 13185; // outer, set at load
constexpr int kHeight = 8160;
// These two lengths go to NameFontPoints with each caption to choose its font size; the item cards
// are lower than the meal cards and have the smaller limit.
constexpr int kMealNameLongest = 20;
constexpr int kItemNameLongest = 12;
// Also sets the height of the meal name, which starts at 120 and so gets 1560 - 120 = 1440.
constexpr int kPriceTop = 1560;     // on a meal's card
constexpr int kItemPriceTop = 600;  // on an item's card
constexpr int kItemCounterLeft = 2640;

const QString kNumbers = QStringLiteral("\\ResourceFiles\\HotLunch\\MealNumbers\\");
const QString kOrderSound = QStringLiteral("\\chaching.WAV");
const QString kTakeAwaySound = QStringLiteral("\\Takeaway.WAV");

void setPoints(forms::Label& label, double points)
{
    label.setFont(forms::DesignFont(QStringLiteral("Arial"), points, true));
}

} // namespace

HotLunchOrders::HotLunchOrders() : forms::Form(QStringLiteral("HotLunchOrder"))
{
    setCaption(QStringLiteral("Hot Lunch Buyers"));
    setTeacherName(QStringLiteral("the hot-lunch orders"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setPicture(design(QStringLiteral("Background")));

    Image3.placeDesigned(*this, QStringLiteral("Image3"), 1800, 0, 7755, 1245);
    Image2.placeDesigned(*this, QStringLiteral("Image2"), 960, 1680, 9090, 855);
    designMealOptions();
    designEverydayItems();
    designTeacherButtons();

    // Gives the table its first texts; Form_Load then reads the menu files into the same fields.
    FillWithDesignTexts(MealDescriptionLBL, PricesLBL);
}

void HotLunchOrders::designMealOptions()
{
    MealOptionsBack.placeDesigned(*this, QStringLiteral("MealOptionsBack"), 120, 3000, 5330, 4530);

    // The two meals share one layout and differ only in their controls and the left edge, so a
    // change to the sizes in the loop applies to both.
    const struct {
        forms::PictureBox* back;
        const char* backName;
        int left;
        forms::PictureBox* card;
        const char* cardName;
        forms::Label* name;
        const char* nameName;
        forms::Label* price;
        const char* priceName;
        forms::Image* counter;
        const char* counterName;
        forms::Image* takeAway;
        const char* takeAwayName;
    } options[] = {
        {&MealBack1, "MealBack1", 50, &MealButton1, "MealButton1", &MealNameLBL, "MealNameLBL", &MealPriceLBL,
         "MealPriceLBL", &MealCounter1, "MealCounter1", &MealTakeAwayButton, "MealTakeAwayButton"},
        {&MealBack2, "MealBack2", 2700, &Picture2, "Picture2", &MealNameLBL2, "MealNameLBL2", &MealPriceLBL2,
         "MealPriceLBL2", &MealCounter2, "MealCounter2", &MealTakeAwayButton2, "MealTakeAwayButton2"},
    };
    for (const auto& o : options) {
        o.back->place(MealOptionsBack, QString::fromLatin1(o.backName), o.left, 120, 2580, 3160);
        o.card->placeDesigned(*o.back, QString::fromLatin1(o.cardName), 0, 0, 2655, 2140);
        // The meal ends where its price begins.
        o.name->place(*o.card, QString::fromLatin1(o.nameName), 0, 120, 2535, kPriceTop - 120);
        o.name->setStyle(forms::BoldCentred(18, Qt::blue));
        o.name->setShrinkToFit();
        o.name->setCaption(kNoMeal);
        o.price->place(*o.card, QString::fromLatin1(o.priceName), 0, kPriceTop, 2535, 495);
        o.price->setStyle(forms::BoldCentred(21.75, Qt::yellow));
        o.price->setCaption(kNoPrice);
        o.counter->placeDesigned(*o.back, QString::fromLatin1(o.counterName), 0, 2130, 1170, 1035);
        o.takeAway->placeDesigned(*o.back, QString::fromLatin1(o.takeAwayName), 1390, 2130, 1170, 1035);
    }

    // The name and the price cover parts of the card and take the clicks that land on them, so all
    // three get the same handler. The casts give the list one pointer type, which the loop needs
    // because the controls are of different classes.
    for (forms::Control* part : {static_cast<forms::Control*>(&MealButton1), static_cast<forms::Control*>(&MealNameLBL),
                                 static_cast<forms::Control*>(&MealPriceLBL)})
        part->onClick = [this] { MealButton1_Click(); };
    for (forms::Control* part : {static_cast<forms::Control*>(&Picture2), static_cast<forms::Control*>(&MealNameLBL2),
                                 static_cast<forms::Control*>(&MealPriceLBL2)})
        part->onClick = [this] { Picture2_Click(); };
    MealTakeAwayButton.onClick = [this] { MealTakeAwayButton_Click(); };
    MealTakeAwayButton2.onClick = [this] { MealTakeAwayButton2_Click(); };
}

void HotLunchOrders::designEverydayItems()
{
    EverydayOptionsBack.placeDesigned(*this, QStringLiteral("EverydayOptionsBack"), 5640, 3000, 5330, 4530);
    // Both pictures are fetched once here and shared by all the panels.
    const Picture card = design(QStringLiteral("EveryDayItemButton1"));
    const Picture takeAway = design(QStringLiteral("EverydayItemTakeAway"));
    for (int i : EveryDayItemButton1.indexes()) {
        const QString index = QStringLiteral("(%1)").arg(i);
        forms::PictureBox& panel = EveryDayItemButton1[i];
        // The panels stack without gaps at 120, 1200, 2280 and 3360. The last ends at 4440, inside
        // the 4530-high background.
        panel.place(EverydayOptionsBack, QStringLiteral("EveryDayItemButton1") + index, 120, 120 + 1080 * i, 5000, 1080);
        panel.setPicture(card);
        // The item ends where its price and its count begin.
        EverdayItemNameLBL[i].place(panel, QStringLiteral("EverdayItemNameLBL") + index, 0, 0, kItemCounterLeft,
                                    kItemPriceTop);
        EverdayItemNameLBL[i].setStyle(forms::WhiteBoldCentred(18));
        EverdayItemNameLBL[i].setShrinkToFit();
        EverdayItemPriceLBL[i].place(panel, QStringLiteral("EverdayItemPriceLBL") + index, 0, kItemPriceTop, 2655, 495);
        EverdayItemPriceLBL[i].setStyle(forms::BoldCentred(20.25, Qt::yellow));
        EverydayItemCounter[i].place(panel, QStringLiteral("EverydayItemCounter") + index, kItemCounterLeft, 30, 1170,
                                     1035);
        EverydayItemTakeAway[i].place(panel, QStringLiteral("EverydayItemTakeAway") + index, 3790, 30, 1170, 1035);
        EverydayItemTakeAway[i].setPicture(takeAway);

        // The item number is captured by value, so each panel keeps its own after the loop ends.
        for (forms::Control* part : {static_cast<forms::Control*>(&panel),
                                     static_cast<forms::Control*>(&EverdayItemNameLBL[i]),
                                     static_cast<forms::Control*>(&EverdayItemPriceLBL[i])})
            part->onClick = [this, i] { EveryDayItemButton1_Click(i); };
        EverydayItemTakeAway[i].onClick = [this, i] { EverydayItemTakeAway_Click(i); };
    }
}

void HotLunchOrders::designTeacherButtons()
{
    const struct {
        forms::Image* image;
        const char* name;
        int left, top, width, height;
    } buttons[] = {
        {&CurrentWeekBanner, "CurrentWeekBanner", 11250, 120, 1830, 645},
        // The week-2 picture lies above the week-1 picture.
        {&Week1Selected, "Week1Selected", 11250, 840, 1830, 1755},
        {&Week2Selected, "Week2Selected", 11250, 840, 1830, 1755},
        {&EditMenuButton, "EditMenuButton", 11325, 2760, 1725, 1530},
        {&ResetButton, "ResetButton", 11325, 4560, 1725, 1530},
        {&ExitButton, "ExitButton", 11460, 6360, 1425, 1200},
    };
    for (const auto& b : buttons)
        b.image->placeDesigned(*this, QString::fromLatin1(b.name), b.left, b.top, b.width, b.height);
    // Both week pictures fill the same rectangle, so the one in front hides the other whenever
    // both are visible.
    Week2Selected.bringToFront();

    Week1Selected.onClick = [this] { Week1Selected_Click(); };
    Week2Selected.onClick = [this] { Week2Selected_Click(); };
    ResetButton.onClick = [this] { ResetButton_Click(); };
    EditMenuButton.onClick = [this] { EditMenuButton_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

// ---- Loading

void HotLunchOrders::Form_Load()
{
    // The weekday has to be known before DisplayCorrectWeekDeals, which looks up today's slot from
    // it. The week number and both menu columns are loaded ahead of that call for the same reason.
    GetDate();
    setWidth(kWidth);
    setHeight(kHeight);
    showAllCounts();
    LoadWeekNumber();
    LoadWeekMealOption();
    LoadWeekMealPrice();
    DisplayCorrectWeekDeals();
    // Everyday items do not depend on the week or the day, so they are captioned even when today
    // has no slot.
    for (int i : EverdayItemNameLBL.indexes()) {
        EverdayItemNameLBL[i].setCaption(MealDescriptionLBL[kFirstEverydaySlot + i].text());
        EverdayItemPriceLBL[i].setCaption(PricesLBL[kFirstEverydaySlot + i].text());
    }
    // Needed again although DisplayCorrectWeekDeals has already done it: the everyday names were
    // set after that call, and it does nothing when there is no slot.
    CheckNumofChatacters();
}

void HotLunchOrders::GetDate()
{
    // The day is kept as text in this label, and the slot lookups here and in the menu editor read
    // it from there.
    WeekDaylbl.setText(WeekdayNumberOf(Today()));
}

void HotLunchOrders::LoadWeekMealOption()
{
    LoadMenuFile(kMealsFile, MealDescriptionLBL);
}

void HotLunchOrders::LoadWeekMealPrice()
{
    LoadMenuFile(kPricesFile, PricesLBL);
}

void HotLunchOrders::LoadWeekNumber()
{
    orders.LoadWeekNumber();
    // Week2Selected lies in front, so it has to be hidden for the week 1 picture to be seen.
    if (orders.WeekNum == QLatin1String("1")) {
        Week2Selected.setVisible(false);
        Week1Selected.setVisible(true);
    }
}

void HotLunchOrders::SaveWeekNumber()
{
    orders.SaveWeekNumber();
}

void HotLunchOrders::DisplayCorrectWeekDeals()
{
    // On a day without a slot the result is negative and the cards keep the captions they had, so
    // callers must not count on fresh texts. The early return also skips the font sizing.
    const int slot = TodaysMealSlot(orders.WeekNum, WeekDaylbl.text());
    if (slot < 0)
        return;
    const int slot2 = slot + kSchoolDays; // option 2 of the same week and day
    MealNameLBL.setCaption(MealDescriptionLBL[slot].text());
    MealPriceLBL.setCaption(PricesLBL[slot].text());
    MealNameLBL2.setCaption(MealDescriptionLBL[slot2].text());
    MealPriceLBL2.setCaption(PricesLBL[slot2].text());
    // The meal names have just changed, so their sizes are worked out anew.
    CheckNumofChatacters();
}

// Sizes follow the captions as they are now, so this belongs after each change of a name. Prices
// keep the fixed size from the design.
void HotLunchOrders::CheckNumofChatacters()
{
    for (forms::Label* name : {&MealNameLBL, &MealNameLBL2})
        setPoints(*name, NameFontPoints(name->caption(), kMealNameLongest));
    for (forms::Label& name : EverdayItemNameLBL)
        setPoints(name, NameFontPoints(name.caption(), kItemNameLongest));
}

void HotLunchOrders::RemoveTheAddOrTakeAwayButtons()
{
    const auto offered = [](const forms::Label& name) {
        return name.caption() != kNoMeal && name.caption() != kNoMeal + QLatin1Char(' ');
    };
    MealBack1.setVisible(offered(MealNameLBL));
    MealBack2.setVisible(offered(MealNameLBL2));
}

// ---- Orders

void HotLunchOrders::showCount(int count, forms::Image& counter)
{
    // The picture file is named after the count: 3 loads 3.bmp from the MealNumbers folder.
    counter.setPicture(LoadPictureFile(kNumbers + QString::number(count) + QStringLiteral(".bmp")));
}

// Draws the counts held in orders without changing them, so it can be called whenever screen and
// counts may differ.
void HotLunchOrders::showAllCounts()
{
    showCount(orders.MealCounterTXT, MealCounter1);
    showCount(orders.MealCounterTXT2, MealCounter2);
    for (int i : EverydayItemCounter.indexes())
        showCount(orders.EverdayItemCounterTXT[i], EverydayItemCounter[i]);
}

// The count is a reference into orders, so AddOrder changes the stored value itself. When it
// refuses, the method ends with neither a sound nor a redraw. Each caller must pass the counter
// picture that belongs to its count.
void HotLunchOrders::addOrder(int& count, forms::Image& counter)
{
    if (!LunchOrders::AddOrder(count))
        return;
    PlaySoundFile(kOrderSound);
    showCount(count, counter);
}

void HotLunchOrders::takeOrderAway(int& count, forms::Image& counter)
{
    // TakeOrderAway decides whether the count may go down. On a refusal the picture already shows
    // the right number, so nothing is redrawn.
    if (!LunchOrders::TakeOrderAway(count))
        return;
    PlaySoundFile(kTakeAwaySound);
    showCount(count, counter);
}

void HotLunchOrders::MealButton1_Click()
{
    addOrder(orders.MealCounterTXT, MealCounter1);
}

void HotLunchOrders::MealTakeAwayButton_Click()
{
    takeOrderAway(orders.MealCounterTXT, MealCounter1);
}

void HotLunchOrders::Picture2_Click()
{
    addOrder(orders.MealCounterTXT2, MealCounter2);
}

void HotLunchOrders::MealTakeAwayButton2_Click()
{
    takeOrderAway(orders.MealCounterTXT2, MealCounter2);
}

void HotLunchOrders::EveryDayItemButton1_Click(int index)
{
    // The index is the item's place in the panel stack, and it picks both the count and its
    // picture.
    addOrder(orders.EverdayItemCounterTXT[index], EverydayItemCounter[index]);
}

void HotLunchOrders::EverydayItemTakeAway_Click(int index)
{
    takeOrderAway(orders.EverdayItemCounterTXT[index], EverydayItemCounter[index]);
}

void HotLunchOrders::ResetButton_Click()
{
    // Resetting changes the numbers only, so the pictures are drawn again afterwards. The menu and
    // the week are not touched.
    orders.ResetCounts();
    showAllCounts();
}

// ---- The teacher's buttons

void HotLunchOrders::switchWeek(const QString& week)
{
    // Any text other than "2" is displayed as week 1, while WeekNum takes the text as given.
    const bool toWeek2 = week == QLatin1String("2");
    Week2Selected.setVisible(toWeek2);
    Week1Selected.setVisible(!toWeek2);
    // The new week must be stored before the next two calls: one looks up today's meals with it,
    // the other saves it. The order counts carry over to the new week.
    orders.WeekNum = week;
    DisplayCorrectWeekDeals();
    SaveWeekNumber();
}

// The picture shows the current week, so a click on it goes to the other one: from week 1 to week
// 2 here, and back again in the next handler.
void HotLunchOrders::Week1Selected_Click()
{
    switchWeek(QStringLiteral("2"));
}

void HotLunchOrders::Week2Selected_Click()
{
    switchWeek(QStringLiteral("1"));
}

void HotLunchOrders::EditMenuButton_Click()
{
    // This form is hidden, not closed, so its counts stay while the menu is edited. The editor
    // shows it again and reloads its menu when it is left by Exit or the close box.
    forms::the<HotLunchMenuEditor>().Show();
    Hide();
}

void HotLunchOrders::ExitButton_Click()
{
    // Saved before closing, while the form and its week number are certainly still there.
    SaveWeekNumber();
    Close();
}

} // namespace quillon
