// The literacy pick board opened on a full class of 31 with a pick each today: created,
// set up (class size, station settings, the day's picks, names), shown and closed.
#include "BenchFolder.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyStation.h"
#include "literacy/TrackerFiles.h"
#include "rosters/RosterFiles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

// Every station on at its default limit, and a pick for each student today.
struct ClassOf31 : bench::ClassOf31Folder {
    ClassOf31()
    {
        const QString today = literacy::EnglishWeekdayName(Today());
        for (const literacy::StationChoice& station : literacy::kStations) {
            literacy::SaveStationStatus(QStringLiteral("1"), station, literacy::kOn);
            literacy::SaveStationLimit(QStringLiteral("1"), station, literacy::kDefaultLimit);
        }
        for (int slot = 1; slot <= kStudents; ++slot)
            literacy::SavePicks(QStringLiteral("1"), slot, today, {literacy::StationNumber(1 + slot % 6).pickText});
    }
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
