// The bank board on a full class, counts shown and hidden, its options panel and the point
// windows; the rewards windows on the same class.
#include "app/DockBar.h"
#include "bank/ResetPointsQuestion.h"
#include "bank/PointCategoriesEditor.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "docshots/Shots.h"
#include "support/rewards_fixture.h"

namespace quillon::test {
namespace {

// Thirty-one students with their avatars, one of them past a hundred points.
class FullBankClass : public Shots<RewardsFixture> {
protected:
    // Writes the class to roster files before a window opens, so each test starts from the same
    // points and avatars whichever window it goes on to show.
    void SetUp() override
    {
        QStringList counts, avatars;
        const QStringList animals = {QStringLiteral("Bear"), QStringLiteral("Cat"), QStringLiteral("Dog"), QStringLiteral("Fox"),
                                     QStringLiteral("Owl"), QStringLiteral("Frog")};
        for (int slot = 1; slot <= 31; ++slot) {
            // Spreads the points between 0 and 59: slot 1 gets 7, slot 8 gets 56, and slot 9 wraps
            // from 63 to 3.
            counts << QString::number((slot * 7) % 60);
            // The remainder picks one of six animals, so slot 1 is Cat, slot 5 is Frog and slot 6
            // starts again at Bear.
            avatars << QStringLiteral("\\ResourceFiles\\Avatars\\%1Avatar.bmp").arg(animals[slot % animals.size()]);
        }
        // Index 4 is slot 5, whose 35 points become 115 to show a count of three digits.
        counts[4] = QStringLiteral("115");
        writeRoster(kOne, SampleClassNames(), counts);
        SaveListFile(rosters::RosterFile(rosters::stem::Avatars, kOne), avatars);
    }
};
using BankShots = FullBankClass;
using RewardsShots = FullBankClass;

TEST_F(BankShots, FullClassFromTheDock)
{
    DockBar& dock = forms::the<DockBar>();
    // The dock's roster number is filled in before the click, so the board opens on the class
    // written by SetUp; the other tests go through boardOn.
    dock.RosNumTXT.setText(kOne);
    dock.BankButton.onClick();
    BankBoard& board = forms::the<BankBoard>();
    Shoot(board, QStringLiteral("bank-31-students.png"));
}

TEST_F(BankShots, FullClassWithHiddenPoints)
{
    BankBoard& board = boardOn(kOne);
    board.HidePointsButton_Click();
    Shoot(board, QStringLiteral("bank-hidden-points.png"));
}

TEST_F(BankShots, OptionsPanelOverLooksAndAnAbsentMark)
{
    BankBoard& board = boardOn(kOne);
    // Pairs a student with the button to press for them. The buttons are held as pointers to
    // members of BankBoard, so one loop can drive all three.
    const struct {
        int index;
        void (BankBoard::*button)();
    } dressed[] = {
        {5, &BankBoard::MakeSTARStudentButton_Click},
        {11, &BankBoard::BirthdayStatusButton_Click},
        {24, &BankBoard::MarkasAbsentButton_Click},
    };
    for (const auto& d : dressed) {
        // The buttons act on the student clicked last, so the click has to come first.
        board.StudentLBL_Click(d.index);
        (board.*d.button)();
    }
    // Chosen again after the loop so that the options panel is showing, over the student just
    // marked absent.
    board.StudentLBL_Click(24);
    Shoot(board, QStringLiteral("bank-options-panel.png"));
}

TEST_F(BankShots, ResetAllQuestion)
{
    // Pressing reset only raises the question; it is never answered, so the points stay as they
    // were.
    boardOn(kOne).ResetPoints_Click();
    Shoot(forms::the<ResetPointsQuestion>(), QStringLiteral("bank-reset-all.png"));
}

TEST_F(BankShots, PointWindowsAndTheCategoryEditor)
{
    boardOn(kOne);
    // The opener runs inside Dispatch, as it would when called from an event on the board.
    forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(4); });
    Shoot(forms::the<GivePoints>(), QStringLiteral("bank-give-points.png"));
    forms::Dispatch(forms::EventSource{}, [] { OpenTakeAwayPoints(5); });
    Shoot(forms::the<TakeAwayPoints>(), QStringLiteral("bank-take-away-points.png"));
    // The category editor is reached by the Edit button of the point window, so that window must
    // already be open.
    Click(forms::the<TakeAwayPoints>().EditButton);
    PointCategoriesEditor& editor = forms::the<PointCategoriesEditor>();
    editor.CategoryNumTXT.setText(QStringLiteral("6"));
    Shoot(editor, QStringLiteral("bank-edit-categories.png"));
}

TEST_F(RewardsShots, Menu)
{
    Shoot(rewardsMenu(boardOn(kOne)), QStringLiteral("rewards-menu.png"));
}

TEST_F(RewardsShots, TicketDrawAfterAPick)
{
    TicketDraw& draw = ticketDraw(boardOn(kOne));
    Click(draw.PickAWinnerButton);
    // One tick by hand moves the draw on from the click, so the picture doesn't depend on how fast
    // the timer runs.
    draw.BlipTimer.onTimer();
    Shoot(draw, QStringLiteral("rewards-ticket-draw.png"));
}

TEST_F(RewardsShots, PointLeadersOfAFullClass)
{
    Shoot(pointLeaders(boardOn(kOne)), QStringLiteral("rewards-point-leaders.png"));
}

TEST_F(RewardsShots, StoreWithAStudentChosenAndABannerBought)
{
    Store& shop = store(boardOn(kOne));
    // A student is chosen before a banner, since the price is taken from that student's points.
    // Index 4 is the one SetUp gave 115.
    Click(shop.SignInNameLBL[4]);
    Click(shop.Banner[8].NameBack);
    Shoot(shop, QStringLiteral("rewards-store.png"));
}

TEST_F(RewardsShots, NotEnoughPoints)
{
    Store& shop = store(boardOn(kOne));
    // Index 0 has only 7 points, too few for this banner, so the click brings up the message in
    // place of a purchase.
    Click(shop.SignInNameLBL[0]);
    Click(shop.Banner[9].NameBack);
    Shoot(forms::the<NotEnoughPointsMessage>(), QStringLiteral("rewards-not-enough-points.png"));
}

} // namespace
} // namespace quillon::test
