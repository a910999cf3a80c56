#pragma once
// What the rewards windows share. Each acts on the bank board's class as it stood when the
// window opened; the board hides while a rewards window is open and comes back when the window
// is left, by its own Done or Exit button or by its close box. Should the board be set up
// anew (another class, or its roster rewritten by the roster editor) or closed, the window
// closes without touching the board: nothing can reach the wrong class.
#include "bank/BankBoard.h"
#include "forms/Forms.h"

#include <cstdint>

namespace quillon {

class RewardsWindow : public forms::Form {
public:
    // Opens on the board's current class.
    void openOn(BankBoard& board);
    // The board, while it still holds the class this window opened on.
    BankBoard* board() const;
    // Closes the window and shows the board again.
    void backToBoard();
    void Form_QueryUnload(forms::CloseReason reason) override;

protected:
    explicit RewardsWindow(QString className);
    // What the window reads of the board when it opens on it.
    virtual void opened(BankBoard& board) {}
    // Steps of leaving before the board shows (the draw stops its lights and sound).
    virtual void leaving() {}
    // The board for an action, or nothing when its class is gone: the window then closes.
    BankBoard* boardForAction();

private:
    QString rosterNum_;
    std::uint64_t setUpNumber_ = 0;
};

// Closes every rewards window whose class the board no longer holds.
void CloseRewardsOffTheBoard();

} // namespace quillon
