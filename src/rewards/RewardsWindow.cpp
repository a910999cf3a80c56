/*
 * Ties a rewards window to one set-up of the bank board. openOn() records the roster number and
 * set-up number, and board() gives the board back only while both still match. Actions and leaving
 * go through that check.
 */
#include "rewards/RewardsWindow.h"

namespace quillon {

RewardsWindow::RewardsWindow(QString className) : forms::Form(std::move(className)) {}

void RewardsWindow::openOn(BankBoard& board)
{
    rosterNum_ = board.bank.RosterNumTXT;
    setUpNumber_ = board.lastSetUp.setUpNumber();
    board.lastSetUp.onChange = CloseRewardsOffTheBoard;
    // Runs last, so an override can already call board().
    opened(board);
}

BankBoard* RewardsWindow::board() const
{
    BankBoard* board = forms::find<BankBoard>();
    // The roster number alone would miss the same roster being set up again; the set-up number
    // tells the two apart.
    if (!board || !board->holds(rosterNum_) || board->lastSetUp.setUpNumber() != setUpNumber_)
        return nullptr;
    return board;
}

BankBoard* RewardsWindow::boardForAction()
{
    BankBoard* found = board();
    if (!found)
        Close();
    return found;
}

void RewardsWindow::backToBoard()
{
    leaving();
    // Looked up before Close(), since the check reads this window's own fields.
    BankBoard* found = board();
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
    // No Close() here: the window is already unloading.
    if (BankBoard* found = board())
        found->Show();
}

} // namespace quillon
