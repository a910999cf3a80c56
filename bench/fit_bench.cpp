// The first opening of the four windows designed larger than a common screen (bank board,
// calendar, countdown, literacy board), as a teacher meets it: nothing decoded or scaled yet
// (the picture cache emptied before each opening), the window created, loaded, shown and painted
// once. The argument is the screen: 768 for 1366 x 768, 600 for 800 x 600, where the windows
// are drawn smaller to fit. One opening per process, like the attendance screen's first opening:
// repeated openings in one process reuse the memory the last one freed, which a first opening
// never finds, so run each alone (--benchmark_filter) in a fresh process and compare medians.
#include "BenchFolder.h"
#include "bank/BankBoard.h"
#include "calendar/TalkingCalendar.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "classroom/CountDownTimer.h"

#include <QPixmapCache>
#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

QSize screenOf(const benchmark::State& state)
{
    return state.range(0) == 600 ? QSize(800, 600) : QSize(1366, 768);
}

template <class Open>
void firstOpen(benchmark::State& state, Open open)
{
    bench::ClassOf31Folder folder;
    forms::SetScreenSizeOverride(screenOf(state));
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        forms::Form& window = open();
        window.Show();
        benchmark::DoNotOptimize(window.widget()->grab());
        state.PauseTiming();
        window.Close();
        forms::Registry::instance().destroyClosed();
        state.ResumeTiming();
    }
    forms::SetScreenSizeOverride(QSize(1366, 768));
}

void BM_FirstOpenBankBoard(benchmark::State& state)
{
    firstOpen(state, []() -> forms::Form& {
        BankBoard& board = forms::the<BankBoard>();
        board.OpenOnRoster(QStringLiteral("1"), QStringLiteral("Room 12"));
        return board;
    });
}
BENCHMARK(BM_FirstOpenBankBoard)->ArgName("screen")->Arg(768)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstOpenCalendar(benchmark::State& state)
{
    firstOpen(state, []() -> forms::Form& { return forms::the<TalkingCalendar>(); });
}
BENCHMARK(BM_FirstOpenCalendar)->ArgName("screen")->Arg(768)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstOpenCountDown(benchmark::State& state)
{
    firstOpen(state, []() -> forms::Form& { return forms::the<CountDownTimer>(); });
}
BENCHMARK(BM_FirstOpenCountDown)->ArgName("screen")->Arg(768)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstOpenLiteracyBoard(benchmark::State& state)
{
    firstOpen(state, []() -> forms::Form& {
        OpenLiteracyOnRosterInUse(QStringLiteral("1"));
        return forms::the<LiteracyBoard>();
    });
}
BENCHMARK(BM_FirstOpenLiteracyBoard)->ArgName("screen")->Arg(768)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
