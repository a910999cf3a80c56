// The roster windows created, loaded and shown on a full class of 31, offscreen.
#include "BenchFolder.h"
#include "attendance/AttendanceRosterPicker.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

// The full class of roster 1 beside a roster 3 whose class is named for its students (in use).
struct TwoRostersInUse : bench::ClassOf31Folder {
    TwoRostersInUse()
    {
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 3), {QStringLiteral("Grade 2 Students")});
        SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("2")});
    }
};

void BM_EditRosterV3(benchmark::State& state)
{
    TwoRostersInUse folder;
    bench::OpenShowClose(state, []() -> forms::Form& {
        RosterChooser::Roster_Click(1);
        return *forms::find<RosterEditor>();
    });
}
BENCHMARK(BM_EditRosterV3)->Unit(benchmark::kMillisecond);

void BM_MsgResetRoster(benchmark::State& state)
{
    TwoRostersInUse folder;
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<SortWarning>(); });
}
BENCHMARK(BM_MsgResetRoster)->Unit(benchmark::kMillisecond);

void BM_RosterPicker(benchmark::State& state)
{
    TwoRostersInUse folder;
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<AttendanceRosterPicker>(); });
}
BENCHMARK(BM_RosterPicker)->Unit(benchmark::kMillisecond);

} // namespace
