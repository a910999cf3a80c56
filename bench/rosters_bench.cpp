// The roster windows created, loaded and shown on a full class of 31, offscreen.
#include "attendance/ChooseRosterQuick.h"
#include "forms/Forms.h"
#include "forms/Toolkit.h"
#include "rosters/ChooseClassRoster.h"
#include "rosters/EditRosterV3.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

// A program folder of six rosters, the first a full class: the built pictures and sounds
// linked, the roster files written fresh.
struct FullClassFolder {
    FullClassFolder()
    {
        const QString built = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
        forms::InitialiseToolkit(built);
        for (const char* shared : {"ResourceFiles", "SoundEffects"})
            QFile::link(built + QLatin1Char('/') + QLatin1String(shared), dir.path() + QLatin1Char('/') + QLatin1String(shared));
        SetProgramFolder(dir.path());
        QStringList names;
        for (int slot = 1; slot <= rosters::kSlotCount; ++slot)
            names << QStringLiteral("Student Number %1").arg(slot);
        for (int n = 1; n <= rosters::kRosterCount; ++n) {
            QDir(dir.path()).mkpath(QStringLiteral("StudentRosters/Roster%1").arg(n));
            SaveBatch(rosters::ClearedRosterBatch(NumberToText(n)));
        }
        SaveListFile(rosters::RosterFile(rosters::stem::Names, 1), names);
        SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, 1), {QStringLiteral("31")});
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 1), {QStringLiteral("Room 12")});
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 3), {QStringLiteral("Grade 2 Students")});
        SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("2")});
    }
    QTemporaryDir dir;
};

template <class Open>
void openShowClose(benchmark::State& state, Open open)
{
    FullClassFolder folder;
    for (auto _ : state) {
        forms::Form& window = open();
        window.Show();
        window.Close();
        forms::Registry::instance().destroyClosed();
    }
}

void BM_EditRosterV3(benchmark::State& state)
{
    openShowClose(state, []() -> forms::Form& {
        ChooseClassRoster::Roster_Click(1);
        return *forms::find<EditRosterV3>();
    });
}
BENCHMARK(BM_EditRosterV3)->Unit(benchmark::kMillisecond);

void BM_MsgResetRoster(benchmark::State& state)
{
    openShowClose(state, []() -> forms::Form& { return forms::the<MsgResetRoster>(); });
}
BENCHMARK(BM_MsgResetRoster)->Unit(benchmark::kMillisecond);

void BM_RosterPicker(benchmark::State& state)
{
    openShowClose(state, []() -> forms::Form& { return forms::the<ChooseRosterQuick>(); });
}
BENCHMARK(BM_RosterPicker)->Unit(benchmark::kMillisecond);

} // namespace
