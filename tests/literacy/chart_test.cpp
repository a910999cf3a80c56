// The literacy week chart: the weekday chooser's builds from the class's pick files, the
// chart's columns, rows, day labels and marks cell by cell, the way back, and keeping the
// chart as a bitmap, on paper (a PDF file here) and as a spreadsheet workbook read back.
#include "common/Modules.h"
#include "literacy/ChartTable.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyRosterPicker.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "literacy/TrackerFiles.h"
#include "literacy/WeekChart.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTableView>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quillon::test {
namespace {

using namespace literacy;

// The six texts are both the entries of the pick files and the headings of the one-day chart.
const QString kRead = QStringLiteral("Read On Your Own");
const QString kClassmate = QStringLiteral("Read To A Classmate");
const QString kListening = QStringLiteral("Listening Center");
const QString kWordWork = QStringLiteral("Word Work");
const QString kWriting = QStringLiteral("Writing");
const QString kGuided = QStringLiteral("Guided Reading");
// A path inside the program folder in the program's own form; pathOf turns it into one the system
// can open.
const QString kCharts = QStringLiteral("\\TrackerSettings\\Roster1\\SavedTrackerCharts");
// Days count from Sunday as 0, the order of kWeekdaysSundayFirst, so Monday is 1 and the numbers
// also index DayLBL and ChooseDay.
constexpr int kMonday = 1, kTuesday = 2, kWednesday = 3, kFriday = 5;

// ---- Reading a workbook back: its parts unzipped, its cells by reference ("B3").

QByteArray WorkbookPart(const QString& workbook, const QString& part)
{
    // Needs the unzip program; -p sends the part to standard output with nothing added. If it
    // cannot start, the result is empty, and the caller sees a workbook with no cells.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, part});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

// The texts of the <t> elements of each <si> (shared strings) in order.
QStringList SharedStrings(const QByteArray& xml)
{
    // One entry for each <si>, since cells refer to them by position. Formatted text can be split
    // over several <t>, so the pieces are joined to the entry last opened; an entry left out would
    // shift those after it.
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            strings.append(QString());
        else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            strings.last() += reader.readElementText();
    }
    return strings;
}

// Turns a row and column counted from 0 into a spreadsheet reference. Letters have no zero, hence
// the c - 1 at both places: column 25 gives Z, and column 30 gives 31, then E, then 1, then A, so
// "AE".
QString CellName(int row, int column)
{
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

QMap<QString, QString> SheetCells(const QString& workbook)
{
    // The shared strings are read first because a cell of type "s" holds only an index into them.
    const QStringList strings = SharedStrings(WorkbookPart(workbook, QStringLiteral("xl/sharedStrings.xml")));
    QMap<QString, QString> cells;
    QXmlStreamReader reader(WorkbookPart(workbook, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString reference, type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // The reference and type are remembered from the <c> element because its value comes in a
        // child element read later.
        if (reader.name() == QLatin1String("c")) {
            reference = reader.attributes().value(QLatin1String("r")).toString();
            type = reader.attributes().value(QLatin1String("t")).toString();
        } else if (reader.name() == QLatin1String("v")) {
            const QString value = reader.readElementText();
            // A shared string is looked up, and an index outside the list gives an empty text;
            // other types are taken as written.
            cells[reference] = type == QLatin1String("s") ? strings.value(value.toInt()) : value;
        } else if (reader.name() == QLatin1String("t") && type == QLatin1String("inlineStr")) {
            cells[reference] = reader.readElementText();
        }
    }
    // Cells without a value do not enter the map, so its size is the number of filled cells.
    return cells;
}

// ---- The chart's pure rules

TEST(LiteracyChartRules, DayLabelsShowEachSchoolDaysLatestDateTodayIncluded)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The days are a Wednesday, a Friday, a Saturday, a Sunday and a Monday. The weekend keeps the
    // week just ended. On Monday 3/16 only Monday has come round again, so Tuesday to Friday reach
    // back to 3/10 to 3/13.
    const struct {
        QDate today;
        QStringList labels; // Monday to Friday
    } cases[] = {
        // A Wednesday: this week's Monday to Wednesday, last week's Thursday and Friday.
        {QDate(2026, 3, 18), {"Monday 3/16/26", "Tuesday 3/17/26", "Wednesday 3/18/26", "Thursday 3/12/26", "Friday 3/13/26"}},
        {QDate(2026, 3, 20), {"Monday 3/16/26", "Tuesday 3/17/26", "Wednesday 3/18/26", "Thursday 3/19/26", "Friday 3/20/26"}},
        {QDate(2026, 3, 21), {"Monday 3/16/26", "Tuesday 3/17/26", "Wednesday 3/18/26", "Thursday 3/19/26", "Friday 3/20/26"}},
        {QDate(2026, 3, 22), {"Monday 3/16/26", "Tuesday 3/17/26", "Wednesday 3/18/26", "Thursday 3/19/26", "Friday 3/20/26"}},
        {QDate(2026, 3, 16), {"Monday 3/16/26", "Tuesday 3/10/26", "Wednesday 3/11/26", "Thursday 3/12/26", "Friday 3/13/26"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        QStringList labels;
        // Day numbers start at 1 for Monday, and the labels are gathered in that order to match
        // the table.
        for (int day = 1; day <= kSchoolDays; ++day)
            labels << DayLabelCaption(day, c.today, us);
        EXPECT_EQ(labels, c.labels);
    }
    // The word stays English on a French system.
    EXPECT_EQ(DayLabelCaption(kWednesday, QDate(2026, 3, 18), QLocale(QLocale::French, QLocale::France)),
              QStringLiteral("Wednesday 18/03/2026"));
}

TEST(LiteracyChartRules, SavedChartsAreNamedByTitleOrLabelsWithHyphensAndTheMomentWithLeadingZeros)
{
    // Hour, minute, second, day and month are all single digits, so a missing leading zero shows
    // in the name.
    const QDateTime morning(QDate(2026, 3, 5), QTime(9, 7, 3));
    const QDateTime afternoon(QDate(2026, 12, 16), QTime(14, 5, 9));
    // The title and the moment are joined without a space, giving "Picks16-12-2026". The date in
    // the moment has the day first, whatever order the labels use.
    EXPECT_EQ(CaptureFileName(QStringLiteral("3"), kOneDayTitle, afternoon),
              QStringLiteral("\\TrackerSettings\\Roster3\\SavedTrackerCharts\\Literacy Station Picks - Literacy Station "
                             "Student Picks16-12-2026 - 14-05-09.bmp"));
    // The title's dates contain slashes, which would split the path, so they become hyphens. The
    // year of the last date runs straight into the moment: "2-27-26" and "05-03-2026" give
    // "2-27-2605-03-2026".
    EXPECT_EQ(CaptureFileName(QStringLiteral("1"), kWholeWeekTitle + "Monday 3/2/26 - Friday 2/27/26", morning),
              kCharts + "\\Literacy Station Picks - Literacy Station Student Picks For Week Of Monday 3-2-26 - Friday "
                        "2-27-2605-03-2026 - 09-07-03.bmp");
    // The workbook names take day labels that already have hyphens; the function is not asked here
    // to change slashes.
    EXPECT_EQ(OneDayWorkbookName(QStringLiteral("2"), QStringLiteral("Monday 12-14-2026"), afternoon),
              QStringLiteral("\\TrackerSettings\\Roster2\\SavedTrackerCharts\\Literacy Station Picks For Monday "
                             "12-14-2026 - Saved On 16-12-2026 - 14-05-09.xlsx"));
    EXPECT_EQ(WholeWeekWorkbookName(QStringLiteral("1"), QStringLiteral("Monday 3-2-26"), QStringLiteral("Friday 2-27-26"), morning),
              kCharts + "\\Literacy Station Picks For Monday 3-2-26 to Friday 2-27-26 - Saved On 05-03-2026 - 09-07-03.xlsx");
}

// The grid asks the table for any cell it draws: a row given fewer texts than there are columns
// has empty cells, and a cell the chart does not have is refused, never written.
TEST(LiteracyChartRules, EveryRowOfTheTableHasACellForEachColumnAndNoOther)
{
    ChartTable table;
    table.setColumns(OneDayColumns());
    // Each row gets one text for seven columns. The other six cells must exist all the same, or
    // drawing column 6 of row 0 would reach past the row.
    table.addRows({{QStringLiteral("Ann")}, {QStringLiteral("Bo")}});
    table.setCell(1, 6, kOneDayMark);
    EXPECT_EQ(table.data(table.index(0, 6), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(table.data(table.index(1, 6), Qt::DisplayRole).toString(), kOneDayMark);
    // Seven columns are numbered 0 to 6 and two rows 0 and 1, so 7 and 2 are the first values
    // beyond the end. The negative row covers the other side.
    EXPECT_THROW(table.setCell(0, 7, kOneDayMark), std::out_of_range);
    EXPECT_THROW(table.setCell(2, 1, kOneDayMark), std::out_of_range);
    EXPECT_THROW(table.setCell(-1, 1, kOneDayMark), std::out_of_range);
    // New columns start with no rows.
    table.setColumns(WholeWeekColumns());
    EXPECT_EQ(table.rowCount(), 0);
    // One column for the name and six stations for each of five days: 1 + 5 * 6 = 31.
    EXPECT_EQ(table.columnCount(), 31);
}

// ---- The chart on a class

class LiteracyChart : public ProgramFixture {
protected:
    // The day labels follow the default locale and the clock. Both are pinned so that the captions
    // come out as "Wednesday 3/18/26" on any computer and the saved files carry 10-30-05.
    LiteracyChart()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setNow(QDateTime(QDate(2026, 3, 18), QTime(10, 30, 5))); // a Wednesday
    }
    // The default locale belongs to the whole process, so it is put back for tests that run later.
    ~LiteracyChart() override { QLocale::setDefault(QLocale::system()); }

    // Roster 1 of `names` on the board, its options screen, then View Tracker Chart.
    WeekdayChooser& chooser(const QStringList& names = ClassOf(12))
    {
        // Goes the teacher's way through the board and its options screen, because the chooser and
        // the chart work on the class the board has open.
        WriteRoster(1, {.names = names});
        OpenLiteracyOnRosterInUse(QStringLiteral("1"));
        board().OptionsButton_Click();
        forms::the<TrackerOptions>().ViewTrackerChartButton_Click();
        return forms::the<WeekdayChooser>();
    }

    static LiteracyBoard& board() { return forms::the<LiteracyBoard>(); }
    // Makes the chart window if there is none. After the window has been closed, a call gives a
    // fresh one, and a reference kept from before is no longer valid.
    static WeekChartWindow& chart() { return forms::the<WeekChartWindow>(); }

    // Writes roster 1's file for a slot counted from 1. The day is an index from Sunday, so 0 is
    // Sunday, which the chart does not show.
    static void picks(int day, int slot, const QStringList& entries)
    {
        SavePicks(QStringLiteral("1"), slot, kWeekdaysSundayFirst[day], entries);
    }

    // Every row of the chart: its name and its cells.
    static QList<QStringList> rows()
    {
        // Reads the table behind the grid, so the comparison does not depend on what is scrolled
        // into view or painted.
        QList<QStringList> all;
        const ChartTable& table = chart().ResultsView.table();
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table.columnCount(); ++c)
                cells << table.cell(r, c);
            all << cells;
        }
        return all;
    }

    // The headings come from the table's columns; their order is the order of the cells in rows().
    static QStringList headers()
    {
        QStringList all;
        for (const ChartColumn& column : chart().ResultsView.table().columns())
            all << column.header;
        return all;
    }

    // 31 unmarked rows of `columns` cells, the class's names first.
    static QList<QStringList> unmarked(const QStringList& names, int columns)
    {
        QList<QStringList> all;
        // The chart has 31 rows whatever the class size. names.value() gives an empty text past
        // the last name, so a class of 12 leaves rows 13 to 31 without a name.
        for (int slot = 0; slot < 31; ++slot) {
            QStringList row(columns);
            row[0] = names.value(slot);
            all << row;
        }
        return all;
    }

    // Names only, without the folder, which is why the tests cut their expected path down to its
    // last section.
    QStringList savedCharts() const { return QDir(pathOf(kCharts)).entryList(QDir::Files); }

    // A day's picks for a class of 12, with picks past the class too.
    void wednesdayPicks()
    {
        // Each line tries one rule: a repeated pick still gives a single mark, letter case does
        // not matter, an entry may go on after the station's name, an entry naming no station
        // gives no mark, and slot 31 is charted although the class has 12. Tuesday's pick must not
        // show on Wednesday.
        picks(kWednesday, 1, {kWriting, kGuided, kWriting});
        picks(kWednesday, 2, {QStringLiteral("guided reading")});
        picks(kWednesday, 3, {QStringLiteral("Word Work at my desk")});
        picks(kWednesday, 4, {QStringLiteral("Nap time")});
        picks(kWednesday, 12, {kClassmate, kListening});
        picks(kWednesday, 31, {kRead});
        picks(kTuesday, 1, {kRead});
    }
};

TEST_F(LiteracyChart, ADayButtonChartsThatDaysSavedPicksCellByCellAndTwiceGivesTheSame)
{
    wednesdayPicks();
    WeekdayChooser& days = chooser();
    // In the one-day chart the column is the station's number and the row is the slot less one:
    // slot 1's Writing and Guided Reading are cells [0][5] and [0][6]. Slot 4's "Nap time" leaves
    // row 3 unmarked.
    QList<QStringList> expected = unmarked(ClassOf(12), 7);
    expected[0][5] = expected[0][6] = kOneDayMark;
    expected[1][6] = kOneDayMark;
    expected[2][4] = kOneDayMark;
    expected[11][2] = expected[11][3] = kOneDayMark;
    expected[30][1] = kOneDayMark;

    // The second click must rebuild the chart. Rows added to the first build would make 62.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        Click(days.ChooseDay[kWednesday]);
        EXPECT_EQ(board().dayOfPicks.WeekDay, QStringLiteral("Wednesday"));
        // The board's own choices now hold the chosen day as the file has it, with the repeated
        // Writing still there twice.
        EXPECT_EQ(board().dayOfPicks.StudentChoices[0], (QStringList{kWriting, kGuided, kWriting}));
        EXPECT_EQ(headers(), (QStringList{"Student Name", kRead, kClassmate, kListening, kWordWork, kWriting, kGuided}));
        const QList<QStringList> shown = rows();
        // Asserted so that the loop below does not read past a short list.
        ASSERT_EQ(shown.size(), 31);
        for (int r = 0; r < 31; ++r)
            EXPECT_EQ(shown[r], expected[r]) << "row " << r + 1;
    }
    EXPECT_EQ(chart().caption(), kOneDayTitle);
    // Widths in twips, to the pixel.
    EXPECT_NEAR(chart().ResultsView.columnWidth(0), 1850, 7);
    // A pixel is 15 twips, so a width rounded to whole pixels can be off by about 7.
    EXPECT_NEAR(chart().ResultsView.columnWidth(6), 2100, 7);
    // Only the chosen day's label stays, moved to one place at 6360 whichever place it has over
    // the week's columns.
    for (int day = 1; day <= kSchoolDays; ++day)
        EXPECT_EQ(chart().DayLBL[day].visible(), day == kWednesday) << day;
    EXPECT_EQ(chart().DayLBL[kWednesday].left(), 6360);
    EXPECT_EQ(chart().DayLBL[kWednesday].caption(), QStringLiteral("Wednesday 3/18/26"));
    EXPECT_TRUE(chart().SaveToExcelONEDAY.visible());
    EXPECT_FALSE(chart().SaveToExcelWHOLEWEEK.visible());
    EXPECT_FALSE(chart().PrintChartButton.visible());
    EXPECT_TRUE(days.visible());
    EXPECT_TRUE(failures.empty());

    // The whole week then puts the day's label back over its own columns.
    Click(days.ChooseAllWeek);
    // If the one-day build left its position behind, Wednesday's label would stand at 6360 over
    // the wrong columns.
    EXPECT_EQ(chart().DayLBL[kWednesday].left(), 7170);
}

TEST_F(LiteracyChart, TheWholeWeekMarksEachDaysGroupFromItsOwnFilesAndEndsOnFriday)
{
    // Slots 1 and 31 are the first and last rows, and the same slot picks on several days, so a
    // build that mixed up days or rows would move a mark.
    picks(kMonday, 1, {kRead});
    picks(kMonday, 31, {kWriting});
    picks(kTuesday, 1, {kClassmate});
    picks(kWednesday, 2, {QStringLiteral("word work")});
    picks(kFriday, 1, {kGuided, kListening});
    picks(kFriday, 31, {kWriting});
    picks(0, 1, {kWordWork}); // Sunday's never show
    WeekdayChooser& days = chooser();

    Click(days.ChooseAllWeek);

    QList<QStringList> expected = unmarked(ClassOf(12), 31);
    // The column is (day - 1) * 6 + station. For slot 1: Monday station 1 gives 1, Tuesday station
    // 2 gives 8, Friday stations 3 and 6 give 27 and 30. Slot 2's Wednesday station 4 gives 16.
    expected[0][1] = expected[0][8] = expected[0][27] = expected[0][30] = kWholeWeekMark;
    expected[1][16] = kWholeWeekMark;
    // Slot 31 picked Writing on Monday and on Friday, columns 5 and 29, and has no name in a class
    // of 12.
    expected[30][5] = expected[30][29] = kWholeWeekMark;
    const QList<QStringList> shown = rows();
    ASSERT_EQ(shown.size(), 31);
    for (int r = 0; r < 31; ++r)
        EXPECT_EQ(shown[r], expected[r]) << "row " << r + 1;
    QStringList weekHeaders{"Student Name"};
    // The same six short headings come back for each day; only the labels above tell the days
    // apart.
    for (int day = 1; day <= kSchoolDays; ++day)
        weekHeaders << "R" << "RC" << "LC" << "WW" << "W" << "GR";
    EXPECT_EQ(headers(), weekHeaders);
    EXPECT_NEAR(chart().ResultsView.columnWidth(4), 550, 7);
    EXPECT_NEAR(chart().ResultsView.columnWidth(30), 450, 7);
    // On a Wednesday, Friday's latest date is last week's, so the title runs from 3/16 back to
    // 3/13.
    EXPECT_EQ(chart().caption(),
              QStringLiteral("Literacy Station Student Picks For Week Of Monday 3/16/26 - Friday 3/13/26"));
    for (int day = 1; day <= kSchoolDays; ++day)
        EXPECT_TRUE(chart().DayLBL[day].visible()) << day;
    // The build loads the days into the board one after the other, so the board is left on Friday
    // with Friday's choices.
    EXPECT_EQ(board().dayOfPicks.WeekDay, QStringLiteral("Friday"));
    EXPECT_EQ(board().dayOfPicks.StudentChoices[0], (QStringList{kGuided, kListening}));
    EXPECT_TRUE(chart().SaveToExcelWHOLEWEEK.visible());
    EXPECT_FALSE(chart().SaveToExcelONEDAY.visible());
    expectPaints(chart());

    // A day after the week: seven columns again, and the one-day export.
    Click(days.ChooseDay[kTuesday]);
    EXPECT_EQ(chart().ResultsView.table().columnCount(), 7);
    // Column 1 was marked by Monday's pick in the week chart. It is empty now because Tuesday's
    // only pick is station 2.
    EXPECT_EQ(rows()[0][1], QString());
    EXPECT_EQ(rows()[0][2], kOneDayMark);
    EXPECT_TRUE(chart().SaveToExcelONEDAY.visible());
    EXPECT_FALSE(chart().SaveToExcelWHOLEWEEK.visible());
    EXPECT_TRUE(failures.empty());
}

// What lies outside the program folder is never charted: a pick file, or a student's whole pick
// folder, linked out to a file that names a station stops the build at that file and is told.
TEST_F(LiteracyChart, APickFileOrPickFolderLinkedOutOfTheProgramFolderIsToldAndNeverCharted)
{
    // One round links a single day's file, the other the folder that holds the student's files for
    // the whole week. They stop the build at different points.
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "the folder" : "the file");
        picks(kMonday, 2, {kRead});
        picks(kTuesday, 2, {kRead});
        WeekdayChooser& days = chooser();
        QTemporaryDir outside;
        const QString tuesday = PickFile(QStringLiteral("1"), 2, QStringLiteral("Tuesday"));
        // Dropping the last section of the file's path leaves the student's folder.
        const QString linked = wholeFolder ? tuesday.section(QLatin1Char('\\'), 0, -2) : tuesday;
        // Both paths are worked out before anything is moved, since afterwards the link stands at
        // the old place.
        const QString at = pathOf(linked), moved = outside.filePath(QStringLiteral("moved"));
        if (wholeFolder) {
            ASSERT_TRUE(QDir().mkpath(moved));
            // The files are copied before the folder is removed, so the link's target holds real
            // picks. If the chart followed the link, it would have marks to show.
            for (const QString& name : QDir(at).entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(at + QLatin1Char('/') + name, moved + QLatin1Char('/') + name));
            ASSERT_TRUE(QDir(at).removeRecursively());
        } else {
            ASSERT_TRUE(QFile::rename(at, moved));
        }
        // The link is made at the old place and points to the moved file or folder.
        ASSERT_TRUE(QFile::link(moved, at));

        Click(days.ChooseAllWeek);

        // One failure and no more: the build stops at the first refused file instead of reporting
        // each one.
        ASSERT_EQ(failures.size(), 1U);
        // The failure names the path inside the program folder, not the place the link leads to.
        // For the folder the name goes on with the file, hence only the start is compared.
        EXPECT_TRUE(failures[0].failure.file().startsWith(linked, Qt::CaseInsensitive)) << qPrintable(failures[0].message());
        EXPECT_TRUE(failures[0].message().contains(QStringLiteral("only paths inside the program folder are allowed")))
            << qPrintable(failures[0].message());
        const QList<QStringList> shown = rows();
        // With the folder linked out, Monday's file is already refused, so no rows are made. With
        // only Tuesday's file linked, Monday was finished first and its mark stays.
        if (wholeFolder) {
            EXPECT_TRUE(shown.isEmpty()) << "Monday's file is the first the chart reads from the folder";
        } else {
            ASSERT_EQ(shown.size(), 31);
            // StationSubItem gives the column for a day and station: 1 for Monday's first station,
            // 7 for Tuesday's.
            EXPECT_EQ(shown[1][StationSubItem(kMonday, StationNumber(1))], kWholeWeekMark);
            EXPECT_EQ(shown[1][StationSubItem(kTuesday, StationNumber(1))], QString());
        }
        // Cleared so that the next round again expects a single failure.
        failures.clear();
        // Drops the open forms, including the chooser that `days` refers to, so the second round
        // begins from none.
        forms::Registry::instance().reset();
        // Removes the link, not what it points to. Left in place, it would send the next round's
        // picks outside the program folder.
        ASSERT_TRUE(QFile::remove(at));
    }
}

