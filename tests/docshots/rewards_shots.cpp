// The rewards windows on a full class.
#include "docshots/Shots.h"
#include "rewards_fixture.h"

namespace quillon::test {
namespace {

// Writes a class of 31 with made-up points and avatars, then opens each rewards window from the
// board on that roster and pictures it. The points set in SetUp decide how the store shots turn
// out, so change them together with the students clicked there.
class RewardsShots : public Shots<RewardsFixture> {
protected:
    void SetUp() override
    {
        QStringList counts, avatars;
        const QStringList animals = {QStringLiteral("Bear"), QStringLiteral("Cat"), QStringLiteral("Dog"), QStringLiteral("Fox"),
                                     QStringLiteral("Owl"), QStringLiteral("Frog")};
        for (int slot = 1; slot <= 31; ++slot) {
            // Gives varied counts below 60: slot 1 has 7, slot 8 has 56, and slot 9 wraps from 63
            // to 3.
            counts << QString::number((slot * 7) % 60);
            avatars << QStringLiteral("\\ResourceFiles\\Avatars\\%1Avatar.bmp").arg(animals[slot % animals.size()]);
        }
        // The list counts from 0, so this is slot 5, whose 35 points become 115.
        counts[4] = QStringLiteral("115");
        writeRoster(kOne, SampleClassNames(), counts);
        SaveListFile(rosters::RosterFile(rosters::stem::Avatars, kOne), avatars);
    }
};

TEST_F(RewardsShots, Menu)
{
    Shoot(rewardsMenu(boardOn(kOne)), QStringLiteral("rewards-menu.png"));
}

TEST_F(RewardsShots, TicketDrawAfterAPick)
{
    TicketDraw& draw = ticketDraw(boardOn(kOne));
    Click(draw.PickAWinnerButton);
    // Runs the timer's handler by hand, so the picture does not depend on waiting.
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
    Click(shop.SignInNameLBL[4]);
    Click(shop.Banner[8].NameBack);
    Shoot(shop, QStringLiteral("rewards-store.png"));
}

TEST_F(RewardsShots, NotEnoughPoints)
{
    Store& shop = store(boardOn(kOne));
    Click(shop.SignInNameLBL[0]);
    Click(shop.Banner[9].NameBack);
    Shoot(forms::the<MsgNotEnoughPoints>(), QStringLiteral("rewards-not-enough-points.png"));
}

} // namespace
} // namespace quillon::test
