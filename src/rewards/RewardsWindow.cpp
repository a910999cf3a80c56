#include "rewards/RewardsWindow.h"

namespace quillon {

RewardsWindow::RewardsWindow(QString className) : forms::Form(std::move(className)) {}

void RewardsWindow::openOn(BankV3& board)
{
    rosterNum_ = board.bank.RosterNumTXT;
    setUpNumber_ = board.lastSetUp.setUpNumber();
    board.lastSetUp.onChange = CloseRewardsOffTheBoard;
    opened(board);
}

BankV3* RewardsWindow::board() const
{
    BankV3* board = forms::find<BankV3>();
    if (!board || !board->holds(rosterNum_) || board->lastSetUp.setUpNumber() != setUpNumber_)
        return nullptr;
    return board;
}

BankV3* RewardsWindow::boardForAction()
{
    BankV3* found = board();
    if (!found)
        Close();
    return found;
}

void RewardsWindow::backToBoard()
{
    leaving();
    BankV3* found = board();
    Close();
    if (found)
        found->Show();
}

void RewardsWindow::Form_QueryUnload(forms::CloseReason reason)
{
    // The close box leaves as the window's own button does.
    if (reason != forms::CloseReason::User)
        return;
    leaving();
    if (BankV3* found = board())
        found->Show();
}

} // namespace quillon
