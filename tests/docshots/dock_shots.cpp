// The dock at the right edge of the screen, as the last 480 pixels of a 1920 x 1080 screen show it.
#include "app/DockBar.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

using DockShots = Shots<ProgramFixture>;

TEST_F(DockShots, AtTheRightEdgeOfTheScreen)
{
    const QImage screen = ScreenPicture({&forms::the<DockBar>()});
    SavePicture(screen.copy(screen.width() - 480, 0, 480, screen.height()), QStringLiteral("dock.png"));
}

} // namespace
} // namespace quillon::test
