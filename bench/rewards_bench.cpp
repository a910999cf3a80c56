// The rewards windows on a full class of 31 on the bank board: each created, opened on the
// board's class (names and counts read, tickets counted, rows sorted and listed), shown and
// closed; the store also choosing a name and buying a banner.
#include "BenchFolder.h"
#include "bank/BankBoard.h"
#include "rewards/NotEnoughPointsMessage.h"
#include "rewards/PointLeaders.h"
#include "rewards/RewardsMenu.h"
#include "rewards/Store.h"
#include "rewards/TicketDraw.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

// Roster 1's board set up with a count for every student, some past 100.
struct BoardOf31 : bench::ClassOf31Folder {
    BoardOf31()
    {
        QStringList counts;
        for (int slot = 1; slot <= kStudents; ++slot)
            counts << QString::number(slot * 17 % 130);
        SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, 1), counts);
        board().OpenOnRoster(QStringLiteral("1"), QStringLiteral("Room 12"));
    }
    static BankBoard& board() { return forms::the<BankBoard>(); }
};

template <class Window>
void openOnBoard(benchmark::State& state)
{
    BoardOf31 folder;
    bench::OpenShowClose(state, []() -> forms::Form& {
        Window& window = forms::the<Window>();
        window.openOn(BoardOf31::board());
        return window;
    });
}

void BM_RewardsMenuOpenShowClose(benchmark::State& state)
{
    openOnBoard<RewardsMenu>(state);
}
BENCHMARK(BM_RewardsMenuOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_TicketDrawOpenShowClose(benchmark::State& state)
{
    BoardOf31 folder;
    bench::OpenShowClose(state, []() -> forms::Form& {
        TicketDraw& draw = forms::the<TicketDraw>();
        draw.openOn(BoardOf31::board());
        RewardsMenu::TicketDrawAddStudent(BoardOf31::board());
        return draw;
    });
}
BENCHMARK(BM_TicketDrawOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_PointLeadersOpenShowClose(benchmark::State& state)
{
    BoardOf31 folder;
    bench::OpenShowClose(state, []() -> forms::Form& {
        PointLeaders& leaders = forms::the<PointLeaders>();
        leaders.openOn(BoardOf31::board());
        leaders.Form_Click();
        return leaders;
    });
}
BENCHMARK(BM_PointLeadersOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_StoreOpenShowClose(benchmark::State& state)
{
    openOnBoard<Store>(state);
}
BENCHMARK(BM_StoreOpenShowClose)->Unit(benchmark::kMillisecond);

// A name chosen: the card filled from the board.
void BM_StoreChooseName(benchmark::State& state)
{
    BoardOf31 folder;
    Store& store = forms::the<Store>();
    store.openOn(BoardOf31::board());
    store.Show();
    int slot = 0;
    for (auto _ : state) {
        store.SignInNameLBL_Click(slot);
        slot = (slot + 1) % BankBoard::kSlots;
    }
}
BENCHMARK(BM_StoreChooseName)->Unit(benchmark::kMillisecond);

// A 5-point banner bought: the card and the board changed, the banners and counts saved as
// one unit (the files synced to the disk, which is most of the time).
void BM_StoreBuy(benchmark::State& state)
{
    BoardOf31 folder;
    BankBoard& board = BoardOf31::board();
    Store& store = forms::the<Store>();
    store.openOn(board);
    store.Show();
    store.SignInNameLBL_Click(30);
    for (auto _ : state) {
        board.bank.PointCountLBL[30] = 50;
        store.PurchaseNameBack(0);
    }
}
BENCHMARK(BM_StoreBuy)->Unit(benchmark::kMillisecond);

void BM_MsgNotEnoughPointsOpenShowClose(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<NotEnoughPointsMessage>(); });
}
BENCHMARK(BM_MsgNotEnoughPointsOpenShowClose)->Unit(benchmark::kMillisecond);

} // namespace
