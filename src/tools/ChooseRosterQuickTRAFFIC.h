#pragma once
// The traffic light's roster picker.
#include "rosters/RosterPicker.h"

namespace quillon {

class ChooseRosterQuickTRAFFIC final : public RosterPicker {
public:
    ChooseRosterQuickTRAFFIC();
    void Roster_Click(int n) override;

protected:
    void PlayChooseSound() override;
};

} // namespace quillon
