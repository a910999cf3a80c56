// The place-value board: the drop rule, building numbers from ten-rods and cubes and checking
// them, taking pieces away, and the number chooser.
#include "calendar/PlaceValueBoard.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

// expectShown compares this with the path a picture box holds, so folder and number must match
// exactly: place("Tens", 2) ends in \Tens\2.bmp.
QString place(const char* folder, int n)
{
    return QStringLiteral("\\ResourceFiles\\Calendar\\ShowDate\\%1\\%2.bmp").arg(QString::fromLatin1(folder)).arg(n);
}

class PlaceValueBoardTest : public ProgramFixture {
protected:
    // The registry hands out one board at a time, so repeated calls give the same one until a
    // reset. A reference taken before a reset must not be used after it.
    PlaceValueBoard& board()
    {
        PlaceValueBoard& b = forms::the<PlaceValueBoard>();
        b.Show();
        return b;
    }

    // Grabs the piece at its corner and lets go with its corner at (left, top).
    static void drag(forms::PictureBox& piece, int left, int top) { DragCornerTo(piece, left, top); }

    // Drops rods and cubes onto the middle of the board.
    static void build(PlaceValueBoard& b, int tens, int ones)
    {
        // Pieces are numbered from 1. Callers stay within 3 rods and 9 cubes, the ranges
        // expectShown goes through.
        for (int rod = 1; rod <= tens; ++rod)
            drag(b.TenRod[rod], 5000, 2000);
        for (int cube = 1; cube <= ones; ++cube)
            drag(b.OneUNIT[cube], 9000, 4000);
    }

    // The answer panels wait parked below the window until shown over the board.
    static bool overBoard(const forms::PictureBox& panel)
    {
        return panel.visible() && panel.left() == 3600 && panel.top() == 1440;
    }

    // Works from the two totals alone, so it holds whichever pieces were dropped and in whatever
    // order: with rods 3 and 1 on the board it still wants Ten10 and Ten20 shown and Ten30 hidden.
    // Labels, digit pictures, counted flags and take-away buttons must all agree.
    static void expectShown(const PlaceValueBoard& b, int tens, int ones)
    {
        EXPECT_EQ(b.TotalLBLTens.text(), QString::number(tens));
        EXPECT_EQ(b.TotalLBLOnes.text(), QString::number(ones));
        EXPECT_EQ(b.TensPlace.picture().path, place("Tens", tens));
        EXPECT_EQ(b.OnesPlace.picture().path, place("Ones", ones));
        const forms::PictureBox* tenDisplay[] = {&b.Ten10, &b.Ten20, &b.Ten30};
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(tenDisplay[n - 1]->visible(), n <= tens) << "ten " << n;
            // A rod in the stock for every ten not on the board.
            EXPECT_EQ(b.count().tenCounted(n), !b.TenRod[n].visible()) << "rod " << n;
        }
        for (int n = 1; n <= 9; ++n) {
            EXPECT_EQ(b.One[n].visible(), n <= ones) << "one " << n;
            // A cube is either counted and hidden or uncounted and visible. Checking both sides
            // catches one that vanished without being added, or one that could be added twice.
            EXPECT_EQ(b.count().oneCounted(n), !b.OneUNIT[n].visible()) << "cube " << n;
        }
        EXPECT_EQ(b.TakeAway10Button.visible(), tens > 0);
        EXPECT_EQ(b.TakeAway1Button.visible(), ones > 0);
    }
};

