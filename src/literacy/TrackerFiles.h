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
inline constexpr int kDefaultLimitNumber = 10;
inline const QString kDefaultLimit = QString::number(kDefaultLimitNumber);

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

// The last item of the file; "ON" when the file is missing, nothing when it holds no item (the
// field keeps its text).
std::optional<QString> ReadStationStatus(const QString& rosterNum, const StationChoice& station);
// The limit the file's last item names: a whole number of 1 or more that fits an int; 10 when
// the file is missing. Throws Failure naming the file (and the line) when it is empty or holds
// anything else ("0", "-1", "abc", "2.5").
int ReadStationLimit(const QString& rosterNum, const StationChoice& station);
void SaveStationStatus(const QString& rosterNum, const StationChoice& station, const QString& status);
void SaveStationLimit(const QString& rosterNum, const StationChoice& station, const QString& limit);
// The six limits and the six statuses of a roster, in station order, saved as one unit.
void SaveStationSettings(const QString& rosterNum, const std::array<QString, kStationCount>& statuses,
                         const std::array<QString, kStationCount>& limits);

// "\TrackerSettings\Roster<n>\SavedTrackerCharts": the week chart's pictures and workbooks.
QString SavedChartsFolder(const QString& rosterNum);

// A student's picks of the day, oldest first; none when the file is missing.
QStringList ReadPicks(const QString& rosterNum, int slot, const QString& weekDay);
// The picks of slots 1 to 31 of the day, slot 1's first.
using DayPicks = std::array<QStringList, kSlotCount>;
DayPicks ReadDayPicks(const QString& rosterNum, const QString& weekDay);
// Replaces the student's pick file of the day; an empty list writes an empty file.
void SavePicks(const QString& rosterNum, int slot, const QString& weekDay, const QStringList& picks);

// Everything the pick board shows of one class on one weekday. It is read whole before the
// board changes, so a file that cannot be read leaves the board as it was.
struct TrackerClass {
    QString rosterNum;
    QString weekDay;
    int studentNum = 0; // the class's count, 0 to 31
    // By station number less one; a status is none where its file holds no item (the box keeps
    // its text).
    std::array<std::optional<QString>, kStationCount> statuses;
    std::array<int, kStationCount> limits{};
    // Slots 1 to 31: each name as the roster holds it, a slot past the file's last line or past
    // the count empty (rosters::ReadClassRoster).
    std::array<QString, kSlotCount> names;
    DayPicks picks;
};
// Throws Failure when a file cannot be read or is a folder, when the roster's count or names
// file is missing, when the count is no count, and when a limit is no limit (a missing settings
// or pick file reads as its default).
TrackerClass ReadTrackerClass(const QString& rosterNum, const QString& weekDay);

} // namespace quillon::literacy
