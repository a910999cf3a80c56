#pragma once
// The literacy tracker's files, per roster under \TrackerSettings\Roster<n>\: each station's
// status ("ON" or "OFF") and limit, one line each, and each student's picks of a weekday,
// one pick text a line, in \StudentLiteracyStationPicks\Student<k>\StudentPICK<Weekday>.txt.
// A file that is missing reads as its default; a writer makes the folders it needs.
#include "literacy/Stations.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace quillon::literacy {

inline const QString kOn = QStringLiteral("ON");
inline const QString kOff = QStringLiteral("OFF");
inline const QString kDefaultLimit = QStringLiteral("10");

// Weekday names in the files are English whatever the system's language.
inline const std::array<QString, 7> kWeekdaysSundayFirst{
    QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
QString EnglishWeekdayName(const QDate& date);
// A French weekday name written exactly in lower case ("mardi") becomes the English one;
// any other text stays as it is.
QString FrenchWeekdayToEnglish(const QString& text);

// "\TrackerSettings\Roster<n>"
QString TrackerFolder(const QString& rosterNum);
QString StatusFile(const QString& rosterNum, const StationChoice& station);
QString LimitFile(const QString& rosterNum, const StationChoice& station);
// Slot k (1 to 31) of roster n, for a weekday name.
QString PickFile(const QString& rosterNum, int slot, const QString& weekDay);

// The last item of the file; "ON" or "10" when the file is missing, nothing when it holds no
// item (the field keeps its text).
std::optional<QString> ReadStationStatus(const QString& rosterNum, const StationChoice& station);
std::optional<QString> ReadStationLimit(const QString& rosterNum, const StationChoice& station);
void SaveStationStatus(const QString& rosterNum, const StationChoice& station, const QString& status);
void SaveStationLimit(const QString& rosterNum, const StationChoice& station, const QString& limit);
// The six limits and the six statuses of a roster, in station order, saved as one unit.
void SaveStationSettings(const QString& rosterNum, const std::array<QString, kStationCount>& statuses,
                         const std::array<QString, kStationCount>& limits);

// "\TrackerSettings\Roster<n>\SavedTrackerCharts": the week chart's pictures and workbooks.
QString SavedChartsFolder(const QString& rosterNum);

// A student's picks of the day, oldest first; none when the file is missing.
QStringList ReadPicks(const QString& rosterNum, int slot, const QString& weekDay);
// Replaces the student's pick file of the day; an empty list writes an empty file.
void SavePicks(const QString& rosterNum, int slot, const QString& weekDay, const QStringList& picks);

} // namespace quillon::literacy