// On the common classroom screen, a netbook's and the smallest, each day's date stands over its
// own six columns clear of the next day's, the columns are drawn in proportion, the grid's type
// stays readable and the note shows whole.
TEST_F(LiteracyChart, DayLabelsStandOverTheirColumnsAndTheGridAndNoteStayReadableOnEveryScreen)
{
    // Longer than the captions of the pinned locale, so the labels are tried with more text than
    // the other tests give them.
    const QStringList longDates{"Monday 21 Dec 2026", "Tuesday 22 Dec 2026", "Wednesday 23 Dec 2026",
                                "Thursday 24 Dec 2026", "Friday 18 Dec 2026"};
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 600), QSize(800, 600)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        // Set before the forms are made, because the window takes its scale from the screen when
        // it is built.
        forms::SetScreenSizeOverride(screen);
        Click(chooser(ClassOf(31)).ChooseAllWeek);
        WeekChartWindow& week = chart();
        // Sizes and header positions are read only after the layout has run.
        settle();
        // The labels and the grid's header have different parents. Everything is mapped to this
        // window so that the positions can be compared.
        const QWidget* window = week.DayLBL[kMonday].widget()->parentWidget();
        const QHeaderView* header = week.ResultsView.view()->horizontalHeader();
        // Starts as a null rectangle, which intersects nothing, so Monday passes and each later
        // day is held against the one before.
        QRect before;
        for (int day = 1; day <= kSchoolDays; ++day) {
            SCOPED_TRACE(day);
            forms::Label& label = week.DayLBL[day];
            label.setCaption(longDates[day - 1]);
            const QRect text = label.shownTextRect().translated(label.widget()->mapTo(window, QPoint()));
            // Column 0 is the name, so Monday has columns 1 to 6, Tuesday 7 to 12 and Friday 25 to
            // 30.
            const int first = 1 + (day - 1) * kStationCount, last = day * kStationCount;
            const QPoint start = header->viewport()->mapTo(window, QPoint(header->sectionViewportPosition(first), 0));
            // The right edge is the last column's position plus its width.
            const QPoint end = header->viewport()->mapTo(
                window, QPoint(header->sectionViewportPosition(last) + header->sectionSize(last), 0));
            EXPECT_GE(text.left(), start.x()) << label.shownText().toStdString();
            EXPECT_LE(text.right(), end.x()) << label.shownText().toStdString();
            EXPECT_FALSE(text.intersects(before));
            EXPECT_TRUE(ShowsWhole(label));
            before = text;
        }
        // Columns in proportion, rounded at their edges: the 31 of them end where their twips do.
        const double factor = week.drawScale().factor();
        // Twips to pixels at the window's scale, 15 twips to a pixel at factor 1: 1850 gives 123
        // and 14850 gives 990.
        const auto px = [factor](int twips) { return static_cast<int>(std::lround(twips * factor / 15)); };
        EXPECT_EQ(header->sectionSize(0), px(1850));
        // The end of the last column is compared, not its width. Rounding each of the 31 widths by
        // itself could add up to several pixels by this point.
        EXPECT_EQ(header->sectionPosition(30) + header->sectionSize(30), px(14850));
        EXPECT_GE(QFontInfo(week.ResultsView.view()->font()).pixelSize(), forms::kSmallestReadablePixels);
        EXPECT_GE(QFontInfo(header->font()).pixelSize(), forms::kSmallestReadablePixels);
        EXPECT_TRUE(ShowsWhole(week.AttentionLBL));
        EXPECT_GE(QFontInfo(week.AttentionLBL.shownFont()).pixelSize(), forms::kSmallestReadablePixels);
        // The next screen size needs windows built anew; those open now were scaled for this one.
        forms::Registry::instance().reset();
    }
}

