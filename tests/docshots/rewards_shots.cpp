// Pictures of the rewards windows on a full class, for the docs. Written only when
// QUILLON_SCREENSHOTS names a folder.
#include "rewards_fixture.h"

namespace quillon::test {
namespace {

class RewardsScreenshots : public RewardsFixture {
protected:
    void SetUp() override
    {
        if (ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
        QStringList counts, avatars;
        const QStringList animals = {QStringLiteral("Bear"), QStringLiteral("Cat"), QStringLiteral("Dog"), QStringLiteral("Fox"),
                                     QStringLiteral("Owl"), QStringLiteral("Frog")};
        for (int slot = 1; slot <= 31; ++slot) {
            counts << QString::number((slot * 7) % 60);
            avatars << QStringLiteral("\\ResourceFiles\\Avatars\\%1Avatar.bmp").arg(animals[slot % animals.size()]);
        }
        counts[4] = QStringLiteral("115");
        writeRoster(kOne, SampleClassNames(), counts);
        SaveListFile(rosters::RosterFile(rosters::stem::Avatars, kOne), avatars);
    }
};

TEST_F(RewardsScreenshots, Menu)
{
    SaveScreenshot(rewardsMenu(boardOn(kOne)), QStringLiteral("rewards-menu.png"));
}

TEST_F(RewardsScreenshots, TicketDrawAfterAPick)
{
    TicketDraw& draw = ticketDraw(boardOn(kOne));
    Click(draw.PickAWinnerButton);
    draw.BlipTimer.onTimer();
    SaveScreenshot(draw, QStringLiteral("rewards-ticket-draw.png"));
}

TEST_F(RewardsScreenshots, PointLeadersOfAFullClass)
{
    SaveScreenshot(pointLeaders(boardOn(kOne)), QStringLiteral("rewards-point-leaders.png"));
}

TEST_F(RewardsScreenshots, StoreWithAStudentChosenAndABannerBought)
{
    Store& shop = store(boardOn(kOne));
    Click(shop.SignInNameLBL[4]);
    Click(shop.Banner[8].NameBack);
    SaveScreenshot(shop, QStringLiteral("rewards-store.png"));
}

TEST_F(RewardsScreenshots, NotEnoughPoints)
{
    Store& shop = store(boardOn(kOne));
    Click(shop.SignInNameLBL[0]);
    Click(shop.Banner[9].NameBack);
    SaveScreenshot(forms::the<MsgNotEnoughPoints>(), QStringLiteral("rewards-not-enough-points.png"));
}

} // namespace
} // namespace quillon::test
