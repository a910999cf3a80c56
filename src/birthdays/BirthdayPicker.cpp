#include "birthdays/BirthdayPicker.h"

#include "birthdays/BirthdaySavedMessage.h"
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
constexpr int kHeaderTop = 3480; // over the grid's columns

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
const std::array<QString, birthdays::kMonths> kArrowMonthNames{
    QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
constexpr int kBannerLeft = 4080;
constexpr int kMonthRowTop = 2280;
constexpr int kLastMonthLeft = 120;
constexpr int kNextMonthLeft = 9480;

// The entry of a table kept by day or by month.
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

// The refusal of a day the month lacks, in the language the picker names its months in.
QString noSuchDayMessage(int month, int day, MonthLanguage language)
{
    const QString name = birthdays::MonthName(month, language);
    if (language == MonthLanguage::French)
        return QStringLiteral("Il n'y a pas de %1 %2. Clique sur ton anniversaire dans le calendrier.").arg(day).arg(name);
    return QStringLiteral("%1 has no day %2. Please click your birthday on the calendar.").arg(name).arg(day);
}

} // namespace

void OpenBirthdayPicker(const BirthdayStudent& student, BirthdaySaved saved)
{
    BirthdayPicker& picker = forms::the<BirthdayPicker>();
    picker.Show();
    picker.openFor(student, std::move(saved));
}

BirthdayPicker::BirthdayPicker() : forms::Form(QStringLiteral("NewBDay"))
{
    setCaption(kCaption);
    setTeacherName(QStringLiteral("the birthday picker"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setClientSize(kDesignClientWidth, kDesignClientHeight);
    setPicture(design(QStringLiteral("Background")));
    placeControls();
}

void BirthdayPicker::placeControls()
{
    Image1.placeDesigned(*this, QStringLiteral("Image1"), 1200, 3720, 8580, 6015);
    Image1.setStretch(true);
    for (int weekday : WeekdayHeader.indexes())
        WeekdayHeader[weekday].placeDesigned(*this, kWeekdayHeaders[static_cast<std::size_t>(weekday)],
                                             birthdays::BirthdayGrid(weekday, 1).left, kHeaderTop);
    // The plain days first, so every highlighted twin lies in front of every plain day.
    for (int day : Day.indexes()) {
        const birthdays::GridCell cell = birthdays::BirthdayGrid(0, day);
        Day[day].placeDesigned(*this, kDayWords[at(day)], cell.left, cell.top);
        Day[day].onClick = [this, day] { Day_Click(day); };
    }
    for (int day : DayYELLOW.indexes()) {
        DayYELLOW[day].placeDesigned(*this, kDayWords[at(day)] + QStringLiteral("YELLOW"), kParkingLeft, 0);
        DayYELLOW[day].onClick = [this, day] { DayYELLOW_Click(day); };
    }
    for (int month : MonthBanner.indexes()) {
        MonthBanner[month].placeDesigned(*this, kBannerNames[at(month)], kBannerLeft, kMonthRowTop);
        FrenchMonths[month - 1].placeDesigned(*this, QStringLiteral("FrenchMonths%1").arg(month - 1), kBannerLeft,
                                              kMonthRowTop);
        LastMonth[month].placeDesigned(*this, arrowName(QStringLiteral("LastMonth"), month, birthdays::MonthBefore(month)),
                                       kLastMonthLeft, kMonthRowTop);
        LastMonth[month].onClick = [this] { LastMonth_Click(); };
        NextMonth[month].placeDesigned(*this, arrowName(QStringLiteral("NextMonth"), month, birthdays::MonthAfter(month)),
                                       kNextMonthLeft, kMonthRowTop);
        NextMonth[month].onClick = [this] { NextMonth_Click(); };
    }
    SaveBirthdayButton.placeDesigned(*this, QStringLiteral("SaveBirthdayButton"), 9915, 6360);
    SaveBirthdayButton.onClick = [this] { SaveBirthdayButton_Click(); };
    GoBackButton.placeDesigned(*this, QStringLiteral("GoBackButton"), 9915, 8160);
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
}

void BirthdayPicker::Form_Load()
{
    setWidth(kLoadedWidth);
    // Today is read once, so a month or year turning over at midnight cannot mix two dates.
    choice_.emplace(Today(), birthdays::LanguageOfMonthNames(birthdays::PickerLocale()));
    showMonth();
}

void BirthdayPicker::openFor(const BirthdayStudent& student, BirthdaySaved saved)
{
    student_ = student;
    saved_ = std::move(saved);
    setCaption(kCaption + QStringLiteral(" - ") + student.name);
    StudentNameLBL.setText(student.name);
}

// The banner of the month shown, in the picker's language, with its two arrows; the others
// hidden.
void BirthdayPicker::showMonth()
{
    const int shown = choice_->month();
    const bool french = choice_->language() == MonthLanguage::French;
    for (int month : MonthBanner.indexes()) {
        MonthBanner[month].setVisible(!french && month == shown);
        FrenchMonths[month - 1].setVisible(french && month == shown);
        LastMonth[month].setVisible(month == shown);
        NextMonth[month].setVisible(month == shown);
    }
    showDays();
}

// The days of the month on their cells, each twin on its day's cell, shown in front of the
// highlighted day only.
void BirthdayPicker::showDays()
{
    const birthdays::MonthLayout& layout = choice_->layout();
    const int highlighted = choice_->highlightedDay();
    for (int day : Day.indexes()) {
        const bool inMonth = day <= layout.length;
        forms::Image& plain = Day[day];
        forms::Image& twin = DayYELLOW[day];
        if (inMonth) {
            const birthdays::GridCell& cell = layout.cells[at(day)];
            plain.move(cell.left, cell.top);
            twin.move(cell.left, cell.top);
        }
        plain.setVisible(inMonth);
        twin.setVisible(day == highlighted);
    }
}

void BirthdayPicker::Day_Click(int day)
{
    choice_->select(day);
    showDays();
}

void BirthdayPicker::DayYELLOW_Click(int)
{
    choice_->clearHighlight();
    showDays();
}

void BirthdayPicker::LastMonth_Click()
{
    choice_->stepBack();
    showMonth();
}

void BirthdayPicker::NextMonth_Click()
{
    choice_->stepForward();
    showMonth();
}

// A day the chosen month does not have, or a picker opened for no student, is never saved:
// the student is told and the picker stays open.
bool BirthdayPicker::refuseSave()
{
    if (!choice_->canSave()) {
        forms::ShowMessage(kCaption, noSuchDayMessage(choice_->month(), choice_->chosenDay(), choice_->language()));
        return true;
    }
    if (!isRosterNumber(student_.rosterNum) || student_.slot < 1 || student_.slot > rosters::kSlotCount) {
        forms::ShowMessage(kCaption, QStringLiteral("No birthday was saved: the picker was not opened for a student. "
                                                    "Please open it again from the student's name."),
                           forms::MessageKind::Warning);
        return true;
    }
    return false;
}

void BirthdayPicker::SaveBirthdayButton_Click()
{
    if (refuseSave())
        return;
    const QString key = choice_->key();
    // A failed write stops here: the picker stays open and nothing is confirmed.
    birthdays::SaveBirthdayOfSlot(student_.rosterNum, student_.slot, key);
    if (saved_)
        saved_(student_, key);
    forms::the<BirthdaySavedMessage>().Show();
    Close();
}

void BirthdayPicker::GoBackButton_Click()
{
    Close();
}

} // namespace quillon
