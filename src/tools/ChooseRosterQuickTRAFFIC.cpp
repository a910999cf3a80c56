#include "tools/ChooseRosterQuickTRAFFIC.h"

namespace quillon {

ChooseRosterQuickTRAFFIC::ChooseRosterQuickTRAFFIC()
    : RosterPicker({"ChooseRosterQuickTRAFFIC", "List Of Class Rosters For Time Out Strike Out", true, 10560, 1200})
{
}

void ChooseRosterQuickTRAFFIC::Roster_Click(int n)
{
    forms::ShowNotInThisBuild(QStringLiteral("The traffic light"));
}

void ChooseRosterQuickTRAFFIC::PlayChooseSound()
{
    if (RowsOfCount(RosNumTXT.text()) >= 2)
        PlayChooseRosterSound();
}

} // namespace quillon