TEST_F(LiteracyChart, RowsAreTheNamesFileLineByLineWhole)
{
    // A comma, quotation marks, an empty name and a letter outside ASCII: a reader that split at
    // commas, stripped quotes or skipped empty lines would change a name or move the ones after
    // it.
    const QStringList names{QStringLiteral("Smith, John"), QStringLiteral("\"Bud\" Jones"), QString(),
                            QStringLiteral("Zoë")};
    WeekdayChooser& days = chooser(names);
    Click(days.ChooseDay[kMonday]);
    const QList<QStringList> shown = rows();
    ASSERT_EQ(shown.size(), 31);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(shown[r][0], names[r]);
    // The names end at row 4, and the rows beyond them have empty names.
    EXPECT_EQ(shown[30][0], QString());
}

TEST_F(LiteracyChart, BackPutsTheBoardOnTodaysPicksAndShowsItWithTheOptionsScreen)
{
    wednesdayPicks();
    picks(kMonday, 5, {kRead});
    WeekdayChooser& days = chooser();
    TrackerOptions& options = forms::the<TrackerOptions>();
    // Typed into the screen but not saved, so finding it after the way back shows that the same
    // screen was kept and not loaded again.
    options.Station[2].LimitTXT.setText(QStringLiteral("4"));
    Click(days.ChooseDay[kMonday]);
    // Charting Monday has put Monday's picks into the board, which is the state the way back has
    // to undo.
    EXPECT_EQ(board().dayOfPicks.StudentChoices[4], QStringList{kRead});

    Click(days.BackButton);
    settle();

    EXPECT_EQ(forms::find<WeekdayChooser>(), nullptr);
    EXPECT_TRUE(board().visible());
    EXPECT_TRUE(options.visible());
    EXPECT_EQ(options.Station[2].LimitTXT.text(), QStringLiteral("4"));
    // The day comes from the clock, which stands on a Wednesday, not from the day charted last.
    EXPECT_EQ(board().dayOfPicks.WeekDay, QStringLiteral("Wednesday"));
    EXPECT_EQ(board().dayOfPicks.StudentChoices[0], (QStringList{kWriting, kGuided, kWriting}));
    // Slot 5 picked only on Monday. A load that added to the old choices would still show that
    // pick.
    EXPECT_TRUE(board().dayOfPicks.StudentChoices[4].isEmpty());
    // The chart stays as it was; no picker is made and nothing speaks.
    EXPECT_TRUE(chart().visible());
    EXPECT_EQ(forms::find<LiteracyRosterPicker>(), nullptr);
    EXPECT_TRUE(played.empty());
}

