#pragma once
// The week chart's rules that need no window: its columns, the dates its day labels show, the
// marks, and the names its pictures and workbooks are saved under.
#include "literacy/Stations.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

namespace quillon::literacy {

// Monday to Friday, numbered 1 to 5.
inline constexpr int kSchoolDays = 5;

inline const QString kOneDayMark = QStringLiteral("COMPLETED");
inline const QString kWholeWeekMark = QStringLiteral("C");
inline const QString kOneDayTitle = QStringLiteral("Literacy Station Student Picks");
inline const QString kWholeWeekTitle = QStringLiteral("Literacy Station Student Picks For Week Of ");

struct ChartColumn {
    QString header;
    int width; // twips
};

// "Student Name", then the six stations' pick texts.
QList<ChartColumn> OneDayColumns();
// "Student Name", then five groups of the stations' chart codes, Monday's first.
QList<ChartColumn> WholeWeekColumns();

// The sub-item (column less one) of a station on a one-day chart (day 0) or on school day
// 1 to 5 of the whole-week chart.
int StationSubItem(int day, const StationChoice& station);

// English name of school day 1 to 5 ("Monday" to "Friday").
const QString& SchoolDayName(int day);
// The school day (1 to 5) of an English weekday name, written exactly; 0 for any other text.
int SchoolDayOfName(const QString& weekDay);

// The latest date, today included, that falls on school day 1 to 5: a chart made on a
// Wednesday shows this week's Monday to Wednesday and the Thursday and Friday before.
QDate LatestSchoolDay(const QDate& today, int day);
// A day label: the English day name, a blank, and its latest date in the locale's short form.
QString DayLabelCaption(int day, const QDate& today, const QLocale& locale);

// The text as it enters a file name: every "/" a "-".
QString SlashesAsHyphens(QString text);

// "\TrackerSettings\Roster<n>\SavedTrackerCharts\Literacy Station Picks - <title><date> - <time>.bmp"
QString CaptureFileName(const QString& rosterNum, const QString& title, const QDateTime& now);
// "...\Literacy Station Picks For <day label> - Saved On <date> - <time>.xlsx"
QString OneDayWorkbookName(const QString& rosterNum, const QString& dayLabel, const QDateTime& now);
// "...\Literacy Station Picks For <Monday label> to <Friday label> - Saved On <date> - <time>.xlsx"
QString WholeWeekWorkbookName(const QString& rosterNum, const QString& mondayLabel, const QString& fridayLabel,
                              const QDateTime& now);

} // namespace quillon::literacy
