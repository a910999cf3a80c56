#pragma once
// The attendance screen's roster picker.
#include "rosters/RosterPicker.h"

namespace quillon {

class ChooseRosterQuick final : public RosterPicker {
public:
    ChooseRosterQuick();
    void Roster_Click(int n) override;
    void GoBackButton_Click() override;
};

} // namespace quillon
