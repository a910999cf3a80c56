/*
 * Runs the calendar window on which a student picks a birthday and saves it to a roster slot. The
 * constructor places the pictures once; after that the calendar changes only by moving, showing
 * and hiding them. Clicks alter choice_ and then redraw from it, through showMonth when the month
 * changes and showDays when only the day does. choice_ is made in Form_Load, so that must run
 * before a click handler or a redraw. The student and the listener arrive separately through
 * openFor, and a save uses them once refuseSave has let it pass.
 */
#include "birthdays/NewBDay.h"

#include "birthdays/BdayUpdate.h"
#include "birthdays/BirthdayFile.h"
#include "rosters/RosterFiles.h"

namespace quillon {

using birthdays::BirthdayChoice;
using birthdays::MonthLanguage;

namespace {

const QString kCaption = QStringLiteral("Please Select Your Birthday");
// The designed client area; the load narrows the window so only the calendar shows.
constexpr int kDesignClientWidth = 16575;
constexpr int kDesignClientHeight = 9855;
constexpr int kLoadedWidth = 12390;

const std::array<QString, 7> kWeekdayHeaders{
    QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tues"), QStringLiteral("Wed"),
    QStringLiteral("Image2"), QStringLiteral("Fri"), QStringLiteral("Sat")};
constexpr int kHeaderTop = 3480;

const std::array<QString, birthdays::kMaxDays> kDayWords{
    QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four"),
    QStringLiteral("Five"), QStringLiteral("Six"), QStringLiteral("Seven"), QStringLiteral("Eight"),
    QStringLiteral("Nine"), QStringLiteral("Ten"), QStringLiteral("Eleven"), QStringLiteral("Twelve"),
    QStringLiteral("Thirteen"), QStringLiteral("Fourteen"), QStringLiteral("Fifteen"), QStringLiteral("Sixteen"),
    QStringLiteral("Seventeen"), QStringLiteral("Eighteen"), QStringLiteral("Nineteen"), QStringLiteral("Twenty"),
    QStringLiteral("TwentyOne"), QStringLiteral("TwentyTwo"), QStringLiteral("TwentyThree"), QStringLiteral("TwentyFour"),
    QStringLiteral("TwentyFive"), QStringLiteral("TwentySix"), QStringLiteral("TwentySeven"), QStringLiteral("TwentyEight"),
    QStringLiteral("TwentyNine"), QStringLiteral("Thirty"), QStringLiteral("ThirtyOne")};
// Where the highlighted twins are designed, beyond the narrowed window's edge.
constexpr int kParkingLeft = 12480;

// The English banners' names, and the short names the arrows are named with.
const std::array<QString, birthdays::kMonths> kBannerNames{
    QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("July"), QStringLiteral("Aug"),
    QStringLiteral("Sept"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
// Differs from the banner names in July and September (Jul and Sep against July and Sept). Both
// tables feed picture names, so one cannot stand in for the other.
const std::array<QString, birthdays::kMonths> kArrowMonthNames{
    QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
constexpr int kBannerLeft = 4080;
constexpr int kMonthRowTop = 2280;
constexpr int kLastMonthLeft = 120;
constexpr int kNextMonthLeft = 9480;

// Days and months count from 1 and the arrays from 0, so day 31 is entry 30. An argument of 0
// would turn into a huge index, so callers must pass 1 or more.
std::size_t at(int oneBased)
{
    return static_cast<std::size_t>(oneBased - 1);
}

// "LastMonthJanToDec", "NextMonthDecToJan": the month shown, then the month it leads to.
QString arrowName(const QString& direction, int month, int target)
{
    return direction + kArrowMonthNames[at(month)] + QStringLiteral("To") + kArrowMonthNames[at(target)];
}

bool isRosterNumber(const QString& text)
{
    return ExactNumberUpTo(text, rosters::kRosterCount) != 0;
}

} // namespace

// openFor does not touch choice_, which is why a picker that is already open keeps its month and
// day while the student and listener are replaced.
void OpenBirthdayPicker(const BirthdayStudent& student, BirthdaySaved saved)
{
    NewBDay& picker = forms::the<NewBDay>();
    picker.Show();
    picker.openFor(student, std::move(saved));
}

NewBDay::NewBDay() : forms::Form(QStringLiteral("NewBDay"))
{
    setCaption(kCaption);
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setClientSize(kDesignClientWidth, kDesignClientHeight);
    setPicture(design(QStringLiteral("Background")));
    placeControls();
}

// A control's name is also what its picture is fetched by, so a changed name needs a picture to
// match. The day handlers capture the day by value, which leaves each picture its own number after
// the loop has ended.
void NewBDay::placeControls()
{
    Image1.place(*this, QStringLiteral("Image1"), 1200, 3720, 8580, 6015);
    Image1.setStretch(true);
    Image1.setPicture(design(QStringLiteral("Image1")));
    for (std::size_t c = 0; c < WeekdayHeader.size(); ++c) {
        // Same column arithmetic as BirthdayGrid, so each header stands over its days: Thursday, c
        // = 4, lands at 1320 + 4800 = 6120.
        WeekdayHeader[c].place(*this, kWeekdayHeaders[c], birthdays::kGridLeft + birthdays::kColumnPitch * static_cast<int>(c),
                               kHeaderTop);
        WeekdayHeader[c].setPicture(design(kWeekdayHeaders[c]));
    }
    // The plain days first, so every highlighted twin lies in front of every plain day.
    for (int day = 1; day <= birthdays::kMaxDays; ++day) {
        // A starting place as if the 1st were a Sunday; showDays moves the days to the real
        // month's cells.
        const birthdays::GridCell cell = birthdays::BirthdayGrid(0, day);
        forms::Image& plain = Day[at(day)];
        plain.place(*this, kDayWords[at(day)], cell.left, cell.top);
        plain.setPicture(design(kDayWords[at(day)]));
        plain.onClick = [this, day] { Day_Click(day); };
    }
    for (int day = 1; day <= birthdays::kMaxDays; ++day) {
        const QString name = kDayWords[at(day)] + QStringLiteral("YELLOW");
        forms::Image& twin = DayYELLOW[at(day)];
        twin.place(*this, name, kParkingLeft, 0);
        twin.setPicture(design(name));
        twin.onClick = [this, day] { DayYELLOW_Click(day); };
    }
    for (int month = 1; month <= birthdays::kMonths; ++month) {
        forms::Image& banner = MonthBanner[at(month)];
        banner.place(*this, kBannerNames[at(month)], kBannerLeft, kMonthRowTop);
        banner.setPicture(design(kBannerNames[at(month)]));
        const QString french = QStringLiteral("FrenchMonths%1").arg(month - 1);
        FrenchMonths[at(month)].place(*this, french, kBannerLeft, kMonthRowTop);
        FrenchMonths[at(month)].setPicture(design(french));

        // The target month serves only to name the picture; the step itself is taken by choice_,
        // so the twelve arrows of a direction share one handler.
        const QString last = arrowName(QStringLiteral("LastMonth"), month, birthdays::MonthBefore(month));
        LastMonth[at(month)].place(*this, last, kLastMonthLeft, kMonthRowTop);
        LastMonth[at(month)].setPicture(design(last));
        LastMonth[at(month)].onClick = [this] { LastMonth_Click(); };
        const QString next = arrowName(QStringLiteral("NextMonth"), month, birthdays::MonthAfter(month));
        NextMonth[at(month)].place(*this, next, kNextMonthLeft, kMonthRowTop);
        NextMonth[at(month)].setPicture(design(next));
        NextMonth[at(month)].onClick = [this] { NextMonth_Click(); };
    }
    SaveBirthdayButton.place(*this, QStringLiteral("SaveBirthdayButton"), 9915, 6360);
    SaveBirthdayButton.setPicture(design(QStringLiteral("SaveBirthdayButton")));
    SaveBirthdayButton.onClick = [this] { SaveBirthdayButton_Click(); };
    GoBackButton.place(*this, QStringLiteral("GoBackButton"), 9915, 8160);
    GoBackButton.setPicture(design(QStringLiteral("GoBackButton")));
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
}

// Makes a fresh choice at each load, so nothing picked before survives. Today starts as the chosen
// day, so saving without a click stores today.
void NewBDay::Form_Load()
{
    setWidth(kLoadedWidth);
    // Today is read once, so a month or year turning over at midnight cannot mix two dates.
    choice_.emplace(Today(), birthdays::LanguageOfMonthNames(birthdays::PickerLocale()));
    showMonth();
}

// Takes its own copy of the student, so later changes on the caller's side do not reach a save. An
// empty listener replaces an earlier one too.
void NewBDay::openFor(const BirthdayStudent& student, BirthdaySaved saved)
{
    student_ = student;
    saved_ = std::move(saved);
    setCaption(kCaption + QStringLiteral(" - ") + student.name);
    StudentNameLBL.setText(student.name);
}

// The banner of the month shown, in the picker's language, with its two arrows; the others
// hidden.
void NewBDay::showMonth()
{
    const int shown = choice_->month();
    const bool french = choice_->language() == MonthLanguage::French;
    for (int month = 1; month <= birthdays::kMonths; ++month) {
        // Both banner sets stand on the same spot, so only one of the two may show for the month.
        MonthBanner[at(month)].setVisible(!french && month == shown);
        FrenchMonths[at(month)].setVisible(french && month == shown);
        LastMonth[at(month)].setVisible(month == shown);
        NextMonth[at(month)].setVisible(month == shown);
    }
    showDays();
}

// The days of the month on their cells, each twin on its day's cell, shown in front of the
// highlighted day only.
void NewBDay::showDays()
{
    const birthdays::MonthLayout& layout = choice_->layout();
    const int highlighted = choice_->highlightedDay();
    for (int day = 1; day <= birthdays::kMaxDays; ++day) {
        const bool inMonth = day <= layout.length;
        forms::Image& plain = Day[at(day)];
        forms::Image& twin = DayYELLOW[at(day)];
        // Days past the month's end have no cell in the layout; they keep their old place and are
        // hidden, as 31 is in April.
        if (inMonth) {
            const birthdays::GridCell& cell = layout.cells[at(day)];
            plain.move(cell.left, cell.top);
            twin.move(cell.left, cell.top);
        }
        plain.setVisible(inMonth);
        // A highlight of 0 matches no day, so every twin is hidden.
        twin.setVisible(day == highlighted);
    }
}

void NewBDay::Day_Click(int day)
{
    choice_->select(day);
    showDays();
}

// A highlighted day's twin lies over it and gets the click. This removes only the highlight; the
// day stays chosen and is what a save would store.
void NewBDay::DayYELLOW_Click(int)
{
    choice_->clearHighlight();
    showDays();
}

// The chosen day is carried along: 31 picked in March is still chosen in February, where
// refuseSave turns it down.
void NewBDay::LastMonth_Click()
{
    choice_->stepBack();
    showMonth();
}

void NewBDay::NextMonth_Click()
{
    choice_->stepForward();
    showMonth();
}

// A day the chosen month does not have, or a picker opened for no student, is never saved:
// the student is told and the picker stays open.
bool NewBDay::refuseSave()
{
    // canSave judges by a leap year: 29 picked in January and carried into February passes in any
    // year, while 30 does not.
    if (!choice_->canSave()) {
        const QString month = birthdays::MonthName(choice_->month(), MonthLanguage::English);
        forms::ShowMessage(kCaption, QStringLiteral("%1 has no day %2. Please click your birthday on the calendar.")
                                         .arg(month)
                                         .arg(choice_->chosenDay()));
        return true;
    }
    // Slot 0, the value of a student never set, fails here, so the file is not touched before
    // openFor has run.
    if (!isRosterNumber(student_.rosterNum) || student_.slot < 1 || student_.slot > rosters::kSlotCount) {
        forms::ShowMessage(kCaption, QStringLiteral("No birthday was saved: the picker was not opened for a student. "
                                                    "Please open it again from the student's name."),
                           forms::MessageKind::Warning);
        return true;
    }
    return false;
}

void NewBDay::SaveBirthdayButton_Click()
{
    if (refuseSave())
        return;
    // Taken once, so the file and the listener get the same text.
    const QString key = choice_->key();
    // A failed write stops here: the picker stays open and nothing is confirmed.
    birthdays::SaveBirthdayOfSlot(student_.rosterNum, student_.slot, key);
    // The listener is optional, and calling an empty std::function would throw.
    if (saved_)
        saved_(student_, key);
    forms::the<BdayUpdate>().Show();
    Close();
}

// Leaves without writing, and the listener is not told.
void NewBDay::GoBackButton_Click()
{
    Close();
}

} // namespace quillon