TEST_F(LiteracyChart, GoBackClosesTheChartAndTheNextOpeningStartsFromItsDesign)
{
    WeekdayChooser& days = chooser();
    Click(days.ChooseAllWeek);
    Click(chart().GoBackButton);
    settle();
    EXPECT_EQ(forms::find<WeekChartWindow>(), nullptr);
    EXPECT_TRUE(days.visible());
    // The window was closed, so this makes a new one. Nothing of the last chart may be in it: no
    // dates in the caption, no columns and the plain weekday on the label.
    WeekChartWindow& fresh = chart();
    EXPECT_EQ(fresh.caption(), QStringLiteral("Literacy Station Student Picks For Week Of"));
    EXPECT_EQ(fresh.ResultsView.table().columnCount(), 0);
    EXPECT_EQ(fresh.DayLBL[kMonday].caption(), QStringLiteral("Monday"));
}

TEST_F(LiteracyChart, AMissingNamesFileStopsTheBuildAndIsReported)
{
    WeekdayChooser& days = chooser();
    // Removed only after the board and the chooser have opened, so the failure belongs to the
    // build and not to the opening.
    removeFile(QStringLiteral("\\StudentRosters\\Roster1\\Roster1.txt"));
    Click(days.ChooseDay[kFriday]);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_TRUE(failures[0].failure.file().endsWith(QStringLiteral("Roster1.txt")));
    // The names are needed for the rows, so without them none are added. The window stays open for
    // another choice.
    EXPECT_EQ(chart().ResultsView.table().rowCount(), 0);
    EXPECT_TRUE(chart().visible());
}

// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
double Contrast(QColor a, QColor b)
{
    // The luminance weighs red, green and blue after undoing the screen's gamma; very dark values
    // use the straight-line part of the curve.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour is put on top, so the order of the arguments does not matter. Equal
    // colours give 1, and black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour of an area (its ground) and the best contrast any pixel makes with it.
std::pair<QColor, double> GroundAndBestContrast(const QImage& image, const QRect& area)
{
    QMap<QRgb, int> counts;
    // QRect's bottom and right are the last pixels inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // Needs an area of at least one pixel; an empty map has no first key.
    QRgb ground = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts[ground])
            ground = it.key();
    }
    // Starts at 1, the contrast of the ground with itself, so an area of a single colour reports 1
    // and fails a readability check.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(QColor(ground), QColor(it.key())));
    return {QColor(ground), best};
}

TEST_F(LiteracyChart, AClickedRowStaysHighlightedAndReadableOnScreenAndInTheCapture)
{
    wednesdayPicks();
    Click(chooser().ChooseDay[kWednesday]);
    WeekChartWindow& view = chart();
    QTableView* tree = view.ResultsView.view();
    // A row's rectangle on the viewport, across its columns.
    const auto rowRect = [tree](int row) {
        // The first and last cells of the row are united, which covers the columns between them
        // too.
        return tree->visualRect(tree->model()->index(row, 0))
               | tree->visualRect(tree->model()->index(row, tree->model()->columnCount() - 1));
    };
    // Row 0 is clicked and row 1 is left alone as the comparison. Both have marks, so each has
    // text to measure.
    const QRect selectedRow = rowRect(0);
    const QRect plainRow = rowRect(1);

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, selectedRow.center());
    // The whole row must be selected, not just the cell under the mouse.
    ASSERT_TRUE(tree->selectionModel()->isRowSelected(0, {}));

    const QImage capture = view.CaptureWindowToPicture();
    // The capture shows the whole window while the rows were measured on the grid's viewport, so
    // they are shifted by the viewport's place in the window.
    const QPoint at = tree->viewport()->mapTo(view.widget(), QPoint(0, 0));
    // Name and marks of the row, inside its grid lines.
    const QRect inside = selectedRow.translated(at).adjusted(2, 2, -3, -3);
    // Text covers less of the row than its background, so the commonest colour is the background
    // and the best contrast is that of the text.
    const auto [ground, contrast] = GroundAndBestContrast(capture, inside);
    const auto [plainGround, plainContrast] =
        GroundAndBestContrast(capture, plainRow.translated(at).adjusted(2, 2, -3, -3));
    EXPECT_NE(ground, plainGround) << "the selected row is highlighted";
    // 4.5 is the least contrast the accessibility guidelines ask for text of ordinary size.
    EXPECT_GE(contrast, 4.5) << "its name and marks can be read";
    EXPECT_GE(plainContrast, 4.5);
}

