/*
 * Lays out the columns of the one-day and whole-week pick charts, does the school-day arithmetic
 * and names the saved chart files. School days count from 1 for Monday. The column builders and
 * StationSubItem must agree on one order: the student's name first, then the stations, day by day.
 * Labels pass from DayLabelCaption into the file names, which is why slashes matter here.
 */
#include "literacy/WeekChart.h"

#include "literacy/TrackerFiles.h"

namespace quillon::literacy {
namespace {

const ChartColumn kNameColumn{QStringLiteral("Student Name"), 1850};
constexpr int kOneDayStationWidth = 2100;
// The whole-week widths of the six chart codes, in station order.
constexpr std::array<int, kStationCount> kCodeWidths{400, 400, 400, 550, 400, 450};

// The date and the time of day of a saved chart: "05-03-2026" and "09-07-03".
QString savedOn(const QDateTime& now)
{
    // The C locale keeps the digits and layout the same on every system, and hyphens stand in for
    // the colons that Windows forbids in file names.
    return QLocale::c().toString(now.date(), QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" - ")
           + QLocale::c().toString(now.time(), QStringLiteral("HH-mm-ss"));
}

QString inSavedCharts(const QString& rosterNum, const QString& name)
{
    return SavedChartsFolder(rosterNum) + QLatin1Char('\\') + name;
}

} // namespace

QList<ChartColumn> OneDayColumns()
{
    QList<ChartColumn> columns{kNameColumn};
    for (const StationChoice& station : kStations)
        columns.append({station.pickText, kOneDayStationWidth});
    return columns;
}

QList<ChartColumn> WholeWeekColumns()
{
    QList<ChartColumn> columns{kNameColumn};
    for (int day = 1; day <= kSchoolDays; ++day) {
        // The six stations repeat within each day; StationSubItem relies on this nesting.
        for (const StationChoice& station : kStations)
            columns.append({station.chartCode, kCodeWidths[static_cast<std::size_t>(station.number - 1)]});
    }
    return columns;
}

int StationSubItem(int day, const StationChoice& station)
{
    // Day 2, station 3 gives 6 * 1 + 3 = 9, with the name column at 0. Days 0 and 1 both give the
    // plain station number, which suits the one-day chart too.
    return kStationCount * std::max(day - 1, 0) + station.number;
}

const QString& SchoolDayName(int day)
{
    // Index 0 is Sunday, so day 1 is Monday; a day past 6 makes at() throw.
    return kWeekdaysSundayFirst.at(static_cast<std::size_t>(day));
}

int SchoolDayOfName(const QString& weekDay)
{
    for (int day = 1; day <= kSchoolDays; ++day) {
        if (weekDay == SchoolDayName(day))
            return day;
    }
    // Zero marks a weekend day or an unknown name.
    return 0;
}

// Counts back 0 to 6 days, never forward. On a Wednesday, Friday gives (3 - 5 + 7) % 7 = 5 days
// back, and Wednesday gives today.
QDate LatestSchoolDay(const QDate& today, int day)
{
    // Qt numbers Monday 1 as school day 1 is.
    return today.addDays(-((today.dayOfWeek() - day + 7) % 7));
}

QString DayLabelCaption(int day, const QDate& today, const QLocale& locale)
{
    return SchoolDayName(day) + QLatin1Char(' ') + locale.toString(LatestSchoolDay(today, day), QLocale::ShortFormat);
}

QString SlashesAsHyphens(QString text)
{
    return text.replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString CaptureFileName(const QString& rosterNum, const QString& title, const QDateTime& now)
{
    return inSavedCharts(rosterNum, QStringLiteral("Literacy Station Picks - ") + SlashesAsHyphens(title) + savedOn(now)
                                        + QStringLiteral(".bmp"));
}

QString OneDayWorkbookName(const QString& rosterNum, const QString& dayLabel, const QDateTime& now)
{
    // The label goes in as given, unlike the title in CaptureFileName, so any slashes must be
    // replaced before the call.
    return inSavedCharts(rosterNum, QStringLiteral("Literacy Station Picks For ") + dayLabel
                                        + QStringLiteral(" - Saved On ") + savedOn(now) + QStringLiteral(".xlsx"));
}

QString WholeWeekWorkbookName(const QString& rosterNum, const QString& mondayLabel, const QString& fridayLabel,
                              const QDateTime& now)
{
    return OneDayWorkbookName(rosterNum, mondayLabel + QStringLiteral(" to ") + fridayLabel, now);
}

} // namespace quillon::literacy
