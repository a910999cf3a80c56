// The literacy tracker's windows on a full class of 31: the pick board (created, set up with
// the class size, station settings, the day's picks and names, shown and closed), the options
// screen, the weekday chooser, and the week chart built for one day and for the whole week.
#include "BenchFolder.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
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
        for (int slot = 1; slot <= kStudents; ++slot) {
            for (const QString& day : literacy::kWeekdaysSundayFirst)
                literacy::SavePicks(QStringLiteral("1"), slot, day, {literacy::StationNumber(1 + slot % 6).pickText});
        }
    }
};

void BM_LiteracyStationOpenOnClassOf31(benchmark::State& state)
{
    ClassOf31 folder;
    for (auto _ : state) {
        OpenLiteracyOnRosterInUse(QStringLiteral("1"));
        state.PauseTiming();
        forms::close<LiteracyBoard>();
        forms::Registry::instance().destroyClosed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LiteracyStationOpenOnClassOf31)->Unit(benchmark::kMillisecond);

// The options screen over a board open on the class.
void BM_LiteracyStationOptionsOnClassOf31(benchmark::State& state)
{
    ClassOf31 folder;
    OpenLiteracyOnRosterInUse(QStringLiteral("1"));
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<TrackerOptions>(); });
}
BENCHMARK(BM_LiteracyStationOptionsOnClassOf31)->Unit(benchmark::kMillisecond);

void BM_ChooseLiteracyStationWEEKDAYOnClassOf31(benchmark::State& state)
{
    ClassOf31 folder;
    OpenLiteracyOnRosterInUse(QStringLiteral("1"));
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<WeekdayChooser>(); });
}
BENCHMARK(BM_ChooseLiteracyStationWEEKDAYOnClassOf31)->Unit(benchmark::kMillisecond);

// A chooser's button: the chart created, the day's (or each day's) picks loaded and marked, shown.
void weekViewBuiltBy(benchmark::State& state, void (*build)(WeekdayChooser&))
{
    ClassOf31 folder;
    OpenLiteracyOnRosterInUse(QStringLiteral("1"));
    WeekdayChooser& chooser = forms::the<WeekdayChooser>();
    bench::OpenShowClose(state, [&]() -> forms::Form& {
        build(chooser);
        return forms::the<WeekChartWindow>();
    });
}

void BM_LiteracyStationWeekViewOneDayOnClassOf31(benchmark::State& state)
{
    weekViewBuiltBy(state, [](WeekdayChooser& chooser) { chooser.ChooseDay_Click(3); });
}
BENCHMARK(BM_LiteracyStationWeekViewOneDayOnClassOf31)->Unit(benchmark::kMillisecond);

void BM_LiteracyStationWeekViewWholeWeekOnClassOf31(benchmark::State& state)
{
    weekViewBuiltBy(state, [](WeekdayChooser& chooser) { chooser.ChooseAllWeek_Click(); });
}
BENCHMARK(BM_LiteracyStationWeekViewWholeWeekOnClassOf31)->Unit(benchmark::kMillisecond);

// The whole week with every station picked by every student each day, built, shown and drawn.
void BM_LiteracyStationWeekViewFullGridDrawn(benchmark::State& state)
{
    ClassOf31 folder;
    QStringList all;
    for (const literacy::StationChoice& station : literacy::kStations)
        all << station.pickText;
    for (int slot = 1; slot <= ClassOf31::kStudents; ++slot) {
        for (const QString& day : literacy::kWeekdaysSundayFirst)
            literacy::SavePicks(QStringLiteral("1"), slot, day, all);
    }
    OpenLiteracyOnRosterInUse(QStringLiteral("1"));
    WeekdayChooser& chooser = forms::the<WeekdayChooser>();
    for (auto _ : state) {
        chooser.ChooseAllWeek_Click();
        WeekChartWindow& chart = forms::the<WeekChartWindow>();
        chart.Show();
        benchmark::DoNotOptimize(chart.widget()->grab());
        chart.Close();
        forms::Registry::instance().destroyClosed();
    }
}
BENCHMARK(BM_LiteracyStationWeekViewFullGridDrawn)->Unit(benchmark::kMillisecond);

} // namespace
