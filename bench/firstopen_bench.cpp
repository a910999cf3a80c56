// Every window the dock, the roster picker and the rewards menu open, on the classroom of 31,
// as a teacher opens it (the click, the window created, loaded and shown) and painted once:
// the first opening (no picture decoded yet) and a repeated one (pictures in the cache).
// Fonts are met only once in a process; measure.sh times the true first opening of a process,
// from the click until the window is drawn on the screen.
#include "BenchFolder.h"
#include "app/DockBar.h"
#include "common/Pictures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

void openAndPaint(const bench::Opening& opening)
{
    forms::Form* window = bench::ClickOpen(opening.button());
    if (!window) {
        std::fprintf(stderr, "%s showed no window\n", opening.name);
        std::abort();
    }
    benchmark::DoNotOptimize(window->widget()->grab());
}

void prepare(const bench::Opening& opening)
{
    bench::CloseAllButDock();
    bench::OpenThrough(opening);
}

void timeOpenings(benchmark::State& state, const bench::Opening& opening, bool fresh)
{
    bench::Classroom classroom;
    forms::the<DockBar>().Show();
    for (auto _ : state) {
        state.PauseTiming();
        prepare(opening);
        if (fresh)
            ClearPictureCache();
        state.ResumeTiming();
        openAndPaint(opening);
    }
}

const bool registered = [] {
    for (const bench::Opening& opening : bench::Openings()) {
        benchmark::RegisterBenchmark((std::string("BM_FirstOpen/") + opening.name).c_str(),
                                     [&opening](benchmark::State& state) { timeOpenings(state, opening, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_RepeatedOpen/") + opening.name).c_str(),
                                     [&opening](benchmark::State& state) { timeOpenings(state, opening, false); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
