/*
 * Sets up the shared roster picker for the student bank, and plays the choose-a-roster sound only
 * when the dock's count field reads as several rosters.
 */
#include "bank/ChooseRosterQuickBANK.h"

#include "rosters/DockLink.h"

namespace quillon {

ChooseRosterQuickBANK::ChooseRosterQuickBANK()
    : RosterPicker({"ChooseRosterQuickBANK", "List Of Class Rosters For Student Bank", true, 10560, 1200})
{
}

void ChooseRosterQuickBANK::Roster_Click(int n)
{
    forms::ShowNotInThisBuild(QStringLiteral("The points bank"));
}

void ChooseRosterQuickBANK::PlayChooseSound()
{
    if (rosters::ReadRosterCount(Dock().rosterCountField().text()) == rosters::RosterCount::Several)
        PlayChooseRosterSound();
}

} // namespace quillon
