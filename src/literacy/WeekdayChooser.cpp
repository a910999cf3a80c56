#include "literacy/WeekdayChooser.h"

#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "literacy/TrackerFiles.h"

namespace quillon {
namespace {

constexpr int kButtonWidth = 4215;
constexpr int kButtonHeight = 1065;
constexpr int kLeftColumn = 720;
constexpr int kRightColumn = 5520;

struct DayButton {
    const char* name;
    int left;
    int top;
};
// Monday to Friday, then the whole week.
constexpr DayButton kDayButtons[] = {
    {"ChooseMonday", kLeftColumn, 3000},    {"ChooseTuesday", kLeftColumn, 4200}, {"ChooseWednesday", kLeftColumn, 5400},
    {"ChooseThursday", kRightColumn, 3000}, {"ChooseFriday", kRightColumn, 4200},
};
constexpr DayButton kAllWeekButton{"ChooseAllWeek", kRightColumn, 5400};

// The chart window shown with the export of its kind alone (the other's picture is never
// unpacked), its rows removed for a new build.
WeekChartWindow& freshChart(bool wholeWeek)
{
    WeekChartWindow& chart = forms::the<WeekChartWindow>();
    chart.SaveToExcelWHOLEWEEK.setVisible(wholeWeek);
    chart.SaveToExcelONEDAY.setVisible(!wholeWeek);
    chart.Show();
    chart.ResultsView.table().clearRows();
    return chart;
}

} // namespace

WeekdayChooser::WeekdayChooser() : forms::Form(QStringLiteral("ChooseLiteracyStationWEEKDAY"))
{
    setCaption(QStringLiteral("Which Weekday Would You Like To View The Picks For?"));
    setTeacherName(QStringLiteral("the week chart"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(10545, 8130);
    setPicture(design(QStringLiteral("Background")));

    for (int day : ChooseDay.indexes()) {
        const DayButton& at = kDayButtons[day - 1];
        ChooseDay[day].placeDesigned(*this, QString::fromLatin1(at.name), at.left, at.top, kButtonWidth, kButtonHeight);
        ChooseDay[day].onClick = [this, day] { ChooseDay_Click(day); };
    }
    ChooseAllWeek.placeDesigned(*this, QString::fromLatin1(kAllWeekButton.name), kAllWeekButton.left,
                                kAllWeekButton.top, kButtonWidth, kButtonHeight);
    ChooseAllWeek.onClick = [this] { ChooseAllWeek_Click(); };
    BackButton.placeDesigned(*this, QStringLiteral("BackButton"), 7320, 7320, 2835, 660);
    BackButton.onClick = [this] { BackButton_Click(); };
}

void WeekdayChooser::ChooseDay_Click(int day)
{
    WeekChartWindow& chart = freshChart(false);
    forms::the<LiteracyBoard>().dayOfPicks.LoadPicksOfDay(literacy::SchoolDayName(day));
    chart.CheckToSeeWhatDayIsChosen();
    chart.InitializeListViewONEDAY();
    chart.LOADStudentRosterNames();
    chart.CheckChoiceListStudent1();
}

void WeekdayChooser::ChooseAllWeek_Click()
{
    WeekChartWindow& chart = freshChart(true);
    literacy::DayOfPicks& board = forms::the<LiteracyBoard>().dayOfPicks;
    board.LoadPicksOfDay(literacy::SchoolDayName(1));
    chart.InitializeListViewWHOLEWEEK();
    chart.LOADStudentRosterNames();
    chart.CheckChoiceListStudentWHOLEWEEK(1);
    // The five days pass through the same lists: each is marked before the next is loaded.
    for (int day = 2; day <= literacy::kSchoolDays; ++day) {
        board.LoadPicksOfDay(literacy::SchoolDayName(day));
        chart.CheckChoiceListStudentWHOLEWEEK(day);
    }
}

void WeekdayChooser::BackButton_Click()
{
    backToBoard();
    Close(forms::CloseReason::Program);
}

void WeekdayChooser::Form_QueryUnload(forms::CloseReason reason)
{
    // The close box leaves as Back does; a board that closes takes this window with it.
    if (reason == forms::CloseReason::User)
        backToBoard();
}

void WeekdayChooser::backToBoard()
{
    LiteracyBoard* board = forms::find<LiteracyBoard>();
    if (!board)
        return;
    // Today's saved picks first, named in English whatever the system's language: a board
    // that shows takes picks, and they are written to the file of the board's weekday.
    board->dayOfPicks.LoadPicksOfDay(literacy::EnglishWeekdayName(Today()));
    board->Show();
    if (TrackerOptions* options = forms::find<TrackerOptions>())
        options->Show();
}

} // namespace quillon
