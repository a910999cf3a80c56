// Opening the classroom tools: the traffic light set up on a class of 31, the countdown timer
// and the weather window, each created, loaded, shown and closed, offscreen.
#include "BenchFolder.h"
#include "classroom/CountDownTimer.h"
#include "classroom/WeatherActivity.h"
#include "classroom/TrafficLight.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TrafficLightsV3OpenOnClassOf31(benchmark::State& state)
{
    quillon::bench::ClassOf31Folder folder;
    quillon::bench::OpenShowClose(state, []() -> forms::Form& {
        quillon::OpenTrafficLightOnRoster(QStringLiteral("1"));
        return forms::the<quillon::TrafficLight>();
    });
}
BENCHMARK(BM_TrafficLightsV3OpenOnClassOf31)->Unit(benchmark::kMillisecond);

void BM_CountDownTimerOpen(benchmark::State& state)
{
    quillon::bench::ClassOf31Folder folder;
    quillon::bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<quillon::CountDownTimer>(); });
}
BENCHMARK(BM_CountDownTimerOpen)->Unit(benchmark::kMillisecond);

void BM_TheWeatherV3Open(benchmark::State& state)
{
    quillon::bench::ClassOf31Folder folder;
    quillon::bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<quillon::WeatherActivity>(); });
}
BENCHMARK(BM_TheWeatherV3Open)->Unit(benchmark::kMillisecond);

} // namespace
