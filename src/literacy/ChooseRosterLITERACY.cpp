#include "literacy/ChooseRosterLITERACY.h"

namespace quillon {

ChooseRosterLITERACY::ChooseRosterLITERACY()
    : RosterPicker({"ChooseRosterLITERACY", "List Of Class Rosters For Literacy Station Tracker", true, 10680, 2400})
{
}

void ChooseRosterLITERACY::Roster_Click(int n)
{
    forms::ShowNotInThisBuild(QStringLiteral("The literacy station tracker"));
}

void ChooseRosterLITERACY::PlayChooseSound()
{
    PlayChooseRosterSound();
}

} // namespace quillon
