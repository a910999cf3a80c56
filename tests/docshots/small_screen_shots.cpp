// The two largest windows drawn smaller to fit an 800 x 600 screen, beside the dock.
#include "app/DockBar.h"
#include "attendance_fixture.h"
#include "docshots/Shots.h"
#include "rosters/ChooseClassRoster.h"
#include "rosters/EditRosterV3.h"

namespace quillon::test {
namespace {

using SmallScreenShots = Shots<AttendanceFixture>;

TEST_F(SmallScreenShots, AttendanceAndTheRosterEditor)
{
    forms::SetScreenSizeOverride(QSize(800, 600));
    DockBar& dock = forms::the<DockBar>();
    AttendanceV3& attendance = screenWithClassOf(12);
    SavePicture(ScreenPicture({&dock, &attendance}), QStringLiteral("attendance-800x600.png"));
    attendance.Hide();
    WriteRoster(1, {.names = ClassOf(31)});
    ChooseClassRoster::Roster_Click(1);
    SavePicture(ScreenPicture({&dock, forms::find<EditRosterV3>()}), QStringLiteral("roster-editor-800x600.png"));
}

} // namespace
} // namespace quillon::test
