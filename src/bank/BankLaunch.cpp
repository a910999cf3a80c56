#include "bank/BankLaunch.h"

#include "bank/BankV3.h"
#include "bank/ChooseRosterQuickBANK.h"

namespace quillon {

void OpenBankOnRoster(const QString& rosterNum)
{
    const QString className = rosters::ReadClassName(rosterNum);
    forms::the<BankV3>().OpenOnRoster(rosterNum, className);
}

void ShowBankPicker()
{
    forms::the<ChooseRosterQuickBANK>().Show();
}

} // namespace quillon
