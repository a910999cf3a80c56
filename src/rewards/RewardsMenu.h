#pragma once
// The rewards menu, opened by the bank board's Rewards button: the point leaders, the store and
// the ticket draw for the board's class, and I'm Done back to the board. Each choice opens its
// window and closes the menu.
#include "rewards/RewardsWindow.h"

namespace quillon {

class RewardsMenu : public RewardsWindow {
public:
    RewardsMenu();

    forms::Image PointLeadersButton, TheStoreButton, TicketDrawButton, DoneButton;

    void PointLeadersButton_Click();
    void TheStoreButton_Click();
    void TicketDrawButton_Click();
    void DoneButton_Click();
    // Fills the ticket draw's tickets from the board's names and counts.
    static void TicketDrawAddStudent(BankBoard& board);
};

// The menu on the bank board's class, shown (the board's Rewards button; the board hides).
void OpenRewardsMenu();

} // namespace quillon
