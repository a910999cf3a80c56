/*
 * Reads and writes the literacy tracker's settings and picks for a roster, with every path built
 * on TrackerFolder. Reads fall back to a default when a file is missing, but an existing file that
 * is empty is handled separately by each reader. Writes make the folder first and then save the
 * lines. ReadTrackerClass gathers the roster, the settings and one day's picks into a single
 * value, so a failure part way gives the caller nothing half filled.
 */
#include "literacy/TrackerFiles.h"

#include "common/ListFiles.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/SaveBatch.h"
#include "rosters/RosterFiles.h"

#include <limits>

namespace quillon::literacy {
namespace {

const std::array<std::pair<QString, QString>, 7> kFrenchWeekdays{{
    {QStringLiteral("lundi"), QStringLiteral("Monday")},
    {QStringLiteral("mardi"), QStringLiteral("Tuesday")},
    {QStringLiteral("mercredi"), QStringLiteral("Wednesday")},
    {QStringLiteral("jeudi"), QStringLiteral("Thursday")},
    {QStringLiteral("vendredi"), QStringLiteral("Friday")},
    {QStringLiteral("samedi"), QStringLiteral("Saturday")},
    {QStringLiteral("dimanche"), QStringLiteral("Sunday")},
}};

// The last item of a settings file, the default when the file is missing.
std::optional<QString> readSetting(const QString& file, const QString& whenMissing)
{
    const std::optional<QStringList> items = LoadListFileIfPresent(file);
    if (!items)
        return whenMissing;
    // A file that exists without items doesn't take the default: the caller gets nothing and can
    // tell this case from a missing file.
    if (items->isEmpty())
        return std::nullopt;
    return items->last();
}

// The caller must pass the folder that holds the file, since nothing here checks that the two
// belong together. The folder is made first so that a roster's first save has somewhere to go.
void saveInFolder(const QString& folder, const QString& file, const QStringList& lines)
{
    MakeFolders(folder);
    SaveListFile(file, lines);
}

QString pickFolder(const QString& rosterNum, int slot)
{
    return TrackerFolder(rosterNum) + QStringLiteral("\\StudentLiteracyStationPicks\\Student") + QString::number(slot);
}

} // namespace

QString EnglishWeekdayName(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder moves Sunday to index 0 and leaves
    // Wednesday at 3. An invalid date, which Qt numbers 0, also gives "Sunday".
    return kWeekdaysSundayFirst[static_cast<std::size_t>(date.dayOfWeek() % 7)];
}

QString FrenchWeekdayToEnglish(const QString& text)
{
    for (const auto& [french, english] : kFrenchWeekdays) {
        if (text == french)
            return english;
    }
    return text;
}

QString TrackerFolder(const QString& rosterNum)
{
    return QStringLiteral("\\TrackerSettings\\Roster") + rosterNum;
}

QString StatusFile(const QString& rosterNum, const StationChoice& station)
{
    return TrackerFolder(rosterNum) + QLatin1Char('\\') + station.statusFile;
}

QString LimitFile(const QString& rosterNum, const StationChoice& station)
{
    return TrackerFolder(rosterNum) + QLatin1Char('\\') + station.limitFile;
}

QString PickFile(const QString& rosterNum, int slot, const QString& weekDay)
{
    return pickFolder(rosterNum, slot) + QStringLiteral("\\StudentPICK") + weekDay + QStringLiteral(".txt");
}

std::optional<QString> ReadStationStatus(const QString& rosterNum, const StationChoice& station)
{
    return readSetting(StatusFile(rosterNum, station), kOn);
}

int ReadStationLimit(const QString& rosterNum, const StationChoice& station)
{
    const QString file = LimitFile(rosterNum, station);
    const std::optional<QStringList> items = LoadListFileIfPresent(file);
    if (!items)
        return kDefaultLimitNumber;
    if (items->isEmpty())
        throw Failure(Failure::Action::Read, file, QStringLiteral("it is empty"));
    // The upper bound is the int range and not kLargestLimit, so a file holding 50 reads as 50,
    // although StationLimitOf refuses 50 when it is typed.
    const std::optional<int> limit = WholeNumberWithin(items->last(), 1, std::numeric_limits<int>::max());
    // The last item is the one read, so the item count serves as its line number in the failure.
    if (!limit)
        throw rosters::CountLineFailure(file, static_cast<int>(items->size()), QString(), items->last(),
                                        QStringLiteral("a whole number of students of 1 or more"));
    return *limit;
}

void SaveStationStatus(const QString& rosterNum, const StationChoice& station, const QString& status)
{
    saveInFolder(TrackerFolder(rosterNum), StatusFile(rosterNum, station), {status});
}

void SaveStationLimit(const QString& rosterNum, const StationChoice& station, const QString& limit)
{
    saveInFolder(TrackerFolder(rosterNum), LimitFile(rosterNum, station), {limit});
}

void SaveStationSettings(const QString& rosterNum, const std::array<QString, kStationCount>& statuses,
                         const std::array<QString, kStationCount>& limits)
{
    // Twelve entries, the limits before the statuses. Both arrays are indexed by station number
    // less one, so callers must fill them in that order.
    std::vector<FileLines> files;
    for (const StationChoice& station : kStations)
        files.push_back({LimitFile(rosterNum, station), {limits[static_cast<std::size_t>(station.number - 1)]}});
    for (const StationChoice& station : kStations)
        files.push_back({StatusFile(rosterNum, station), {statuses[static_cast<std::size_t>(station.number - 1)]}});
    // All twelve files lie in this one folder, so making it once before the batch is enough.
    MakeFolders(TrackerFolder(rosterNum));
    SaveBatch(files);
}

QString SavedChartsFolder(const QString& rosterNum)
{
    return TrackerFolder(rosterNum) + QStringLiteral("\\SavedTrackerCharts");
}

QStringList ReadPicks(const QString& rosterNum, int slot, const QString& weekDay)
{
    return LoadListFileIfPresent(PickFile(rosterNum, slot, weekDay)).value_or(QStringList());
}

DayPicks ReadDayPicks(const QString& rosterNum, const QString& weekDay)
{
    DayPicks picks;
    // Slots count from 1 and the array from 0: slot 31 lands at index 30. A student without a pick
    // file gets an empty list, so positions never shift.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        picks[static_cast<std::size_t>(slot - 1)] = ReadPicks(rosterNum, slot, weekDay);
    return picks;
}

TrackerClass ReadTrackerClass(const QString& rosterNum, const QString& weekDay)
{
    TrackerClass onFile;
    onFile.rosterNum = rosterNum;
    onFile.weekDay = weekDay;
    const rosters::ClassRoster students = rosters::ReadClassRoster(rosterNum);
    onFile.studentNum = students.count;
    onFile.names = students.names;
    for (const StationChoice& station : kStations) {
        const auto at = static_cast<std::size_t>(station.number - 1);
        // An empty status file leaves this entry without a value, whereas an empty limit file on
        // the next line throws and ends the whole read.
        onFile.statuses[at] = ReadStationStatus(rosterNum, station);
        onFile.limits[at] = ReadStationLimit(rosterNum, station);
    }
    onFile.picks = ReadDayPicks(rosterNum, weekDay);
    return onFile;
}

void SavePicks(const QString& rosterNum, int slot, const QString& weekDay, const QStringList& picks)
{
    saveInFolder(pickFolder(rosterNum, slot), PickFile(rosterNum, slot, weekDay), picks);
}

} // namespace quillon::literacy
