/*
 * Lays out the pick board and its popup in code and sends their clicks to handlers. The
 * constructor places the station columns, name slots and buttons, and each click handler carries
 * its station number or slot index, so one method serves them all. Picks, take-backs and clearing
 * change dayOfPicks and a column's list elsewhere in the class, then come back here for showCount
 * and StationHeight, which read the list and so must run after it has changed.
 */
#include "literacy/LiteracyBoard.h"

#include "forms/DesignedButtons.h"
#include "literacy/TrackerOptions.h"
#include "literacy/TrackerFiles.h"

namespace quillon {
namespace {

// The form is first laid out at this full size; Form_Load then narrows it to kBoardWidth, which
// still holds the Options and Reset Lists buttons, whose right edge is 15120 + 1980 = 17100.
constexpr int kDesignWidth = 20460;
constexpr int kDesignHeight = 9090;
// Wide enough for the teacher's Options and Reset Lists buttons; the fields further right
// are not controls, so nothing else shows.
constexpr int kBoardWidth = 17340;

constexpr int kSlotWidth = 2010;
constexpr int kSlotHeight = 510;
constexpr int kSlotsPerColumn = 6;
constexpr int kSlotColumnStep = 2400;
constexpr int kSlotRowStep = 600;
constexpr int kSlotsLeft = 120;
constexpr int kSlotsTop = 5520;
// The 31st slot starts a sixth column alone. The column step would put it at 120 + 5 * 2400 =
// 12120, so its left is given here instead.
constexpr int kLastSlotLeft = 12000;

constexpr int kBannerTop = 120;
constexpr int kBannerWidth = 2400;
constexpr int kBannerHeight = 5280;
// List and count lie within the banner's height: the list spans 1560 to 3900, the count starts at
// 3960 and the banner ends at 5400, above the name slots at 5520.
constexpr int kListTop = 1560;
constexpr int kListDesignHeight = 2340;
constexpr int kCountTop = 3960;

constexpr int kButtonWidth = 1980;
constexpr int kButtonHeight = 1080;

} // namespace

LiteracyBoard::LiteracyBoard() : forms::Form(QStringLiteral("LiteracyStation"))
{
    // The design caption stands until a class is named. SetUpAfreshIfHolding tells from the start
    // of the caption whether a class name is shown, so the caption must go through setClassTitle.
    setClassTitle(std::nullopt);
    setTeacherName(QStringLiteral("the literacy station tracker"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    setPicture(design(QStringLiteral("Background")));
    designStations();
    designNameSlots();
    designButtons();
}

void LiteracyBoard::designStations()
{
    for (const literacy::StationChoice& choice : literacy::kStations) {
        StationColumn& column = Station[choice.number];
        column.Banner.placeDesigned(*this, choice.stem + QStringLiteral("Banner"), choice.bannerLeft, kBannerTop,
                                    kBannerWidth, kBannerHeight);
        column.List.place(*this, choice.stem + QStringLiteral("List"), choice.listLeft, kListTop, choice.listWidth,
                          kListDesignHeight);
        column.List.setFont(forms::DesignFont(QStringLiteral("Arial"), 12, true));
        column.List.setShrinkToFit(forms::kNarrowNamePoints);
        // A list taking the focus makes its first name current, which would take it back.
        column.List.widget()->setFocusPolicy(Qt::NoFocus);
        column.CountLBL.place(*this, choice.countLabel, choice.countLeft, kCountTop, 1095, 375);
        column.CountLBL.setStyle(forms::WhiteBoldCentred(20.25));
        column.CountLBL.setCaption(QStringLiteral("0"));

        // Captured by value, so each handler keeps its own station number after the loop has moved
        // on.
        const int number = choice.number;
        column.Banner.onClick = [this, number] { Banner_Click(number); };
        // A click on the count picks the station just as one on its banner does.
        column.CountLBL.onClick = [this, number] { Banner_Click(number); };
        // The index is read at the moment of the click; List_Click ignores one outside the list,
        // such as -1 when no name is current.
        column.List.onClick = [this, number] { List_Click(number, Station[number].List.listIndex()); };
    }
}

void LiteracyBoard::designNameSlots()
{
    const Picture nameBack = design(QStringLiteral("StudentNameBack"));
    for (int i : StudentNameBack.indexes()) {
        const bool alone = i == StudentNameBack.last();
        // Slots fill downwards, six to a column: index 13 is column 2, row 1, so left 120 + 2 *
        // 2400 = 4920 and top 5520 + 600 = 6120.
        const int left = alone ? kLastSlotLeft : kSlotsLeft + kSlotColumnStep * (i / kSlotsPerColumn);
        const int top = alone ? kSlotsTop : kSlotsTop + kSlotRowStep * (i % kSlotsPerColumn);
        StudentNameBack[i].place(*this, QStringLiteral("StudentNameBack%1").arg(i), left, top, kSlotWidth, kSlotHeight);
        StudentNameBack[i].setPicture(nameBack);
        forms::Label& name = StudentNameLBL[i];
        // The label is placed inside its tile, so 120 and 60 count from the tile's corner, not the
        // form's.
        name.place(StudentNameBack[i], QStringLiteral("StudentNameLBL%1").arg(i), 120, 60, 1815, kSlotHeight - 60);
        name.setStyle(forms::WhiteBoldCentred(12));
        name.setShrinkToFit();
        name.setCaption(QStringLiteral("Student Name"));
        name.onClick = [this, i] { StudentNameLBL_Click(i); };
    }
}

void LiteracyBoard::designButtons()
{
    constexpr int w = kButtonWidth, h = kButtonHeight;
    forms::PlaceDesignedButtons<LiteracyBoard>(
        *this, *this, {
                   {&LiteracyBoard::ResetButton, "ResetButton", 12600, 6600, &LiteracyBoard::ResetButton_Click, w, h},
                   {&LiteracyBoard::ExitButton, "ExitButton", 12600, 7920, &LiteracyBoard::ExitButton_Click, w, h},
                   {&LiteracyBoard::OptionsButton, "OptionsButton", 15120, 3840, &LiteracyBoard::OptionsButton_Click, w, h},
                   {&LiteracyBoard::ResetListsButton, "ResetListsButton", 15120, 6720, &LiteracyBoard::ResetListsButton_Click, w, h},
               });
}

void LiteracyBoard::Form_Load()
{
    StopAllSound();
    setWidth(kBoardWidth);
    // A starting day only: SetUpForClass replaces it with the weekday of the class read.
    dayOfPicks.WeekDay = literacy::EnglishWeekdayName(Today());
    for (const literacy::StationChoice& choice : literacy::kStations)
        StationHeight(choice.number);
}

// Has to follow every change in the number of names, or the list keeps the height of its earlier
// count.
void LiteracyBoard::StationHeight(int number)
{
    forms::ListBox& list = Station[number].List;
    list.setHeight(literacy::ListHeight(list.listCount()));
}

void LiteracyBoard::ExitButton_Click()
{
    // Every pick is already in its file.
    Close(forms::CloseReason::Program);
}

void LiteracyBoard::OptionsButton_Click()
{
    // The board is hidden, not closed, so it keeps its class and selection. SetUpAfreshIfHolding
    // takes a hidden board to be behind its options and shows it again.
    forms::the<TrackerOptions>().Show();
    Hide();
}

// Changes neither the station's Status nor its picks. The three controls must switch together,
// since stationShown asks the banner alone.
void LiteracyBoard::setStationShown(int number, bool shown)
{
    StationColumn& column = Station[number];
    column.Banner.setVisible(shown);
    column.List.setVisible(shown);
    column.CountLBL.setVisible(shown);
}

// Counts the names in the list control, not the picks in dayOfPicks.
void LiteracyBoard::showCount(int number)
{
    StationColumn& column = Station[number];
    column.CountLBL.setCaption(QString::number(column.List.listCount()));
}

// ---- The popup

PickMadeMessage::PickMadeMessage() : forms::Form(QStringLiteral("ResultLiteracyStation"))
{
    setCaption(QStringLiteral("Congratulations! You have chosen..."));
    setTeacherName(QStringLiteral("the literacy station message"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(9330, 7230);
    setPicture(design(QStringLiteral("Background")));

    StudentNameChoosen.place(*this, QStringLiteral("StudentNameChoosen"), 120, 1440, 9135, 1095);
    StudentNameChoosen.setStyle(forms::WhiteBoldCentred(48));
    StudentNameChoosen.setShrinkToFit();
    // A placeholder, as is the caption of ChoicePicked; Banner_Click sets both right after showing
    // the popup.
    StudentNameChoosen.setCaption(QStringLiteral("Student Name"));
    ChoicePicked.place(*this, QStringLiteral("ChoicePicked"), 120, 3480, 9135, 1095);
    forms::LabelStyle lightYellow = forms::WhiteBoldCentred(42);
    // Blue 0x80 with green and red at 0xFF gives the light yellow.
    lightYellow.foreColor = forms::BgrColor(0x0080FFFF);
    ChoicePicked.setStyle(lightYellow);
    ChoicePicked.setCaption(QStringLiteral("Student Name"));
    OkButton.placeDesigned(*this, QStringLiteral("OkButton"), 3480, 5760, 2325, 900);
    OkButton.onClick = [this] { OkButton_Click(); };
}

void PickMadeMessage::OkButton_Click()
{
    Close(forms::CloseReason::Program);
    // Cuts off the station's sound, which Banner_Click starts once the popup is up.
    StopAllSound();
}

} // namespace quillon