TEST_F(PlaceValueBoardTest, TheDropRuleJudgesTheCornerStrictly)
{
    // One step each side of a limit: left 3600 fails and 3601 counts, top 6359 counts and 6360
    // fails. The right limit is only bracketed, between 11730 and 11760.
    const struct {
        int left;
        int top;
        bool counts;
    } cases[] = {
        {3600, 2000, false}, {3601, 2000, true},  {11760, 2000, false}, {11730, 2000, true},
        {5000, 1440, false}, {5000, 1441, true},  {5000, 6360, false},  {5000, 6359, true},
        {5000, 6370, false}, {1000, 3000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ',' << c.top);
        PlaceValueBoard& b = board();
        drag(b.OneUNIT[4], c.left, c.top);
        EXPECT_EQ(b.OneUNIT[4].visible(), !c.counts);
        EXPECT_EQ(b.TotalLBLOnes.text(), c.counts ? QStringLiteral("1") : QStringLiteral("0"));
        if (!c.counts) {
            EXPECT_EQ(b.OneUNIT[4].left(), c.left); // stays where it was let go
            EXPECT_EQ(b.OneUNIT[4].top(), c.top);
        }
        // Each case needs an empty board, or the ones label would carry the last case's cube. The
        // reference b is dead after this line.
        forms::Registry::instance().reset();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(PlaceValueBoardTest, BuildingAndCheckingNumbers)
{
    // The whole total is compared, not its last digit: 1 ten and 5 ones against 5 is wrong, 5 ones
    // alone is right.
    const struct {
        int tens;
        int ones;
        const char* target;
        bool right;
    } cases[] = {
        {0, 0, "17", false}, {0, 9, "9", true}, {1, 0, "10", true}, {1, 7, "17", true},
        {3, 1, "31", true},  {1, 5, "5", false}, {0, 5, "5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tens << " tens " << c.ones << " ones for " << c.target);
        PlaceValueBoard& b = board();
        b.TargetLBL.setText(QString::fromLatin1(c.target));
        build(b, c.tens, c.ones);
        expectShown(b, c.tens, c.ones);
        // Only sounds from the check may count below, so any made while building are dropped here.
        played.clear();
        b.CheckAnswerButton.onClick();
        EXPECT_EQ(b.YourTotalLBL.text(), QString::number(c.tens * 10 + c.ones));
        EXPECT_EQ(overBoard(b.CorrectBack), c.right);
        EXPECT_EQ(overBoard(b.TryAgainBack), !c.right);
        // The board stays up after a wrong answer and gives way to the praise after a right one.
        EXPECT_EQ(b.BaseTenBack.visible(), !c.right);
        EXPECT_EQ(played.size(), c.right ? 1u : 0u);
        if (c.right) {
            EXPECT_EQ(played[0].relative, QStringLiteral("\\applause.WAV"));
        }
        forms::Registry::instance().reset();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(PlaceValueBoardTest, TakingAwayReturnsThePiecesThatLeaveTheBoard)
{
    PlaceValueBoard& b = board();
    // Mixed order, with one cube let go off the board.
    for (int cube : {2, 7, 1, 9})
        drag(b.OneUNIT[cube], 9000, 4000);
    // Outside the left and top limits, so this cube stays uncounted and the ones come to 4.
    drag(b.OneUNIT[5], 500, 500);
    drag(b.TenRod[3], 5000, 2000);
    drag(b.TenRod[1], 9000, 2000); // a rod over the ones column is a ten
    expectShown(b, 2, 4);

    b.TakeAway1Button.onClick();
    expectShown(b, 2, 3);
    EXPECT_EQ(b.OneUNIT[9].left(), 1440); // the cube that left the board, at home
    EXPECT_EQ(b.OneUNIT[9].top(), 7320);
    b.TakeAway10Button.onClick();
    expectShown(b, 1, 3);
    // Rod 3 was dropped before rod 1, yet it is the one that goes back, just as cube 9 did: the
    // highest number on the board leaves first, not the latest arrival.
    EXPECT_TRUE(b.TenRod[3].visible());

    // Cubes 1, 2 and 7 are still on the board, so these five make 8. Cube 5 counts this time,
    // picked up from where it was let go.
    for (int cube : {3, 4, 5, 6, 8})
        drag(b.OneUNIT[cube], 9000, 4000);
    expectShown(b, 1, 8);
    for (int n = 0; n < 8; ++n)
        b.TakeAway1Button.onClick();
    b.TakeAway10Button.onClick();
    expectShown(b, 0, 0);
    for (int cube = 1; cube <= 9; ++cube)
        EXPECT_TRUE(b.OneUNIT[cube].visible());
    EXPECT_TRUE(failures.empty());
}

TEST_F(PlaceValueBoardTest, ADraggedPieceStaysInsideTheWindow)
{
    PlaceValueBoard& b = board();
    forms::PictureBox& rod = b.TenRod[2];
    rod.onMouseDown(forms::MouseEvent{forms::LeftButton, 0, 100, 100});
    // Far past both edges, so the piece must end flush with the window: client size less its own
    // size.
    rod.onMouseMove(forms::MouseEvent{forms::LeftButton, 0, 30000, 30000});
    EXPECT_EQ(rod.left(), b.clientWidth() - rod.width());
    EXPECT_EQ(rod.top(), b.clientHeight() - rod.height());
    rod.onMouseMove(forms::MouseEvent{forms::LeftButton, 0, -30000, -30000});
    EXPECT_EQ(rod.left(), 0);
    EXPECT_EQ(rod.top(), 0);
    // The right button moves nothing.
    rod.onMouseMove(forms::MouseEvent{forms::RightButton, 0, 2000, 2000});
    EXPECT_EQ(rod.left(), 0);
}

TEST_F(PlaceValueBoardTest, ARightAnswerAfterAWrongOneShowsThePraise)
{
    PlaceValueBoard& b = board();
    b.TargetLBL.setText(QStringLiteral("12"));
    // 11 against 12, so the first check fails; the extra cube below makes 12.
    build(b, 1, 1);
    b.CheckAnswerButton.onClick();
    EXPECT_TRUE(overBoard(b.TryAgainBack));
    drag(b.OneUNIT[2], 9000, 4000); // under the panel, still counted
    b.CheckAnswerButton_Click();
    EXPECT_TRUE(overBoard(b.CorrectBack));
    EXPECT_FALSE(b.TryAgainBack.visible());

    b.PickAnotherButton.onClick();
    EXPECT_TRUE(b.PickNumberBack.visible());
    // Numbers is indexed from 0, unlike the rods and cubes, so entry 25 is the number 26.
    b.Numbers[25].onClick();
    EXPECT_EQ(b.TargetLBL.text(), QStringLiteral("26"));
    EXPECT_EQ(b.NumberShow.picture().path, b.Numbers[25].picture().path);
    EXPECT_FALSE(b.PickNumberBack.visible());
    EXPECT_TRUE(b.BaseTenBack.visible());
    // Picking a number empties the board, though 1 ten and 2 ones were on it.
    expectShown(b, 0, 0);
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
