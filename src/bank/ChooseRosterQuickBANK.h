#pragma once
// The points bank's roster picker.
#include "rosters/RosterPicker.h"

namespace quillon {

class ChooseRosterQuickBANK final : public RosterPicker {
public:
    ChooseRosterQuickBANK();
    void Roster_Click(int n) override;

protected:
    void PlayChooseSound() override;
};

} // namespace quillon
