// The attendance screen on a full class of 31: the class read from its files, and the whole
// opening as a teacher sees it (created, set up, shown and painted once).
#include "BenchFolder.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceV3.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

void BM_AttendanceReadClassOf31(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAttendanceClass(QStringLiteral("1")));
}
BENCHMARK(BM_AttendanceReadClassOf31)->Unit(benchmark::kMillisecond);

void BM_AttendanceOpenOnClassOf31(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    for (auto _ : state) {
        OpenAttendanceOnRoster(QStringLiteral("1"), QStringLiteral("Room 12"), QStringLiteral("31"));
        AttendanceV3& screen = forms::the<AttendanceV3>();
        benchmark::DoNotOptimize(screen.widget()->grab());
        state.PauseTiming();
        screen.Close();
        forms::Registry::instance().destroyClosed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttendanceOpenOnClassOf31)->Unit(benchmark::kMillisecond);

} // namespace
