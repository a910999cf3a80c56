/*
 * Ties the shared roster picker to the traffic light, which opens on the clicked row's roster
 * before the picker closes.
 */
#include "tools/ChooseRosterQuickTRAFFIC.h"

#include "tools/TrafficLightsV3.h"

namespace quillon {

ChooseRosterQuickTRAFFIC::ChooseRosterQuickTRAFFIC()
    : RosterPicker({"ChooseRosterQuickTRAFFIC", "List Of Class Rosters For Time Out Strike Out", true, 10560, 1200})
{
}

void ChooseRosterQuickTRAFFIC::Roster_Click(int n)
{
    const NamedStep opening(QStringLiteral("open the traffic light"));
    OpenTrafficLightOnRoster(QString::number(n));
    Close(forms::CloseReason::Program);
}

void ChooseRosterQuickTRAFFIC::PlayChooseSound()
{
    // The load has already put the file's count here; "7" counts as 0, so it stays silent, as "1"
    // does.
    if (RowsOfCount(RosNumTXT.text()) >= 2)
        PlayChooseRosterSound();
}

void ShowTrafficLightPicker()
{
    forms::the<ChooseRosterQuickTRAFFIC>().Show();
}

} // namespace quillon