// ---- Keeping the chart

TEST_F(LiteracyChart, SaveScreenShotWritesTheWindowsImageAsABitmapNamedByTitleAndMoment)
{
    wednesdayPicks();
    WeekdayChooser& days = chooser();
    Click(days.ChooseAllWeek);
    // The save must make the folder itself when it is missing.
    QDir(pathOf(kCharts)).removeRecursively(); // made again by the save

    Click(chart().SaveScreenButton);
    Click(chart().SaveScreenButton); // the same second: the same file

    // The fixture's clock does not move, so both clicks form this same name and the second
    // replaces the first file; the folder is expected to hold one.
    const QString file = kCharts + "\\Literacy Station Picks - Literacy Station Student Picks For Week Of Monday "
                                   "3-16-26 - Friday 3-13-2618-03-2026 - 10-30-05.bmp";
    EXPECT_EQ(savedCharts(), QStringList{file.section('\\', -1)});
    // A Windows bitmap file begins with the letters BM, so this checks the format and not just the
    // name's ending.
    EXPECT_TRUE(bytesOf(file).startsWith("BM"));
    const QImage saved(pathOf(file), "BMP");
    EXPECT_EQ(saved.size(), chart().widget()->size());
    // The window's design size in twips at 15 to the pixel: 996 by 634.
    EXPECT_EQ(saved.size(), QSize(14940 / 15, 9510 / 15));
    // Only the file's name gets hyphens; the title on screen keeps its slashes.
    EXPECT_TRUE(chart().caption().contains(QStringLiteral("3/16/26")));
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyChart, PrintingPutsTheChartOnOneLandscapePage)
{
    WeekdayChooser& days = chooser();
    Click(days.ChooseAllWeek);
    QTemporaryDir out;
    const QString pdfFile = out.filePath(QStringLiteral("chart.pdf"));

    // Given a file name, printChart writes a PDF there, so the page can be tested without a
    // printer.
    chart().printChart(pdfFile);

    QFile pdf(pdfFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Counts page objects. The character after "Page" is part of each pattern so that the "/Type
    // /Pages" entry, the tree that holds the pages, is not counted.
    EXPECT_EQ(bytes.count(QByteArrayView("/Type /Page\n")) + bytes.count(QByteArrayView("/Type /Page\r"))
                  + bytes.count(QByteArrayView("/Type /Page ")) + bytes.count(QByteArrayView("/Type /Page/")),
              1);
    // The page's box gives its width and then its height; landscape means that the first is
    // larger.
    const QRegularExpression box(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_GT(match.captured(1).toDouble(), match.captured(2).toDouble());
}

TEST_F(LiteracyChart, WithoutAPrinterPrintSaysSoAndPrintsNothing)
{
    // With a printer present this test would print on real paper, so it is skipped there.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    Click(chooser().ChooseDay[kMonday]);
    // The handler is called directly because the one-day chart does not show the print button.
    chart().PrintChartButton_Click();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("No printer")));
}

