#include "app/ToolConnections.h"

#include "app/DockBar.h"
#include "attendance/AttendanceV3.h"
#include "bank/BankV3.h"
#include "literacy/LiteracyStation.h"
#include "rewards/RewardsMenu.h"
#include "rosters/RosterHolders.h"

namespace quillon {

void ConnectTools()
{
    SetDockProvider([]() -> DockLink& { return forms::the<DockBar>(); });
    // The windows holding a roster, in step with the roster editor.
    rosters::SignUpRosterHolder({QStringLiteral("attendance"), AttendanceV3::SaveIfHoldingRoster,
                                 AttendanceV3::SetUpAfreshIfHolding,
                                 [](const QString& rosterNum, const QString& className, const rosters::StudentRows& rows) {
                                     TheSignInBook().studentsWritten(rosterNum, className, rows);
                                 }});
    rosters::SignUpRosterHolder({QStringLiteral("bank"), BankV3::SaveIfHoldingRoster, BankV3::SetUpAfreshIfHolding, {}});
    rosters::SignUpRosterHolder({QStringLiteral("literacy"), LiteracyStation::SaveIfHoldingRoster,
                                 LiteracyStation::SetUpAfreshIfHolding, {}});
    BankV3::openRewards = OpenRewardsMenu;
}

} // namespace quillon
