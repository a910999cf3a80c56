// Keeping the week chart: its picture in a bitmap file, on paper, and as a spreadsheet
// workbook, each in the class's SavedTrackerCharts folder.
#include "literacy/WeekChartWindow.h"

#include "common/Pictures.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Workbook.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerFiles.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace quillon {
namespace {

// The columns a spreadsheet's first columns fit to their contents: the names and two stations.
constexpr int kFittedColumns = 3;
constexpr int kOneDayColumns = 7;
constexpr int kWholeWeekColumns = 31;

// The busy pointer over every window while an export runs, the default one again however it ends.
struct BusyPointer {
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

QString WeekChartWindow::rosterWithChartsFolder() const
{
    const QString roster = forms::the<LiteracyBoard>().dayOfPicks.rosterOnBoard();
    if (roster.isEmpty())
        throw Failure(Failure::Action::Write, literacy::SavedChartsFolder(roster),
                      QStringLiteral("the chart is of no class"));
    MakeFolders(literacy::SavedChartsFolder(roster));
    return roster;
}

// ---- The picture

QImage WeekChartWindow::CaptureWindowToPicture() const
{
    // The window's client area alone: no frame or title bar to take away first.
    return widget()->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

void WeekChartWindow::SaveScreenButton_Click()
{
    const NamedStep saving(QStringLiteral("save the chart as a picture"));
    const QImage picture = CaptureWindowToPicture();
    SaveBitmapFile(literacy::CaptureFileName(rosterWithChartsFolder(), caption(), Now()), picture);
}

// ---- Paper

void WeekChartWindow::PrintChartButton_Click()
{
    printChart();
}

void WeekChartWindow::printChart(const QString& pdfFile) const
{
    // The chart and its labels, without the row of buttons beneath.
    const int chartBottom = forms::TwipsToPixels(ResultsView.top() + ResultsView.height());
    const QPixmap chart = widget()->grab(QRect(0, 0, widget()->width(), chartBottom));
    switch (PrintOnLandscapePage(chart, pdfFile)) {
    case PrintOutcome::Printed:
        break;
    case PrintOutcome::NoPrinter:
        forms::ShowMessage(QStringLiteral("Print"), QStringLiteral("No printer is installed, so the chart was not printed."));
        break;
    case PrintOutcome::Failed:
        forms::ShowMessage(QStringLiteral("Print"), QStringLiteral("The printer could not print the chart."));
        break;
    }
}

// ---- The spreadsheet

QList<QStringList> WeekChartWindow::sheetRows(int columns) const
{
    const literacy::ChartTable& table = ResultsView.table();
    const int shown = std::min(columns, table.columnCount());
    QList<QStringList> rows;
    QStringList headers;
    for (int c = 0; c < shown; ++c)
        headers.append(table.columns()[c].header);
    rows.append(headers);
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < shown; ++c)
            cells.append(table.cell(r, c));
        rows.append(cells);
    }
    return rows;
}

void WeekChartWindow::exportAs(const QString& relative, const QList<QStringList>& rows) const
{
    SaveWorkbook(relative, rows, kFittedColumns);
    // The workbook comes into view in the spreadsheet program; without one, the teacher is told
    // where to find it: its whole name and its whole folder, on this computer.
    const QString saved = ResolvePath(relative);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(saved)))
        forms::ShowMessage(QStringLiteral("Spreadsheet saved"), QStringLiteral("The chart was saved as \"%1\" in the folder %2.")
                                                                    .arg(saved.section(QLatin1Char('/'), -1),
                                                                         saved.section(QLatin1Char('/'), 0, -2)));
}

void WeekChartWindow::SaveToExcelONEDAY_Click()
{
    const NamedStep saving(QStringLiteral("save the chart as a spreadsheet"));
    const BusyPointer busy;
    const QList<QStringList> rows = sheetRows(kOneDayColumns);
    const QString roster = rosterWithChartsFolder();
    const QDateTime now = Now();
    // A one-day chart shows one label; each label showing gets its own file.
    for (forms::Label& label : DayLBL) {
        if (!label.visible())
            continue;
        label.setCaption(literacy::SlashesAsHyphens(label.caption()));
        exportAs(literacy::OneDayWorkbookName(roster, label.caption(), now), rows);
    }
}

void WeekChartWindow::SaveToExcelWHOLEWEEK_Click()
{
    const NamedStep saving(QStringLiteral("save the chart as a spreadsheet"));
    const BusyPointer busy;
    const QList<QStringList> rows = sheetRows(kWholeWeekColumns);
    const QString roster = rosterWithChartsFolder();
    for (const forms::Label& label : DayLBL) {
        if (!label.visible())
            return;
    }
    forms::Label& monday = DayLBL[1];
    forms::Label& friday = DayLBL[literacy::kSchoolDays];
    monday.setCaption(literacy::SlashesAsHyphens(monday.caption()));
    friday.setCaption(literacy::SlashesAsHyphens(friday.caption()));
    exportAs(literacy::WholeWeekWorkbookName(roster, monday.caption(), friday.caption(), Now()), rows);
}

} // namespace quillon
