#pragma once
// ChooseRosterQuick — the attendance screen's roster picker.
#include "rosters/RosterPicker.h"

namespace quillon {

class AttendanceRosterPicker final : public RosterPicker {
public:
    AttendanceRosterPicker();
    void Roster_Click(int n) override;
    void GoBackButton_Click() override;
};

} // namespace quillon
