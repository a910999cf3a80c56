#pragma once
// ChooseRosterQuickTRAFFIC — the traffic light's roster picker.
#include "rosters/RosterPicker.h"

namespace quillon {

class TrafficLightRosterPicker final : public RosterPicker {
public:
    TrafficLightRosterPicker();
    void Roster_Click(int n) override;

protected:
    void PlayChooseSound() override;
};

// The dock's way with any count but one roster in use.
void ShowTrafficLightPicker();

} // namespace quillon
