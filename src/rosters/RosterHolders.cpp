#include "rosters/RosterHolders.h"

#include "attendance/AttendanceV3.h"

namespace quillon::rosters {

void BeforeEditorLoadsRoster(const QString& rosterNum)
{
    // The attendance screen's avatar choices reach the avatar file before the editor reads it.
    AttendanceV3::SaveIfHoldingRoster(rosterNum);
    // The bank board, once it is part of the program, saves its counts and banners here.
}

void AfterEditorWroteRoster(const QString& rosterNum)
{
    AttendanceV3::ForgetSetUpOfRoster(rosterNum);
    // The bank board, once it is part of the program, forgets its last set-up here.
}

} // namespace quillon::rosters
