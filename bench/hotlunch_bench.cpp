// The hot-lunch windows created, loaded from the shipped menu files and shown, offscreen.
#include "forms/Toolkit.h"
#include "hotlunch/HotLunchMenuEditor.h"
#include "hotlunch/HotLunchOrders.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Called at the start of each window benchmark, since BM_SaveMenu leaves the program folder
// pointing at a temporary directory that is gone once it returns.
void useBuiltProgramFolder()
{
    // A static local runs its initialiser once per process, although the library may call a
    // benchmark function several times to settle its iteration count.
    static const bool ready = forms::InitialiseToolkit(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
    (void)ready;
    quillon::SetProgramFolder(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
}

template <class Window>
void createLoadShowClose(benchmark::State& state)
{
    useBuiltProgramFolder();
    for (auto _ : state) {
        Window& window = forms::the<Window>();
        window.Show();
        window.Close(forms::CloseReason::Program);
        // Clears the closed window within the timed loop, before the next round asks for it again.
        forms::Registry::instance().destroyClosed();
    }
}

void BM_HotLunchOrder(benchmark::State& state)
{
    createLoadShowClose<quillon::HotLunchOrders>(state);
}
BENCHMARK(BM_HotLunchOrder)->Unit(benchmark::kMillisecond);

void BM_EditHotLunchMenu(benchmark::State& state)
{
    createLoadShowClose<quillon::HotLunchMenuEditor>(state);
}
BENCHMARK(BM_EditHotLunchMenu)->Unit(benchmark::kMillisecond);

// Leaving the editor: the meals and prices saved as one batch.
void BM_SaveMenu(benchmark::State& state)
{
    // Saving goes to a throwaway directory, so the built program's own menu files are not
    // overwritten.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("ResourceFiles/HotLunch"));
    quillon::SetProgramFolder(dir.path());
    quillon::MenuColumn meals, prices;
    quillon::FillWithDesignTexts(meals, prices);
    for (auto _ : state)
        quillon::SaveMenu(meals, prices);
}
BENCHMARK(BM_SaveMenu)->Unit(benchmark::kMillisecond);

} // namespace
