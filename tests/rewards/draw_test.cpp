// The rewards menu and the ticket draw on the bank board: the ways in and back, a pick, the
// lights, and a draw that follows the board's class.
#include "support/rewards_fixture.h"

namespace quillon::test {
namespace {

using RewardsDraw = RewardsFixture;

// Each test writes a roster to disk, opens the bank board on it, and opens a rewards window from
// that board, in that order, since each step reads what the one before set up. The tests then
// click or call the window as a user would and check its captions and the counts held by the
// board. The draw keeps its own tickets, one for each point, so its total is compared with the
// board's counts before and after a pick. Picks are random, so the tests either leave a single
// possible winner or accept whichever student won.
const QString kOpeningSound = QStringLiteral("\\SoundEffects\\TicketDraw.WAV");
const QString kApplause = QStringLiteral("\\applause.WAV");

TEST_F(RewardsDraw, TheRewardsButtonOpensTheMenuAndDoneBringsTheBoardBack)
{
    writeRoster(kOne, namesOf(3));
    BankBoard& board = boardOn(kOne);
    RewardsMenu& menu = rewardsMenu(board);
    EXPECT_TRUE(menu.visible());
    EXPECT_FALSE(board.visible());
    Click(menu.DoneButton);
    settle();
    // Done takes the menu out of the open forms altogether, while the board was only hidden and is
    // the same object shown again.
    EXPECT_EQ(forms::find<RewardsMenu>(), nullptr);
    EXPECT_TRUE(board.visible());
}

// Every rewards window's close box does what its Done or Exit does.
enum class RewardsWindowKind { Menu, Draw, Leaders, Store };

class RewardsCloseBox : public RewardsFixture, public testing::WithParamInterface<RewardsWindowKind> {
protected:
    // Returns the common form type, so one test body can close any of the four windows. The board
    // must already be open.
    forms::Form& open(BankBoard& board)
    {
        switch (GetParam()) {
        case RewardsWindowKind::Menu:
            return rewardsMenu(board);
        case RewardsWindowKind::Draw:
            return ticketDraw(board);
        case RewardsWindowKind::Leaders:
            return pointLeaders(board);
        case RewardsWindowKind::Store:
            // The store is returned after the switch, so every path through the function returns a
            // window.
            break;
        }
        return store(board);
    }
};

TEST_P(RewardsCloseBox, BringsTheBoardBack)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("4")});
    BankBoard& board = boardOn(kOne);
    forms::Form& window = open(board);
    EXPECT_FALSE(board.visible());
    window.Close(forms::CloseReason::User);
    settle();
    EXPECT_TRUE(board.visible());
    // One open form is the board itself, so no rewards window stays behind it.
    EXPECT_EQ(forms::Registry::instance().openForms().size(), 1u);
}

std::string windowName(const testing::TestParamInfo<RewardsWindowKind>& info)
{
    // Indexed by the enumerator's value, so the order must match RewardsWindowKind: Leaders is 2
    // and gives the third name. A new kind needs its name here, or the index runs past the array.
    static const char* const names[] = {"Menu", "Draw", "Leaders", "Store"};
    return names[static_cast<int>(info.param)];
}

// The kinds are listed by hand; a new one is not tested until it is added here as well.
INSTANTIATE_TEST_SUITE_P(Windows, RewardsCloseBox,
                         testing::Values(RewardsWindowKind::Menu, RewardsWindowKind::Draw, RewardsWindowKind::Leaders,
                                         RewardsWindowKind::Store),
                         windowName);

