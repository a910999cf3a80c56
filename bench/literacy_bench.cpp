// The literacy pick board opened on a full class of 31 with a pick each today: created,
// set up (class size, station settings, the day's picks, names), shown and closed.
#include "forms/Forms.h"
#include "forms/Toolkit.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyStation.h"
#include "literacy/TrackerFiles.h"
#include "rosters/RosterFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

struct ClassOf31 {
    ClassOf31()
    {
        forms::InitialiseToolkit(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
        QDir(dir.path()).mkpath(QStringLiteral("StudentRosters/Roster1"));
        SetProgramFolder(dir.path());
        QStringList names;
        for (int slot = 1; slot <= 31; ++slot)
            names << QStringLiteral("Student Number %1").arg(slot);
        SaveListFile(rosters::RosterFile(rosters::stem::Names, QStringLiteral("1")), names);
        SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, QStringLiteral("1")), {QStringLiteral("31")});
        const QString today = literacy::EnglishWeekdayName(Today());
        for (const literacy::StationChoice& station : literacy::kStations) {
            literacy::SaveStationStatus(QStringLiteral("1"), station, literacy::kOn);
            literacy::SaveStationLimit(QStringLiteral("1"), station, literacy::kDefaultLimit);
        }
        for (int slot = 1; slot <= 31; ++slot)
            literacy::SavePicks(QStringLiteral("1"), slot, today, {literacy::StationNumber(1 + slot % 6).pickText});
    }
    QTemporaryDir dir;
};

void BM_LiteracyStationOpenOnClassOf31(benchmark::State& state)
{
    ClassOf31 folder;
    for (auto _ : state) {
        OpenLiteracyOnRoster1();
        state.PauseTiming();
        forms::close<LiteracyStation>();
        forms::Registry::instance().destroyClosed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LiteracyStationOpenOnClassOf31)->Unit(benchmark::kMillisecond);

} // namespace
