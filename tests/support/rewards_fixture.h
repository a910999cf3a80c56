#pragma once
// What the rewards tests share: a bank board set up on a roster, and the rewards windows
// opened from it as a teacher opens them.
#include "support/bank_fixture.h"
#include "rewards/NotEnoughPointsMessage.h"
#include "rewards/PointLeaders.h"
#include "rewards/RewardsMenu.h"
#include "rewards/Store.h"
#include "rewards/TicketDraw.h"

namespace quillon::test {

class RewardsFixture : public BankFixture {
protected:
    const QString kOne = QStringLiteral("1");
    const QString kTwo = QStringLiteral("2");

    // The board's Rewards button: the menu opens and the board hides.
    RewardsMenu& rewardsMenu(BankBoard& board)
    {
        Click(board.TicketDrawButton);
        RewardsMenu* menu = forms::find<RewardsMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // A menu choice, and the window it opens.
    template <class Window>
    Window& choose(BankBoard& board, forms::Image RewardsMenu::*button)
    {
        Click(rewardsMenu(board).*button);
        Window* window = forms::find<Window>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    TicketDraw& ticketDraw(BankBoard& board) { return choose<TicketDraw>(board, &RewardsMenu::TicketDrawButton); }
    PointLeaders& pointLeaders(BankBoard& board) { return choose<PointLeaders>(board, &RewardsMenu::PointLeadersButton); }
    Store& store(BankBoard& board) { return choose<Store>(board, &RewardsMenu::TheStoreButton); }

    bool wasPlayed(const QString& sound) const
    {
        return std::any_of(played.begin(), played.end(),
                           [&](const PlayedSound& s) { return s.relative == sound; });
    }
};

} // namespace quillon::test