TEST_F(RewardsDraw, APickNamesTheWinnerResetsOnlyThatStudentAndTakesAllHisTickets)
{
    // Two students called Sam; only the first has points.
    writeRoster(kOne, {QStringLiteral("Sam"), QStringLiteral("Sam"), QStringLiteral("Lee")},
                {QStringLiteral("40000"), QStringLiteral("0"), QStringLiteral("0")});
    BankBoard& board = boardOn(kOne);
    TicketDraw& draw = ticketDraw(board);
    EXPECT_TRUE(wasPlayed(kOpeningSound));
    EXPECT_EQ(draw.StudentList.total(), 40000);

    Click(draw.PickAWinnerButton);
    EXPECT_EQ(draw.TicketDrawWinnerLBL.caption(), QStringLiteral("Sam"));
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("0"));
    EXPECT_TRUE(panelOf(board, 1).QuestionMark.picture().path.endsWith(QStringLiteral("\\0.bmp")));
    EXPECT_EQ(draw.StudentList.total(), 0);
    EXPECT_TRUE(wasPlayed(kApplause));
    EXPECT_GT(stops, 0);

    // Nothing left: the next pick names nobody and changes nothing.
    board.bank.PointCountLBL[1] = 3;
    Click(draw.PickAWinnerButton);
    // The second student is also called Sam, so this caption alone could not show a wrong win. The
    // count of 3 checked next does.
    EXPECT_EQ(draw.TicketDrawWinnerLBL.caption(), QStringLiteral("Sam"));
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("3"));
    // The file keeps the count until the board saves.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(0), QStringLiteral("40000"));
}

// A child's double click on the button is one draw: one winner, one count at 0.
TEST_F(RewardsDraw, ADoubleClickOnPickAWinnerDrawsOnce)
{
    writeRoster(kOne, {QStringLiteral("Ann"), QStringLiteral("Bo")}, {QStringLiteral("16"), QStringLiteral("16")});
    BankBoard& board = boardOn(kOne);
    TicketDraw& draw = ticketDraw(board);
    draw.Show();
    DoubleClick(draw.PickAWinnerButton);
    const QStringList counts{board.bank.countText(0), board.bank.countText(1)};
    // Either child may win, so the values are counted, not the slots. One draw turns 16 and 16
    // into one 0 and one 16; a second would leave two zeros and a total of 0.
    EXPECT_EQ(counts.count(QStringLiteral("0")), 1) << counts.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(counts.count(QStringLiteral("16")), 1);
    EXPECT_EQ(draw.StudentList.total(), 16);
}

TEST_F(RewardsDraw, SameNamedStudentsKeepTheirOwnPointsWhenOneWins)
{
    writeRoster(kOne, {QStringLiteral("Sam"), QStringLiteral("Sam")}, {QStringLiteral("5"), QStringLiteral("7")});
    BankBoard& board = boardOn(kOne);
    TicketDraw& draw = ticketDraw(board);
    Click(draw.PickAWinnerButton);
    // The caption cannot tell the two Sams apart, so the winner is found by the count. Neither
    // starts at 0: if the first wins, 5 becomes 0 and 7 tickets remain; otherwise 5 remain. If
    // nobody was reset, this gives 1 and the next check fails.
    const int reset = board.bank.countText(0) == QStringLiteral("0") ? 0 : 1;
    EXPECT_EQ(board.bank.countText(reset), QStringLiteral("0"));
    EXPECT_EQ(board.bank.countText(1 - reset), reset == 0 ? QStringLiteral("7") : QStringLiteral("5"));
    EXPECT_EQ(draw.StudentList.total(), reset == 0 ? 7 : 5);
}

TEST_F(RewardsDraw, AStudentWithoutPointsOrBeyondTheClassNeverWins)
{
    QStringList counts = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("50")};
    // The fourth student lies beyond a class of 3 yet holds 50 of the 51 points, so a draw that
    // counted him would almost surely name him.
    writeRoster(kOne, namesOf(4), counts, QStringLiteral("Room 12"), QStringLiteral("3"));
    BankBoard& board = boardOn(kOne);
    TicketDraw& draw = ticketDraw(board);
    Click(draw.PickAWinnerButton);
    EXPECT_EQ(draw.TicketDrawWinnerLBL.caption(), namesOf(4)[1]);
    EXPECT_EQ(board.bank.countText(3), QStringLiteral("50"));
}

