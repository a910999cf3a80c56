/*
 * Opens the bank's windows, fetching the class name first so that a failed read stops before
 * reaching the board.
 */
#include "bank/BankLaunch.h"

#include "bank/BankBoard.h"
#include "bank/BankRosterPicker.h"

namespace quillon {

void OpenBankOnRoster(const QString& rosterNum)
{
    const QString className = rosters::ReadClassName(rosterNum);
    forms::the<BankBoard>().OpenOnRoster(rosterNum, className);
}

void ShowBankPicker()
{
    forms::the<BankRosterPicker>().Show();
}

} // namespace quillon
