#pragma once
// LiteracyStationWeekView — the week chart: every student of the class as a row, and under the
// stations' columns a mark for each station the student picked, on one school day ("COMPLETED") or
// on each day of the week ("C" in the day's group of six). The weekday chooser builds it from the
// picks it loads into the pick board's lists; the chart can be saved as a picture, printed, or
// exported as a spreadsheet workbook into the class's SavedTrackerCharts folder.
#include "forms/ControlArray.h"
#include "forms/Forms.h"
#include "literacy/ChartGrid.h"
#include "literacy/WeekChart.h"

#include <QImage>

namespace quillon {

class WeekChartWindow : public forms::Form {
public:
    WeekChartWindow();

    literacy::ChartGrid ResultsView;
    // MondayLBL to FridayLBL, numbered 1 to 5: each day's date above its group of columns.
    forms::ControlArray<forms::Label, literacy::kSchoolDays> DayLBL;
    forms::Label AttentionLBL;
    forms::Image SaveScreenButton;
    forms::Image SaveToExcelONEDAY;
    forms::Image SaveToExcelWHOLEWEEK;
    forms::Image PrintChartButton;
    forms::Image GoBackButton;

    void Form_Load() override;

    // ---- Building (called by the weekday chooser in its order)
    // The label of school day 1 to 5 takes the day's latest date, today included.
    void FindOutWhatDayWas(int day, const QDate& today);
    // For a one-day chart of the board's weekday: its label alone, in the middle, with its date.
    void CheckToSeeWhatDayIsChosen();
    void InitializeListViewONEDAY();
    // All five labels with their dates, the title, and the 31 columns.
    void InitializeListViewWHOLEWEEK();
    // One row per line of the class's names file, the line whole.
    void LOADStudentRosterNames();
    // The title and a "COMPLETED" under each station the board's lists hold.
    void CheckChoiceListStudent1();
    // A "C" in school day 1 to 5's group for each station the board's lists hold.
    void CheckChoiceListStudentWHOLEWEEK(int day);

    // ---- Keeping the chart
    // The window's own image, without its frame and title bar.
    QImage CaptureWindowToPicture() const;
    void SaveScreenButton_Click();
    void GoBackButton_Click();
    // On the system's default printer, landscape; a message when there is none.
    void PrintChartButton_Click();
    // The chart above the buttons, on one landscape page of the printer (or of the PDF file
    // `pdfFile` when one is given); a message when it could not be printed.
    void printChart(const QString& pdfFile = {}) const;
    void SaveToExcelONEDAY_Click();
    void SaveToExcelWHOLEWEEK_Click();

private:
    void designLabels();
    void designButtons();
    // Marks each station named in the board's lists at its sub-item for the day (0: one day).
    void markPicks(int day, const QString& mark);
    // The header row and each chart row, as many columns as the export takes.
    QList<QStringList> sheetRows(int columns) const;
    // The roster the chart is of, its SavedTrackerCharts folder made when missing; throws
    // Failure when the board is on no roster or the folder cannot be made.
    QString rosterWithChartsFolder() const;
    // Saves the workbook under a name in the class's SavedTrackerCharts folder and shows it.
    void exportAs(const QString& relative, const QList<QStringList>& rows) const;
};

} // namespace quillon