TEST_F(LiteracyChart, TheOneDayExportIsAWorkbookOfTheChartsCellsNamedByTheDaysLabel)
{
    wednesdayPicks();
    Click(chooser().ChooseDay[kWednesday]);

    Click(chart().SaveToExcelONEDAY);
    Click(chart().SaveToExcelONEDAY); // the same second overwrites

    const QString file = kCharts + "\\Literacy Station Picks For Wednesday 3-18-26 - Saved On 18-03-2026 - 10-30-05.xlsx";
    EXPECT_EQ(savedCharts(), QStringList{file.section('\\', -1)});
    // The export changes the label on the window as well: its slashes become hyphens there, and
    // the workbook's name is made from that text.
    EXPECT_EQ(chart().DayLBL[kWednesday].caption(), QStringLiteral("Wednesday 3-18-26"));
    const QMap<QString, QString> cells = SheetCells(pathOf(file));
    // The expected cells are taken from the chart on screen, so the test compares the export with
    // what the teacher sees. Other tests check the chart against the pick files.
    QMap<QString, QString> expected;
    const QStringList heads = headers();
    for (int c = 0; c < heads.size(); ++c)
        expected[CellName(0, c)] = heads[c];
    const QList<QStringList> shown = rows();
    for (int r = 0; r < shown.size(); ++r) {
        // Headings fill sheet row 1, so chart row r goes to row r + 1 counted from 0. Empty cells
        // are left out on this side because SheetCells has no entry for them.
        for (int c = 0; c < shown[r].size(); ++c) {
            if (!shown[r][c].isEmpty())
                expected[CellName(r + 1, c)] = shown[r][c];
        }
    }
    // Comparing whole maps also catches a cell in the workbook that the chart does not have.
    EXPECT_EQ(cells, expected);
    // Three cells named outright, in case chart and workbook were wrong in the same way: slot 1's
    // Guided Reading, slot 31's first station and the twelfth name.
    EXPECT_EQ(cells.value(QStringLiteral("G2")), kOneDayMark);
    EXPECT_EQ(cells.value(QStringLiteral("B32")), kOneDayMark);
    EXPECT_EQ(cells.value(QStringLiteral("A13")), QStringLiteral("Student 12"));
    const QByteArray book = WorkbookPart(pathOf(file), QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(book.contains("name=\"Sheet1\""));
    // Only the names and the first two stations are fitted to their texts.
    const QByteArray sheet = WorkbookPart(pathOf(file), QStringLiteral("xl/worksheets/sheet1.xml"));
    // Three column entries, the last for column 3: the name and two stations.
    EXPECT_EQ(sheet.count("<col "), 3);
    EXPECT_TRUE(sheet.contains("<col min=\"3\" max=\"3\""));
    // No waiting pointer may be left over once the export is done.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyChart, TheWholeWeekExportTakesAllThirtyOneColumnsUnderTheMondayAndFridayLabels)
{
    // The first and the last mark the week chart can hold, which land in B2 and AE32.
    picks(kMonday, 1, {kRead});
    picks(kFriday, 31, {kGuided});
    Click(chooser().ChooseAllWeek);

    Click(chart().SaveToExcelWHOLEWEEK);

    const QString file =
        kCharts + "\\Literacy Station Picks For Monday 3-16-26 to Friday 3-13-26 - Saved On 18-03-2026 - 10-30-05.xlsx";
    EXPECT_EQ(savedCharts(), QStringList{file.section('\\', -1)});
    EXPECT_EQ(chart().DayLBL[kMonday].caption(), QStringLiteral("Monday 3-16-26"));
    EXPECT_EQ(chart().DayLBL[kFriday].caption(), QStringLiteral("Friday 3-13-26"));
    // Only the two labels that go into the file's name are changed to hyphens; the days between
    // keep their slashes.
    EXPECT_EQ(chart().DayLBL[kTuesday].caption(), QStringLiteral("Tuesday 3/17/26"));
    const QMap<QString, QString> cells = SheetCells(pathOf(file));
    EXPECT_EQ(cells.value(QStringLiteral("A1")), QStringLiteral("Student Name"));
    // AE is the 31st column, Friday's Guided Reading.
    EXPECT_EQ(cells.value(QStringLiteral("AE1")), QStringLiteral("GR"));
    EXPECT_EQ(cells.value(QStringLiteral("B2")), kWholeWeekMark);
    EXPECT_EQ(cells.value(QStringLiteral("AE32")), kWholeWeekMark);
    // 31 headings, 12 names and the 2 marks, 45 filled cells in all.
    EXPECT_EQ(cells.size(), 31 + 12 + 2);
    EXPECT_TRUE(failures.empty());
}

// On a computer without a spreadsheet program the teacher is told where each workbook is: its
// whole name and its whole folder, in the box as in the message.
TEST_F(LiteracyChart, WithoutASpreadsheetProgramTheMessageNamesTheWholeFileAndItsWholeFolder)
{
    WeekdayChooser& days = chooser();
    // The chooser stays open, so its buttons are held by reference. The chart window is closed and
    // made again between the two exports, so its button is held as a pointer to member and looked
    // up on the window of the moment.
    const struct {
        forms::Image& choose;
        forms::Image WeekChartWindow::*save;
        const char* file;
    } exports[] = {
        {days.ChooseDay[kWednesday], &WeekChartWindow::SaveToExcelONEDAY,
         "Literacy Station Picks For Wednesday 3-18-26 - Saved On 18-03-2026 - 10-30-05.xlsx"},
        {days.ChooseAllWeek, &WeekChartWindow::SaveToExcelWHOLEWEEK,
         "Literacy Station Picks For Monday 3-16-26 to Friday 3-13-26 - Saved On 18-03-2026 - 10-30-05.xlsx"},
    };
    // Stands in for a computer where no program opens the workbook, which is when the message
    // appears.
    SetDesktopOpensFiles(false);
    for (const auto& e : exports) {
        // Only this export's message may count in the assertion below.
        messages.clear();
        Click(e.choose);
        Click(chart().*e.save);
        ASSERT_EQ(messages.size(), 1U) << e.file;
        EXPECT_EQ(messages[0].title, QStringLiteral("Spreadsheet saved"));
        const QString told = QStringLiteral("The chart was saved as \"%1\" in the folder %2.")
                                 .arg(QString::fromUtf8(e.file), pathOf(kCharts));
        EXPECT_EQ(messages[0].text, told);
        // The box adds zero-width spaces (U+200B), which let a long path wrap. With them removed
        // the text must be the whole message, with nothing shortened.
        EXPECT_EQ(forms::FitMessageText(messages[0].text).remove(QChar(0x200B)), told);
        // Closes the chart, so the next export starts on a new window.
        Click(chart().GoBackButton);
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyChart, AnExportThatCannotBeSavedIsReportedAndLeavesTheWindowAndPointerAsTheyWere)
{
    Click(chooser().ChooseDay[kMonday]);
    QDir(pathOf(kCharts)).removeRecursively();
    // A plain file now has the folder's name, so the folder can neither be made nor written into,
    // and both ways of saving fail.
    writeBytes(kCharts, "not a folder");

    Click(chart().SaveToExcelONEDAY);
    Click(chart().SaveScreenButton);

    // One failure from the workbook and one from the bitmap; the first did not keep the second
    // button from working.
    ASSERT_EQ(failures.size(), 2U);
    EXPECT_TRUE(failures[0].failure.file().contains(QStringLiteral("SavedTrackerCharts")));
    EXPECT_TRUE(chart().visible());
    // The pointer has to be restored on the way out of a failed export too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A module stays loaded once it is, so the export without one runs in a process of its own,
// which tells the teacher's message on stderr and exits 0 only if nothing was saved.
TEST_F(LiteracyChart, WithoutTheWorkbookModuleTheExportSaysSoInTheTeachersWordsAndSavesNothing)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // In this style GoogleTest starts the test program again for the child and runs this test from
    // its beginning, so the child has not loaded the module through an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child prints its failures to stderr, where the pattern is matched; ".*" covers the
    // folder and the start of the file's name. std::_Exit ends the child at once, without running
    // destructors or exit handlers.
    EXPECT_EXIT(
        {
            const QTemporaryDir noModules;
            SetModuleFolder(noModules.path());
            Click(chooser().ChooseDay[kMonday]);
            Click(chart().SaveToExcelONEDAY);
            for (const ReportedFailure& failure : failures)
                std::fprintf(stderr, "%s\n", qPrintable(failure.message()));
            const bool nothingSaved = QDir(pathOf(kCharts)).entryList(QDir::Files | QDir::Hidden).isEmpty();
            const bool stillThere = chart().visible() && QGuiApplication::overrideCursor() == nullptr;
            std::_Exit(failures.size() == 1 && nothingSaved && stillThere ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "Quillon could not save the chart as a spreadsheet: .*xlsx could not be saved \\(the part of Quillon that "
        "writes spreadsheets is missing from its folder\\)");
    // The flag holds for the whole program, so the earlier style is put back for the tests that
    // follow.
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
} // namespace quillon::test
