// The attendance screen on a full class of 31: the class read from its files, and the whole
// opening as a teacher sees it (created, set up, shown and painted once).
#include "BenchFolder.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceV3.h"
#include "attendance/ChooseAvatar.h"
#include "attendance/HotLunchAsk.h"
#include "attendance/HotLunchAskFR.h"
#include "attendance/Message2.h"
#include "attendance/MessageFR.h"
#include "attendance/Result.h"
#include "attendance/ResultFR.h"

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

// The sign-in prompts and the avatar chooser, each created, loaded and shown over the screen
// on its class of 31.
template <class Window>
void BM_AttendancePrompt(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    OpenAttendanceOnRoster(QStringLiteral("1"), QStringLiteral("Room 12"), QStringLiteral("31"));
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<Window>(); });
}
BENCHMARK(BM_AttendancePrompt<Message2>)->Name("BM_Message2")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<MessageFR>)->Name("BM_MessageFR")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<Result>)->Name("BM_Result")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<ResultFR>)->Name("BM_ResultFR")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<HotLunchAsk>)->Name("BM_HotLunchAsk")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<HotLunchAskFR>)->Name("BM_HotLunchAskFR")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<ChooseAvatar>)->Name("BM_ChooseAvatar")->Unit(benchmark::kMillisecond);

// One tick of the bus: it only changes which frame shows.
void BM_Message2BusTick(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    Message2& question = forms::the<Message2>();
    question.Show();
    for (auto _ : state)
        question.GIFTIMER_Timer();
}
BENCHMARK(BM_Message2BusTick)->Unit(benchmark::kMicrosecond);

// The side menu opened on a name of a class of 31, and closed.
void BM_AttendanceSideMenu(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    OpenAttendanceOnRoster(QStringLiteral("1"), QStringLiteral("Room 12"), QStringLiteral("31"));
    AttendanceV3& screen = forms::the<AttendanceV3>();
    screen.ReturnSideBarButton_Click();
    for (auto _ : state) {
        screen.SignInNameLBL_Click(30);
        benchmark::DoNotOptimize(screen.widget()->grab());
        screen.ExitButton_Click();
    }
}
BENCHMARK(BM_AttendanceSideMenu)->Unit(benchmark::kMillisecond);

} // namespace
