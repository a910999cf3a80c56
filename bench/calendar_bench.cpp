// The talking calendar: opened (read the language, build and paint the month, dress the
// titles and headers), shown and closed; a language switch on the open window; and the
// place-value board opened, shown and closed.
#include "calendar/PlaceValueBoard.h"
#include "calendar/TalkingCalendar.h"
#include "forms/Toolkit.h"

#include <benchmark/benchmark.h>

namespace {

void useBuiltProgramFolder()
{
    static const bool ready = [] {
        forms::InitialiseToolkit(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
        quillon::SetProgramFolder(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
        return true;
    }();
    (void)ready;
}

void BM_TheCalendar_OpenShowClose(benchmark::State& state)
{
    useBuiltProgramFolder();
    for (auto _ : state) {
        quillon::TalkingCalendar& calendar = forms::the<quillon::TalkingCalendar>();
        calendar.Show();
        calendar.Close();
        forms::Registry::instance().destroyClosed();
    }
}
BENCHMARK(BM_TheCalendar_OpenShowClose)->Unit(benchmark::kMillisecond);

void BM_TheCalendar_SwitchLanguage(benchmark::State& state)
{
    useBuiltProgramFolder();
    quillon::TalkingCalendar& calendar = forms::the<quillon::TalkingCalendar>();
    calendar.Show();
    for (auto _ : state) {
        if (calendar.EN.visible())
            calendar.EN_Click();
        else
            calendar.FR_Click();
    }
    calendar.Close();
    forms::Registry::instance().destroyClosed();
}
BENCHMARK(BM_TheCalendar_SwitchLanguage)->Unit(benchmark::kMillisecond);

void BM_ShowTheDate_OpenShowClose(benchmark::State& state)
{
    useBuiltProgramFolder();
    for (auto _ : state) {
        quillon::PlaceValueBoard& board = forms::the<quillon::PlaceValueBoard>();
        board.Show();
        board.Close();
        forms::Registry::instance().destroyClosed();
    }
}
BENCHMARK(BM_ShowTheDate_OpenShowClose)->Unit(benchmark::kMillisecond);

} // namespace