TEST_F(RewardsDraw, ChoosingTheDrawAgainStartsFromAFullSetNotADoubleOne)
{
    writeRoster(kOne, namesOf(2), {QStringLiteral("3"), QStringLiteral("4")});
    BankBoard& board = boardOn(kOne);
    TicketDraw& draw = ticketDraw(board);
    boardOn(kOne); // the dock's bank button: the same class, shown again
    EXPECT_EQ(&ticketDraw(board), &draw);
    // The window is reused, so its tickets must be replaced: 3 and 4 make 7, where adding to the
    // old set would give 14.
    EXPECT_EQ(draw.StudentList.total(), 7);

    Click(draw.ExitButton);
    settle();
    EXPECT_TRUE(board.visible());
    // The draw is fetched again because the earlier reference names the window that Exit closed.
    EXPECT_EQ(ticketDraw(board).TicketDrawWinnerLBL.caption(), QStringLiteral("Ticket Draw Winner"));
}

TEST_F(RewardsDraw, ALongNameTakesASmallerSizeToBeSeenWhole)
{
    const QString longName = QStringLiteral("Maximiliana Fitzgerald-Worthington");
    writeRoster(kOne, {longName}, {QStringLiteral("2")});
    BankBoard& board = boardOn(kOne);
    TicketDraw& draw = ticketDraw(board);
    Click(draw.PickAWinnerButton);
    EXPECT_EQ(draw.TicketDrawWinnerLBL.caption(), longName);
    EXPECT_TRUE(ShowsWhole(draw.TicketDrawWinnerLBL, 20));
}

TEST_F(RewardsDraw, TheLightsShowOneColourASecondInTurn)
{
    writeRoster(kOne, namesOf(2));
    TicketDraw& draw = ticketDraw(boardOn(kOne));
    // One light stands for each colour, read in a fixed order, so two colours lit at once show up
    // as two words in the result.
    const auto lit = [&draw] {
        QStringList colours;
        if (draw.YellowBlip[0].visible())
            colours << QStringLiteral("yellow");
        if (draw.BlueBlip[9].visible())
            colours << QStringLiteral("blue");
        if (draw.RedBlip[8].visible())
            colours << QStringLiteral("red");
        if (draw.PurpleBlip[8].visible())
            colours << QStringLiteral("purple");
        return colours.join(QLatin1Char(' '));
    };
    EXPECT_EQ(lit(), QStringLiteral("yellow blue red purple"));
    QStringList turns;
    // The handler is called directly, so no real time passes. Five ticks cover the four colours
    // and the return to yellow.
    for (int tick = 0; tick < 5; ++tick) {
        draw.BlipTimer.onTimer();
        turns << lit();
    }
    EXPECT_EQ(turns, (QStringList{QStringLiteral("yellow"), QStringLiteral("blue"), QStringLiteral("red"),
                                  QStringLiteral("purple"), QStringLiteral("yellow")}));
}

TEST_F(RewardsDraw, TheRewardsCloseWhenTheBoardTakesAnotherClassAndTouchNeitherClass)
{
    writeRoster(kOne, namesOf(2), {QStringLiteral("3"), QStringLiteral("4")});
    // The counts differ from the first class's, so 8 and 9 still standing at the end show that no
    // ticket of the first class was spent on the second.
    writeRoster(kTwo, namesOf(2), {QStringLiteral("8"), QStringLiteral("9")}, QStringLiteral("Room 2"));
    BankBoard& board = boardOn(kOne);
    TicketDraw& draw = ticketDraw(board);

    boardOn(kTwo, QStringLiteral("Room 2"));
    EXPECT_TRUE(draw.isClosed());
    // A pick that reaches the closed draw changes no count.
    draw.PickAWinnerNOW();
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("8"));
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("9"));
    // The calls through draw come before this, because afterwards the window can no longer be
    // found.
    settle();
    EXPECT_EQ(forms::find<TicketDraw>(), nullptr);
    EXPECT_TRUE(board.visible());
}

} // namespace
} // namespace quillon::test
