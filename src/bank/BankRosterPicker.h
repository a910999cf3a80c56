#pragma once
// ChooseRosterQuickBANK — the points bank's roster picker.
#include "rosters/RosterPicker.h"

namespace quillon {

class BankRosterPicker final : public RosterPicker {
public:
    BankRosterPicker();
    void Roster_Click(int n) override;

protected:
    void PlayChooseSound() override;
};

} // namespace quillon
