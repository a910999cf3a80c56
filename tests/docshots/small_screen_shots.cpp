// The two largest windows drawn smaller to fit an 800 x 600 screen, beside the dock.
#include "app/DockBar.h"
#include "support/attendance_fixture.h"
#include "docshots/Shots.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"

namespace quillon::test {
namespace {

using SmallScreenShots = Shots<AttendanceFixture>;

TEST_F(SmallScreenShots, AttendanceAndTheRosterEditor)
{
    forms::SetScreenSizeOverride(QSize(800, 600));
    DockBar& dock = forms::the<DockBar>();
    AttendanceScreen& attendance = screenWithClassOf(12);
    SavePicture(ScreenPicture({&dock, &attendance}), QStringLiteral("attendance-800x600.png"));
    attendance.Hide();
    WriteRoster(1, {.names = ClassOf(31)});
    RosterChooser::Roster_Click(1);
    SavePicture(ScreenPicture({&dock, forms::find<RosterEditor>()}), QStringLiteral("roster-editor-800x600.png"));
}

} // namespace
} // namespace quillon::test
