// The editor's weekday columns, each showing one of its day's two options of the selected
// week, and the panel that edits one day's option.
#include "hotlunch/HotLunchMenuEditor.h"

namespace quillon {
namespace {

// Lays out the five weekday columns and the meal panel, and runs the path from a click on a column
// to a changed menu slot. Which option a column shows is held only in the visibility of its two
// tabs. Opening a day writes week, weekday and option into the panel's three labels, and those
// labels alone tell loading and saving which slot is meant. Saving changes the table and the order
// screen's copy, not the files. While the panel is open the other columns are hidden, so closing
// it has to put all of them back.
constexpr int kColumnTop = 2040;
// The step is 2280: a column is 2190 wide and 90 is left between neighbours.
constexpr std::array<int, kSchoolDays> kColumnHomeLefts{120, 2400, 4680, 6960, 9240};
constexpr int kOpenColumnLeft = 4680; // Wednesday's home place
constexpr int kMealPanelLeft = 200;
constexpr int kMealPanelDesignTop = 5280;
// The columns end at 2040 + 3120 = 5160, so the opened panel starts 50 below them.
constexpr int kMealPanelOpenTop = 5210;
// The day whose second option shows its price under the meal when switched to.
constexpr int kThursday = 3;

// Used for the control names only, and indexed by day, so the order must stay Monday to Friday.
const std::array<const char*, kSchoolDays> kColumnNames{"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY"};

} // namespace

void HotLunchMenuEditor::designColumns()
{
    for (int day : WeekChoice.indexes()) {
        const QString dayName = SchoolDayName(day);
        forms::PictureBox& column = WeekChoice[day];
        column.placeDesigned(*this, QStringLiteral("WeekChoice") + QLatin1String(kColumnNames[day]),
                             kColumnHomeLefts[day], kColumnTop, 2190, 3120);
        // Both tabs lie in one rectangle, as do the two ShowOption pictures below.
        // ShowOption_Click makes one of each pair visible.
        Option1[day].placeDesigned(column, dayName + QStringLiteral("Option1"), 120, 600, 1965, 465);
        Option2[day].placeDesigned(column, dayName + QStringLiteral("Option2"), 120, 600, 1965, 465);
        ShowOption1[day].placeDesigned(column, dayName + QStringLiteral("ShowOption1"), 120, 2220, 1965, 855);
        ShowOption2[day].placeDesigned(column, dayName + QStringLiteral("ShowOption2"), 120, 2220, 1965, 855);
        MealOptionLBL[day].place(column, QStringLiteral("MealOptionLBL(%1)").arg(day), 80, 1080, 2055, 1095);
        MealOptionLBL[day].setStyle(forms::WhiteBoldCentred(12));
        MealOptionLBL[day].setShrinkToFit();
        // Stands until Form_Load fills the columns from the table.
        MealOptionLBL[day].setCaption(QStringLiteral("No meal avaliable. Click to edit."));

        // The day is captured by value, because each handler runs long after this loop has ended.
        WeekChoice[day].onClick = [this, day] { WeekChoice_Click(day); };
        Option1[day].onClick = [this, day] { Option_Click(day); };
        Option2[day].onClick = [this, day] { Option_Click(day); };
        ShowOption1[day].onClick = [this, day] { ShowOption_Click(day, 1); };
        ShowOption2[day].onClick = [this, day] { ShowOption_Click(day, 2); };
        MealOptionLBL[day].onClick = [this, day] { MealOptionLBL_Click(day); };
    }
}

void HotLunchMenuEditor::designMealPanel()
{
    MealOptionEditBack.placeDesigned(*this, QStringLiteral("MealOptionEditBack"), kMealPanelLeft, kMealPanelDesignTop,
                                     11150, 3000);
    const struct {
        forms::Label* label;
        const char* name;
        int left, top, width, height;
        double points;
        QColor colour;
        const char* text;
    } labels[] = {
        // Deep orange and deep red in place of yellow and red: those cannot be read on the pale panel.
        {&WeekDayLBL, "WeekDayLBL", 5760, 195, 3375, 615, 26.25, QColor(0xbf, 0x36, 0x0c), "Weekday"},
        {&WeekNumberLBL, "WeekNumberLBL", 9120, 120, 1935, 375, 18, Qt::blue, "Week Number"},
        {&OptionNumberLBL, "OptionNumberLBL", 9240, 600, 1815, 495, 18, QColor(0xc6, 0x28, 0x28), "Option Number"},
    };
    for (const auto& l : labels) {
        l.label->place(MealOptionEditBack, QString::fromLatin1(l.name), l.left, l.top, l.width, l.height);
        l.label->setStyle(forms::BoldCentred(l.points, l.colour));
        // These design texts name no week, day or option, so the boxes have no slot until a day is
        // opened.
        l.label->setCaption(QString::fromLatin1(l.text));
    }
    MealOptionSelectTXT.place(MealOptionEditBack, QStringLiteral("MealOptionSelectTXT"), 2640, 1140, 4335, 855);
    MealOptionSelectTXT.setFont(forms::DesignFont(QStringLiteral("Arial"), 14.25, true));
    MealOptionSelectTXT.setAlignment(forms::Alignment::Center);
    MealOptionSelectTXT.setText(QStringLiteral("Meal Description"));
    MealPriceTXT.place(MealOptionEditBack, QStringLiteral("MealPriceTXT"), 2640, 2160, 4335, 555);
    MealPriceTXT.setFont(forms::DesignFont(QStringLiteral("Arial"), 18, true));
    MealPriceTXT.setAlignment(forms::Alignment::Center);
    SaveMealButton.placeDesigned(MealOptionEditBack, QStringLiteral("SaveMealButton"), 7200, 1260, 1830, 1380);
    ImDoneButton.placeDesigned(MealOptionEditBack, QStringLiteral("ImDoneButton"), 9120, 1260, 1830, 1380);
    SaveMealButton.onClick = [this] { SaveMealButton_Click(); };
    ImDoneButton.onClick = [this] { ImDoneButton_Click(); };
}

// ---- The columns

int HotLunchMenuEditor::shownOption(int day) const
{
    // Option 2 counts only when its tab is visible alone. With both tabs visible, or neither, the
    // answer is 1, so callers always get a valid option.
    return Option2[day].visible() && !Option1[day].visible() ? 2 : 1;
}

void HotLunchMenuEditor::ShowOption_Click(int day, int option)
{
    // The switch picture offers the option that is not shown: with option 2 on display, Option2
    // and ShowOption1 are visible.
    ShowOption1[day].setVisible(option != 1);
    ShowOption2[day].setVisible(option == 1);
    Option1[day].setVisible(option == 1);
    Option2[day].setVisible(option != 1);

    // The option comes from the parameter and the week from the week pictures, so the week has to
    // be selected before this is called.
    const int slot = MenuSlot(selectedWeek(), option, day);
    QString caption = MealDescriptionLBL[slot].text();
    if (day == kThursday && option == 2)
        caption += QLatin1Char(' ') + PricesLBL[slot].text();
    MealOptionLBL[day].setCaption(caption);

    // The tabs are already switched here, which matters because WeekChoice_Click reads the option
    // back through shownOption.
    if (MealOptionEditBack.visible())
        WeekChoice_Click(day); // the panel follows to the option now shown
}

void HotLunchMenuEditor::Option_Click(int day)
{
    WeekChoice_Click(day);
}

void HotLunchMenuEditor::MealOptionLBL_Click(int index)
{
    ShowMealOptionEDIT();
    WeekChoice_Click(index);
}

// ---- The edit panel

void HotLunchMenuEditor::ShowMealOptionEDIT()
{
    // The two panels overlap, so opening this one closes the everyday items; what was typed there
    // without saving is not kept.
    EverydayItemsEditBack.setVisible(false);
    MealOptionEditBack.move(kMealPanelLeft, kMealPanelOpenTop);
    MealOptionEditBack.setVisible(true);
    // The label follows the week picture that is on, so that the slot lookup afterwards finds the
    // selected week.
    if (WeekOptions1ON.visible())
        WeekNumberLBL.setCaption(WeekName(1));
    if (WeekOptions2ON.visible())
        WeekNumberLBL.setCaption(WeekName(2));
}

// Opens the panel on one day. All three labels must be set before loadPanelBoxes, since the slot
// is worked out from them. The chosen column then moves to the middle and the others are hidden:
// Friday goes from 9240 to 4680, where Wednesday would otherwise stand.
void HotLunchMenuEditor::WeekChoice_Click(int day)
{
    ShowMealOptionEDIT();
    WeekDayLBL.setCaption(SchoolDayName(day));
    OptionNumberLBL.setCaption(OptionName(shownOption(day)));
    // Both boxes come from the slot the panel now names, never from the column's caption,
    // which may carry the price after the meal.
    loadPanelBoxes();
    for (int other : WeekChoice.indexes()) {
        if (other != day)
            WeekChoice[other].setVisible(false);
    }
    WeekChoice[day].move(kOpenColumnLeft, kColumnTop);
}

void HotLunchMenuEditor::loadPanelBoxes()
{
    // The texts come from the editor's table, so meals saved in this session appear although the
    // files do not have them yet.
    const int slot = SlotOfEditLabels(WeekNumberLBL.caption(), WeekDayLBL.caption(), OptionNumberLBL.caption());
    if (slot < 0)
        return;
    MealOptionSelectTXT.setText(MealDescriptionLBL[slot].text());
    MealPriceTXT.setText(PricesLBL[slot].text());
}

void HotLunchMenuEditor::SaveMealButton_Click()
{
    // The labels are read again here, so the save goes to the slot the panel names at this moment.
    // If they name none, nothing is changed.
    const int slot = SlotOfEditLabels(WeekNumberLBL.caption(), WeekDayLBL.caption(), OptionNumberLBL.caption());
    if (slot < 0)
        return;
    // A line break typed into either box is kept as a blank, so the meal stays on its line.
    const QString meal = LineBreaksAsBlanks(MealOptionSelectTXT.text());
    const QString price = LineBreaksAsBlanks(MealPriceTXT.text());
    MealDescriptionLBL[slot].setText(meal);
    PricesLBL[slot].setText(price);
    // Slots run in blocks of five days, so the remainder is the day whatever the week and option:
    // slot 7 gives 7 % 5 = 2, Wednesday's column.
    MealOptionLBL[slot % kSchoolDays].setCaption(meal + QLatin1Char(' ') + price);
    // Must follow the two table writes, because it copies the table to the order screen.
    MatchUpTheEditandMainHotLunchMenu();
}

void HotLunchMenuEditor::ImDoneButton_Click()
{
    // Closing saves nothing. Unsaved text is lost, as the boxes are filled from the table at the
    // next opening.
    MealOptionEditBack.setVisible(false);
    RestoreAllWeekdayPositions();
}

void HotLunchMenuEditor::RestoreAllWeekdayPositions()
{
    // Undoes both effects of WeekChoice_Click: the opened column returns to its home place and the
    // hidden ones reappear.
    for (int day : WeekChoice.indexes()) {
        WeekChoice[day].move(kColumnHomeLefts[day], kColumnTop);
        WeekChoice[day].setVisible(true);
    }
}

} // namespace quillon
