// Opening the classroom tools: the traffic light set up on a class of 31, the countdown timer
// and the weather window, each created, loaded, shown and closed, offscreen.
#include "forms/Forms.h"
#include "forms/Toolkit.h"
#include "tools/CountDownTimer.h"
#include "tools/TheWeatherV3.h"
#include "tools/TrafficLightsV3.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder with a class of 31 in roster 1 and the built program's pictures, sounds and
// language files linked in.
struct ClassOf31 {
    ClassOf31()
    {
        const QDir built(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
        forms::InitialiseToolkit(built.path());
        QDir root(dir.path());
        for (const char* shared : {"ResourceFiles", "SoundEffects"})
            QFile::link(built.filePath(QLatin1String(shared)), root.filePath(QLatin1String(shared)));
        root.mkpath(QStringLiteral("StudentRosters/Roster1"));
        quillon::SetProgramFolder(dir.path());
        QStringList names;
        for (int slot = 1; slot <= 31; ++slot)
            names << QStringLiteral("Student Number %1").arg(slot);
        quillon::SaveListFile(QStringLiteral("\\StudentRosters\\Roster1\\Roster1.txt"), names);
    }
    QTemporaryDir dir;
};

template <class Open>
void openShowClose(benchmark::State& state, Open open)
{
    ClassOf31 folder;
    for (auto _ : state) {
        forms::Form& window = open();
        window.Show();
        window.Close();
        forms::Registry::instance().destroyClosed();
    }
}

void BM_TrafficLightsV3OpenOnClassOf31(benchmark::State& state)
{
    openShowClose(state, []() -> forms::Form& {
        quillon::OpenTrafficLightOnRoster1();
        return forms::the<quillon::TrafficLightsV3>();
    });
}
BENCHMARK(BM_TrafficLightsV3OpenOnClassOf31)->Unit(benchmark::kMillisecond);

void BM_CountDownTimerOpen(benchmark::State& state)
{
    openShowClose(state, []() -> forms::Form& { return forms::the<quillon::CountDownTimer>(); });
}
BENCHMARK(BM_CountDownTimerOpen)->Unit(benchmark::kMillisecond);

void BM_TheWeatherV3Open(benchmark::State& state)
{
    openShowClose(state, []() -> forms::Form& { return forms::the<quillon::TheWeatherV3>(); });
}
BENCHMARK(BM_TheWeatherV3Open)->Unit(benchmark::kMillisecond);

} // namespace
