/*
 * Builds the week chart by passing saved picks through the pick board. A click shows the chart
 * without rows, puts a weekday on the board and loads its picks there, then has the chart set up
 * its columns, list the names and mark the choices. The board and the chart are shared windows, so
 * what one click leaves in them is still there at the next. The whole week repeats the load and
 * the marking for each school day, and Back puts today's picks on the board again.
 */
#include "literacy/ChooseLiteracyStationWEEKDAY.h"

#include "literacy/LiteracyStation.h"
#include "literacy/LiteracyStationOptions.h"
#include "literacy/LiteracyStationWeekView.h"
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

// The chart window shown, with its rows removed for a new build.
LiteracyStationWeekView& freshChart()
{
    LiteracyStationWeekView& chart = forms::the<LiteracyStationWeekView>();
    chart.Show();
    chart.ResultsView.clearRows();
    return chart;
}

} // namespace

ChooseLiteracyStationWEEKDAY::ChooseLiteracyStationWEEKDAY() : forms::Form(QStringLiteral("ChooseLiteracyStationWEEKDAY"))
{
    setCaption(QStringLiteral("Which Weekday Would You Like To View The Picks For?"));
    setTeacherName(QStringLiteral("the week chart"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(10545, 8130);
    setPicture(design(QStringLiteral("Background")));

    for (int day : ChooseDay.indexes()) {
        // Days count from 1 and the table from 0: day 4 takes entry 3, ChooseThursday, at the top
        // of the right column.
        const DayButton& at = kDayButtons[day - 1];
        ChooseDay[day].placeDesigned(*this, QString::fromLatin1(at.name), at.left, at.top, kButtonWidth, kButtonHeight);
        // The day is captured by value, so each button keeps its own number after the loop has
        // moved on.
        ChooseDay[day].onClick = [this, day] { ChooseDay_Click(day); };
    }
    ChooseAllWeek.placeDesigned(*this, QString::fromLatin1(kAllWeekButton.name), kAllWeekButton.left,
                                kAllWeekButton.top, kButtonWidth, kButtonHeight);
    ChooseAllWeek.onClick = [this] { ChooseAllWeek_Click(); };
    BackButton.placeDesigned(*this, QStringLiteral("BackButton"), 7320, 7320, 2835, 660);
    BackButton.onClick = [this] { BackButton_Click(); };
}

void ChooseLiteracyStationWEEKDAY::loadPicksOf(LiteracyStation& board, const QString& weekDay)
{
    board.EmptyStudentChoices();
    // The load call below takes no day, so the weekday has to be on the board before it runs.
    board.WeekDay.setText(weekDay);
    board.PickROSTERToLoadPrevChoices();
}

void ChooseLiteracyStationWEEKDAY::ChooseDay_Click(int day)
{
    LiteracyStationWeekView& chart = freshChart();
    LiteracyStation& board = forms::the<LiteracyStation>();
    // The same steps as loadPicksOf, but with the chart's own day check run between the change of
    // weekday and the load.
    board.EmptyStudentChoices();
    board.WeekDay.setText(literacy::SchoolDayName(day));
    chart.CheckToSeeWhatDayIsChosen();
    board.PickROSTERToLoadPrevChoices();
    chart.InitializeListViewONEDAY();
    chart.LOADStudentRosterNames();
    chart.CheckChoiceListStudent1();
    // Both buttons are set on every click, because the shared chart window may still show the save
    // button of the other kind of chart.
    chart.SaveToExcelWHOLEWEEK.setVisible(false);
    chart.SaveToExcelONEDAY.setVisible(true);
}

void ChooseLiteracyStationWEEKDAY::ChooseAllWeek_Click()
{
    LiteracyStationWeekView& chart = freshChart();
    LiteracyStation& board = forms::the<LiteracyStation>();
    // Monday is loaded ahead of the loop because the columns and names are set up once, between
    // its load and its marking; days 2 to 5 then mark the rows already there.
    loadPicksOf(board, literacy::SchoolDayName(1));
    chart.InitializeListViewWHOLEWEEK();
    chart.LOADStudentRosterNames();
    chart.CheckChoiceListStudentWHOLEWEEK(1);
    // The five days pass through the same lists: each is marked before the next is loaded.
    for (int day = 2; day <= literacy::kSchoolDays; ++day) {
        loadPicksOf(board, literacy::SchoolDayName(day));
        chart.CheckChoiceListStudentWHOLEWEEK(day);
    }
    chart.SaveToExcelWHOLEWEEK.setVisible(true);
    chart.SaveToExcelONEDAY.setVisible(false);
}

void ChooseLiteracyStationWEEKDAY::BackButton_Click()
{
    Close(forms::CloseReason::Program);
    LiteracyStation& board = forms::the<LiteracyStation>();
    board.Show();
    forms::the<LiteracyStationOptions>().Show();
    // The board goes on with today's saved picks, named in English whatever the system's language.
    loadPicksOf(board, literacy::EnglishWeekdayName(Today()));
}

} // namespace quillon
