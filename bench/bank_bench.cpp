// The points bank board on a full class of 31: opened (created, set up from the roster's files
// and shown) and refreshed whole, as every opening and hidden-points switch does.
#include "bank/BankV3.h"
#include "forms/Toolkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using quillon::BankV3;

// A program folder of its own: the built pictures, and roster 1 holding 31 students.
struct FullClass {
    FullClass()
    {
        const QString built = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
        forms::InitialiseToolkit(built);
        QFile::link(built + QStringLiteral("/ResourceFiles"), dir.path() + QStringLiteral("/ResourceFiles"));
        QDir(dir.path()).mkpath(QStringLiteral("StudentRosters/Roster1"));
        quillon::SetProgramFolder(dir.path());

        QStringList names, counts;
        for (int slot = 1; slot <= 31; ++slot) {
            names << QStringLiteral("Student %1").arg(slot);
            counts << QString::number(slot * 3);
        }
        namespace stem = quillon::rosters::stem;
        for (const quillon::rosters::ClearedFile& file : quillon::rosters::ClearedRosterFiles())
            quillon::SaveListFile(quillon::rosters::RosterFile(file.stem, one), file.lines);
        quillon::SaveListFile(quillon::rosters::RosterFile(stem::Names, one), names);
        quillon::SaveListFile(quillon::rosters::RosterFile(stem::BankAccount, one), counts);
        quillon::SaveListFile(quillon::rosters::RosterFile(stem::StudentNumber, one), {QStringLiteral("31")});
        quillon::SaveListFile(quillon::rosters::RosterFile(QStringLiteral("ShowPoints"), one), {QStringLiteral("ON")});
        quillon::SaveListFile(quillon::rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), one), {QStringLiteral("ON")});
    }
    ~FullClass() { forms::Registry::instance().reset(); }

    const QString one = QStringLiteral("1");
    QTemporaryDir dir;
};

void BM_BankBoardOpenOn31(benchmark::State& state)
{
    FullClass folder;
    for (auto _ : state) {
        BankV3& board = forms::the<BankV3>();
        board.OpenOnRoster(folder.one, QStringLiteral("Room 12"));
        state.PauseTiming();
        board.Close();
        forms::Registry::instance().destroyClosed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BankBoardOpenOn31)->Unit(benchmark::kMillisecond);

// Every count changes, so each panel takes a new picture; with a non-zero argument the board
// is painted afterwards too.
void BM_BankBoardRefreshOn31(benchmark::State& state)
{
    FullClass folder;
    BankV3& board = forms::the<BankV3>();
    board.OpenOnRoster(folder.one, QStringLiteral("Room 12"));
    const bool paint = state.range(0) != 0;
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < BankV3::kSlots; ++i)
            board.PointCountLBL[i].setText(QString::number((i + step) % 101));
        board.ConvertPointsToGraphics();
        if (paint)
            benchmark::DoNotOptimize(board.widget()->grab());
    }
}
BENCHMARK(BM_BankBoardRefreshOn31)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
