/*
 * Opens the points bank on the roster whose row is clicked, and plays the choose sound only when
 * the dock's count reads as several.
 */
#include "bank/BankRosterPicker.h"

#include "bank/BankLaunch.h"
#include "rosters/DockLink.h"

namespace quillon {

BankRosterPicker::BankRosterPicker()
    : RosterPicker({"ChooseRosterQuickBANK", "List Of Class Rosters For Student Bank", true, 10560, 1200})
{
}

void BankRosterPicker::Roster_Click(int n)
{
    const NamedStep opening(QStringLiteral("open the points bank"));
    OpenBankOnRoster(QString::number(n));
    // An exception from the opening skips this, so the picker stays open.
    Close(forms::CloseReason::Program);
}

void BankRosterPicker::PlayChooseSound()
{
    if (rosters::ReadRosterCount(Dock().rosterCountField().text()) == rosters::RosterCount::Several)
        PlayChooseRosterSound();
}

} // namespace quillon
