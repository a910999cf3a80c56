#pragma once
// The point leaders: every student of the board's class with his or her points, most points
// first and equal points by name. The rows are read from the board when the window opens and
// stay as read while it is open.
#include "rewards/Leaders.h"
#include "rewards/RewardsWindow.h"

namespace quillon {

class PointLeaders : public RewardsWindow {
public:
    PointLeaders();

    forms::ListBox List1;
    forms::Image DoneButton;
    std::vector<rewards::LeaderRow> LeaderRecordSet;

    // Sorts the rows and lists them (also a click on the window's background).
    void Form_Click() override;
    void SortAndListLeaders();
    void LoadLeaderRows(const BankBoard& board);
    void DoneButton_Click();

protected:
    void opened(BankBoard& board) override { LoadLeaderRows(board); }
};

} // namespace quillon
