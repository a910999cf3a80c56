// The week chart window: its design, day labels, columns, rows and marks.
#include "literacy/WeekChartWindow.h"

#include "forms/DesignedButtons.h"
#include "literacy/LiteracyBoard.h"
#include "rosters/RosterFiles.h"

namespace quillon {
namespace {

constexpr int kLabelTop = 0;
constexpr int kLabelHeight = 975;
// A one-day chart's label stands in the middle.
constexpr int kOneDayLabelLeft = 6360;
constexpr std::array<int, literacy::kSchoolDays> kLabelLefts{1905, 4515, 7170, 9765, 12375};

// Where school day 1 to 5's group of columns starts and ends on the chart, in twips.
std::pair<int, int> DayColumnsSpan(int day)
{
    const QList<literacy::ChartColumn> columns = literacy::WholeWeekColumns();
    int start = 0;
    for (int column = 0; column < 1 + (day - 1) * literacy::kStationCount; ++column)
        start += columns[column].width;
    int end = start;
    for (int station = 0; station < literacy::kStationCount; ++station)
        end += columns[1 + (day - 1) * literacy::kStationCount + station].width;
    return {start, end};
}

// A day's label keeps its design left and is as wide as centres it over its day's columns.
int DayLabelWidth(int day)
{
    const auto [start, end] = DayColumnsSpan(day);
    const int left = kLabelLefts[static_cast<std::size_t>(day - 1)];
    return end - start - 2 * (left - start);
}

constexpr int kButtonWidth = 2925;
constexpr int kButtonHeight = 1350;

const QString kDesignTitle = QStringLiteral("Literacy Station Student Picks For Week Of");
const QString kAttention = QStringLiteral(
    "Attention: The SAVE TO EXCEL button only support Excel 2007 at this time! If you have another version of "
    "Excel, please use the SAVE SCREEN SHOT button.");

} // namespace

WeekChartWindow::WeekChartWindow() : forms::Form(QStringLiteral("LiteracyStationWeekView"))
{
    setCaption(kDesignTitle);
    setTeacherName(QStringLiteral("the week chart"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(14940, 9510);
    setPicture(design(QStringLiteral("Background")));

    ResultsView.place(*this, QStringLiteral("ResultsView"), 0, 1200, 14895, 6855);
    designLabels();
    designButtons();
}

void WeekChartWindow::designLabels()
{
    for (int day : DayLBL.indexes()) {
        forms::Label& label = DayLBL[day];
        const QString name = literacy::SchoolDayName(day);
        label.place(*this, name + QStringLiteral("LBL"), kLabelLefts[static_cast<std::size_t>(day - 1)], kLabelTop,
                    DayLabelWidth(day), kLabelHeight);
        label.setStyle(forms::WhiteBoldCentred(21.75));
        label.setWordWrap(true);
        // A long date takes smaller type rather than run into the next day's.
        label.setShrinkToFit();
        label.setCaption(name);
    }
    // Wide over the print button's place (never shown), so the note holds in readable type on
    // a small screen too.
    AttentionLBL.place(*this, QStringLiteral("AttentionLBL"), 6480, 8115, 5250, 1395);
    forms::LabelStyle small = forms::WhiteBoldCentred(8.25);
    small.font.setBold(false);
    AttentionLBL.setStyle(small);
    AttentionLBL.setWordWrap(true);
    AttentionLBL.setShrinkToFit();
    AttentionLBL.setCaption(kAttention);
}

void WeekChartWindow::designButtons()
{
    using Chart = WeekChartWindow;
    constexpr int w = kButtonWidth, h = kButtonHeight;
    forms::PlaceDesignedButtons<Chart>(
        *this, *this, {
                   {&Chart::SaveScreenButton, "SaveScreenButton", 240, 8115, &Chart::SaveScreenButton_Click, w, h},
                   {&Chart::SaveToExcelONEDAY, "SaveToExcelONEDAY", 3500, 8120, &Chart::SaveToExcelONEDAY_Click, w, h},
                   {&Chart::SaveToExcelWHOLEWEEK, "SaveToExcelWHOLEWEEK", 3500, 8120, &Chart::SaveToExcelWHOLEWEEK_Click, w, h},
                   {&Chart::PrintChartButton, "PrintChartButton", 8760, 8160, &Chart::PrintChartButton_Click, w, h},
                   {&Chart::GoBackButton, "GoBackButton", 11880, 8120, &Chart::GoBackButton_Click, w, h},
               });
}

void WeekChartWindow::Form_Load()
{
    PrintChartButton.setVisible(false);
}

// ---- Day labels

void WeekChartWindow::FindOutWhatDayWas(int day, const QDate& today)
{
    DayLBL[day].setCaption(literacy::DayLabelCaption(day, today, QLocale()));
}

void WeekChartWindow::CheckToSeeWhatDayIsChosen()
{
    const int chosen = literacy::SchoolDayOfName(forms::the<LiteracyBoard>().dayOfPicks.WeekDay);
    if (chosen == 0)
        return;
    DayLBL[chosen].setLeft(kOneDayLabelLeft);
    for (int day : DayLBL.indexes())
        DayLBL[day].setVisible(day == chosen);
    FindOutWhatDayWas(chosen, Today());
}

// ---- Columns and rows

void WeekChartWindow::InitializeListViewONEDAY()
{
    ResultsView.table().setColumns(literacy::OneDayColumns());
}

void WeekChartWindow::InitializeListViewWHOLEWEEK()
{
    // Each label over its own day's columns, also after a one-day chart moved one to the middle.
    for (int day : DayLBL.indexes()) {
        DayLBL[day].setLeft(kLabelLefts[static_cast<std::size_t>(day - 1)]);
        DayLBL[day].setVisible(true);
    }
    // One reading of the clock for the whole week: a chart made across midnight is one week.
    const QDate today = Today();
    for (int day : DayLBL.indexes())
        FindOutWhatDayWas(day, today);
    setCaption(literacy::kWholeWeekTitle + DayLBL[1].caption() + QStringLiteral(" - ")
               + DayLBL[literacy::kSchoolDays].caption());
    ResultsView.table().setColumns(literacy::WholeWeekColumns());
}

void WeekChartWindow::LOADStudentRosterNames()
{
    const literacy::DayOfPicks& board = forms::the<LiteracyBoard>().dayOfPicks;
    // Whole lines: a name with a comma or quotes shows as the roster holds it. A name past the
    // board's count is no student: its row stays, without the name.
    const int students = board.StudentNum;
    QList<QStringList> rows;
    for (const QString& name : LoadWholeLines(rosters::RosterFile(rosters::stem::Names, board.rosterOnBoard())))
        rows.append({static_cast<int>(rows.size()) < students ? name : QString()});
    ResultsView.table().addRows(rows);
}

// ---- Marks

void WeekChartWindow::markPicks(int day, const QString& mark)
{
    const literacy::DayOfPicks& board = forms::the<LiteracyBoard>().dayOfPicks;
    // A list without a row (a names file of fewer lines) has nowhere to show its marks.
    const int rows = std::min(ResultsView.table().rowCount(), static_cast<int>(LiteracyBoard::kSlots));
    for (int index = 0; index < rows; ++index) {
        for (const QString& entry : board.StudentChoices[index]) {
            for (const literacy::StationChoice& station : literacy::kStations) {
                if (literacy::EntryNamesStation(entry, station))
                    ResultsView.table().setCell(index, literacy::StationSubItem(day, station), mark);
            }
        }
    }
}

void WeekChartWindow::CheckChoiceListStudent1()
{
    setCaption(literacy::kOneDayTitle);
    markPicks(0, literacy::kOneDayMark);
}

void WeekChartWindow::CheckChoiceListStudentWHOLEWEEK(int day)
{
    markPicks(day, literacy::kWholeWeekMark);
}

void WeekChartWindow::GoBackButton_Click()
{
    Close(forms::CloseReason::Program);
}

} // namespace quillon
