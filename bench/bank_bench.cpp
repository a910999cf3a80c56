// The points bank board on a full class of 31: opened (created, set up from the roster's files
// and shown) and refreshed whole, as every opening and hidden-points switch does.
#include "BenchFolder.h"
#include "bank/ResetPointsQuestion.h"
#include "bank/BankBoard.h"
#include "bank/PointCategoriesEditor.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"

#include <benchmark/benchmark.h>

namespace {

using quillon::BankBoard;

// Roster 1 with its counts and both switches on.
struct FullClass : quillon::bench::ClassOf31Folder {
    FullClass()
    {
        QStringList counts;
        for (int slot = 1; slot <= kStudents; ++slot)
            counts << QString::number(slot * 3);
        quillon::SaveListFile(quillon::rosters::RosterFile(quillon::rosters::stem::BankAccount, one), counts);
        quillon::SaveListFile(quillon::rosters::RosterFile(QStringLiteral("ShowPoints"), one), {QStringLiteral("ON")});
        quillon::SaveListFile(quillon::rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), one), {QStringLiteral("ON")});
    }

    const QString one = QStringLiteral("1");
};

void BM_BankBoardOpenOn31(benchmark::State& state)
{
    FullClass folder;
    for (auto _ : state) {
        BankBoard& board = forms::the<BankBoard>();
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
    BankBoard& board = forms::the<BankBoard>();
    board.OpenOnRoster(folder.one, QStringLiteral("Room 12"));
    const bool paint = state.range(0) != 0;
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < BankBoard::kSlots; ++i)
            board.bank.PointCountLBL[i] = (i + step) % 101;
        board.ConvertPointsToGraphics();
        if (paint)
            benchmark::DoNotOptimize(board.widget()->grab());
    }
}
BENCHMARK(BM_BankBoardRefreshOn31)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The point windows over a board open on the full class: each created, set up from the
// roster's category files for a student, and shown.
template <class Open>
void openOverBoard(benchmark::State& state, Open open)
{
    FullClass folder;
    forms::the<BankBoard>().OpenOnRoster(folder.one, QStringLiteral("Room 12"));
    quillon::bench::OpenShowClose(state, open);
}

void BM_GivePointsOpenOn31(benchmark::State& state)
{
    openOverBoard(state, []() -> forms::Form& {
        quillon::OpenGivePoints(16);
        return *forms::find<quillon::GivePoints>();
    });
}
BENCHMARK(BM_GivePointsOpenOn31)->Unit(benchmark::kMillisecond);

void BM_TakeAwayPointsOpenOn31(benchmark::State& state)
{
    openOverBoard(state, []() -> forms::Form& {
        quillon::OpenTakeAwayPoints(16);
        return *forms::find<quillon::TakeAwayPoints>();
    });
}
BENCHMARK(BM_TakeAwayPointsOpenOn31)->Unit(benchmark::kMillisecond);

void BM_EditPointCategoriesOpenOn31(benchmark::State& state)
{
    openOverBoard(state, []() -> forms::Form& {
        quillon::OpenPointCategoryEditor({QStringLiteral("1"), 16}, quillon::bank::PointSet::Take);
        return *forms::find<quillon::PointCategoriesEditor>();
    });
}
BENCHMARK(BM_EditPointCategoriesOpenOn31)->Unit(benchmark::kMillisecond);

// A name click opens the student options panel over the board, filled for that student; with a
// non-zero argument the board is painted with it.
void BM_BankOptionsPanelOpenOn31(benchmark::State& state)
{
    FullClass folder;
    BankBoard& board = forms::the<BankBoard>();
    board.OpenOnRoster(folder.one, QStringLiteral("Room 12"));
    const bool paint = state.range(0) != 0;
    int index = 0;
    for (auto _ : state) {
        board.StudentLBL_Click(index);
        if (paint)
            benchmark::DoNotOptimize(board.widget()->grab());
        board.DoneButton_Click();
        index = (index + 1) % BankBoard::kSlots;
    }
}
BENCHMARK(BM_BankOptionsPanelOpenOn31)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole class gains a point: every panel takes a new picture.
void BM_BankPlusOneForTheClassOn31(benchmark::State& state)
{
    FullClass folder;
    BankBoard& board = forms::the<BankBoard>();
    board.OpenOnRoster(folder.one, QStringLiteral("Room 12"));
    board.MuteOffButton_Click();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < BankBoard::kSlots; ++i)
            board.bank.PointCountLBL[i] = i;
        state.ResumeTiming();
        board.Add1AllButton_Click();
    }
}
BENCHMARK(BM_BankPlusOneForTheClassOn31)->Unit(benchmark::kMillisecond);

// The reset-all question, created and shown over a board of 31.
void BM_AreyousureBANKOpen(benchmark::State& state)
{
    FullClass folder;
    forms::the<BankBoard>().OpenOnRoster(folder.one, QStringLiteral("Room 12"));
    quillon::bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<quillon::ResetPointsQuestion>(); });
}
BENCHMARK(BM_AreyousureBANKOpen)->Unit(benchmark::kMillisecond);

} // namespace
