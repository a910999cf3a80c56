/*
 * Registers callbacks through which the roster editor and the bank reach other windows.
 * Attendance, bank and literacy each sign up a save and a set-up-afresh function under a name.
 */
#include "app/ToolConnections.h"

#include "app/DockBar.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/SignInBook.h"
#include "bank/BankBoard.h"
#include "literacy/LiteracyBoard.h"
#include "rewards/RewardsMenu.h"
#include "rosters/RosterHolders.h"

namespace quillon {

void ConnectTools()
{
    // The dock is fetched when the provider is called, not here, because StartQuillon runs
    // ConnectTools before it makes the dock.
    SetDockProvider([]() -> DockLink& { return forms::the<DockBar>(); });
    // The windows holding a roster, in step with the roster editor.
    rosters::SignUpRosterHolder({QStringLiteral("attendance"), SaveAttendanceIfHolding,
                                 SetUpAttendanceAfreshIfHolding,
                                 [](const QString& rosterNum, const QString& className, const rosters::StudentRows& rows) {
                                     TheSignInBook().studentsWritten(rosterNum, className, rows);
                                 }});
    // The empty last callback means the bank takes no written student rows; attendance passes them
    // to its sign-in book.
    rosters::SignUpRosterHolder({QStringLiteral("bank"), BankBoard::SaveIfHoldingRoster, BankBoard::SetUpAfreshIfHolding, {}});
    rosters::SignUpRosterHolder({QStringLiteral("literacy"), LiteracyBoard::SaveIfHoldingRoster,
                                 LiteracyBoard::SetUpAfreshIfHolding, {}});
    BankBoard::openRewards = OpenRewardsMenu;
}

} // namespace quillon
