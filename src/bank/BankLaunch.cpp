#include "bank/BankLaunch.h"

#include "bank/BankV3.h"
#include "bank/ChooseRosterQuickBANK.h"

namespace quillon {

void OpenBankOnRoster1()
{
    const QString className = forms::the<ChooseRosterQuickBANK>().RosterNameLBL[1].caption();
    forms::the<BankV3>().OpenOnRoster(QStringLiteral("1"), className);
}

void ShowBankPicker()
{
    forms::the<ChooseRosterQuickBANK>().Show();
}

} // namespace quillon
