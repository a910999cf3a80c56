/*
 * Opens the traffic light on the roster whose row is clicked and then closes the picker.
 */
#include "classroom/TrafficLightRosterPicker.h"

#include "classroom/TrafficLight.h"

namespace quillon {

TrafficLightRosterPicker::TrafficLightRosterPicker()
    : RosterPicker({"ChooseRosterQuickTRAFFIC", "List Of Class Rosters For Time Out Strike Out", true, 10560, 1200})
{
}

void TrafficLightRosterPicker::Roster_Click(int n)
{
    const NamedStep opening(QStringLiteral("open the traffic light"));
    OpenTrafficLightOnRoster(QString::number(n));
    // Reached only when the board has opened; if the roster cannot be read, the exception leaves
    // the picker open for another choice.
    Close(forms::CloseReason::Program);
}

void TrafficLightRosterPicker::PlayChooseSound()
{
    if (RowsOfCount(RosNumTXT.text()) >= 2)
        PlayChooseRosterSound();
}

void ShowTrafficLightPicker()
{
    forms::the<TrafficLightRosterPicker>().Show();
}

} // namespace quillon
