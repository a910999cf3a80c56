#pragma once
// The literacy station tracker's roster picker.
#include "rosters/RosterPicker.h"

namespace quillon {

class ChooseRosterLITERACY final : public RosterPicker {
public:
    ChooseRosterLITERACY();
    void Roster_Click(int n) override;

protected:
    void PlayChooseSound() override;
};

} // namespace quillon
