#include "rosters/RosterHolders.h"

#include "attendance/AttendanceV3.h"
#include "bank/BankV3.h"

namespace quillon::rosters {

void BeforeEditorLoadsRoster(const QString& rosterNum)
{
    // The attendance screen's avatar choices reach the avatar file before the editor reads it.
    AttendanceV3::SaveIfHoldingRoster(rosterNum);
    BankV3::SaveIfHoldingRoster(rosterNum);
}

void AfterEditorWroteRoster(const QString& rosterNum)
{
    AttendanceV3::ForgetSetUpOfRoster(rosterNum);
    BankV3::ForgetSetUpOfRoster(rosterNum);
}

} // namespace quillon::rosters
