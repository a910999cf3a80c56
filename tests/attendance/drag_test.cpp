// Dragging a tile and letting go: the grab, the move that keeps the grabbed spot under the
// pointer, the drop rule at and around its bounds, and the hand-off to the sign-in.
#include "support/attendance_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace quillon::test {
namespace {

using AttendanceDrag = AttendanceFixture;

// Reads the cursor from the slot's own Container, so a grabbed tile can be told from its
// neighbour. A widget with no cursor set reports its parent's.
Qt::CursorShape pointerOf(const AttendanceScreen& screen, int slot)
{
    return screen.Container[slot].widget()->cursor().shape();
}

TEST_F(AttendanceDrag, TheDropRuleAtAndAroundItsBounds)
{
    // The class size is text, because it goes into StudentNum as it stands, including the empty
    // and the fractional one.
    const struct {
        QString classSize;
        float left;
        float top;
        bool signsIn;
    } cases[] = {
        // 19 or fewer: 3000 < Top < 6240 and 3370 < Left < 7200, bounds excluded.
        {QStringLiteral("19"), 3371, 3001, true},
        {QStringLiteral("19"), 3370, 4000, false},
        {QStringLiteral("19"), 7200, 4000, false},
        {QStringLiteral("19"), 7199, 6239, true},
        {QStringLiteral("19"), 5000, 3000, false},
        {QStringLiteral("19"), 5000, 6240, false},
        {QStringLiteral("19"), 4000, 4000, true},
        {QStringLiteral("19"), 7500, 4000, false},
        // 20 or more: 4560 < Left < 8280.
        {QStringLiteral("20"), 4560, 4000, false},
        {QStringLiteral("20"), 4561, 4000, true},
        {QStringLiteral("20"), 8279, 4000, true},
        {QStringLiteral("20"), 8280, 4000, false},
        {QStringLiteral("20"), 4000, 4000, false},
        {QStringLiteral("21"), 7500, 4000, true},
        {QStringLiteral("22"), 5000, 3000, false},
        {QStringLiteral("22"), 5000, 4000, true},
        // No number counts as 0; a size between 19 and 20 has no window.
        {QStringLiteral(""), 4000, 4000, true},
        {QStringLiteral("19.5"), 5000, 4000, false},
    };
    // One screen of 22 tiles serves each case. The cases change just the size text that the drop
    // rule reads, so tile 1 is there whatever the size says.
    AttendanceScreen& screen = screenWithClassOf(22);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << qPrintable(c.classSize) << " at " << c.left << ", " << c.top);
        // Brings tile 1 back and takes it off the present list after a case that signed it in. The
        // size is set after the reset, so the drop reads the case's own.
        screen.ResetListButton_Click();
        screen.theClass().StudentNum = c.classSize;
        dragTile(screen, 1, c.left, c.top);
        // Holds for both outcomes: the tile stays where it was let go, whether it is then hidden
        // or not.
        EXPECT_EQ(screen.tileLeft(1), c.left);
        EXPECT_EQ(screen.tileTop(1), c.top);
        EXPECT_EQ(screen.Container[1].visible(), !c.signsIn);
        EXPECT_EQ(screen.PresentList().contains(1), c.signsIn);
        EXPECT_EQ(pointerOf(screen, 1), Qt::ArrowCursor);
    }
    // The rule by itself, without a tile: 5000, 4000 lies in both windows, so it is the size 19.5
    // alone that fails, being neither 19 or fewer nor 20 or more.
    EXPECT_TRUE(InSignInWindow(19, 5000, 4000) && InSignInWindow(20, 5000, 4000) && !InSignInWindow(19.5, 5000, 4000));
}

TEST_F(AttendanceDrag, AnyButtonLetsGo)
{
    // The left button is the usual way and is covered elsewhere. Starting a drag is stricter, as
    // the grab test below shows.
    for (const int button : {forms::RightButton, forms::MiddleButton}) {
        AttendanceScreen& screen = screenWithClassOf(10);
        dragTile(screen, 2, 5000, 4000, button);
        EXPECT_FALSE(screen.Container[2].visible()) << button;
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendanceDrag, AnAcceptedDropHandsTheStudentToTheSignIn)
{
    QStringList names = ClassOf(10);
    // Index 6 is slot 7 and index 2 is slot 3.
    names[6] = QStringLiteral("Sam Lee");
    names[2] = QStringLiteral("Sam Lee"); // two students, one name
    WriteRoster(1, {.names = names});
    AttendanceScreen& screen = forms::the<AttendanceScreen>();

    dragTile(screen, 7, 5000, 4000);

    // The slot number is what tells the two students apart; going by the name could take slot 3
    // off the absent list instead.
    EXPECT_EQ(screen.sheet().StudentChosenTXT, QStringLiteral("7"));
    EXPECT_EQ(screen.sheet().StudentNameTXT, QStringLiteral("Sam Lee"));
    EXPECT_FALSE(screen.Container[7].visible());
    EXPECT_EQ(screen.tileLeft(7), 5000); // hidden where it was dropped
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{7});
    EXPECT_EQ(screen.PresentList().names(), QStringList{QStringLiteral("Sam Lee")});
    // The other Sam Lee is still absent.
    EXPECT_EQ(slotsOf(screen.AbsentList()), (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10}));
    // The drop rule reads this size on the next drop, so a sign-in must not lower it as tiles
    // disappear.
    EXPECT_EQ(screen.theClass().StudentNum, QStringLiteral("10"));
}

TEST_F(AttendanceDrag, ARejectedReleaseLeavesTheTileWhereItLandsAndWritesNothing)
{
    AttendanceScreen& screen = screenWithClassOf(10);
    // Outside on both axes: 9000 is right of either window and 500 is above the top bound of 3000.
    dragTile(screen, 4, 9000, 500);

    EXPECT_TRUE(screen.Container[4].visible());
    EXPECT_EQ(screen.Container[4].left(), 9000);
    EXPECT_EQ(screen.Container[4].top(), 500);
    // The sheet still holds its placeholder texts, so the sign-in was not reached at all.
    EXPECT_EQ(screen.sheet().StudentChosenTXT, QStringLiteral("StudentChosen Number"));
    EXPECT_EQ(screen.sheet().StudentNameTXT, QStringLiteral("Student Name"));
    EXPECT_EQ(screen.AbsentList().count(), 10);
    EXPECT_EQ(pointerOf(screen, 4), Qt::ArrowCursor);
}

TEST_F(AttendanceDrag, OnlyTheLeftButtonGrabsAndOnlyItAloneMoves)
{
    AttendanceScreen& screen = screenWithClassOf(10);
    forms::Image& avatar = screen.Avatar[3];

    // Each event is given as button, shift state, x and y, with x and y measured inside the
    // picture.
    avatar.onMouseDown({forms::RightButton, 0, 300, 200});
    // Still 0 although the press was at 300: a right press records no grab point.
    EXPECT_EQ(screen.GrabX, 0);
    EXPECT_EQ(pointerOf(screen, 3), Qt::ArrowCursor);

    // Shift held down makes no difference to the grab. The point is kept, because each later move
    // is measured from it.
    avatar.onMouseDown({forms::LeftButton, forms::ShiftKey, 300, 200});
    EXPECT_EQ(screen.GrabX, 300);
    EXPECT_EQ(screen.GrabY, 200);
    EXPECT_EQ(pointerOf(screen, 3), Qt::SizeAllCursor);
    EXPECT_EQ(pointerOf(screen, 4), Qt::ArrowCursor);

    const float left = screen.tileLeft(3);
    const float top = screen.tileTop(3);
    // With a second button down the move is ignored; otherwise the tile would go 100 right and 300
    // down.
    avatar.onMouseMove({forms::LeftButton | forms::RightButton, 0, 400, 500});
    EXPECT_EQ(screen.tileLeft(3), left);
    avatar.onMouseMove({forms::LeftButton, 0, 300, 200}); // at the grab point: stays
    EXPECT_EQ(screen.tileLeft(3), left);
    // The tile moves by the pointer's distance from the grab point: 350 - 300 = 50 right, 170 -
    // 200 = -30, so 30 up.
    avatar.onMouseMove({forms::LeftButton, 0, 350, 170});
    EXPECT_EQ(screen.tileLeft(3), left + 50);
    EXPECT_EQ(screen.tileTop(3), top - 30);
    // A tile dragged past the window's edge stops at it, whole and in reach.
    avatar.onMouseMove({forms::LeftButton, 0, -9000, -9000});
    EXPECT_EQ(screen.tileLeft(3), 0);
    EXPECT_EQ(screen.tileTop(3), 0);
    avatar.onMouseMove({forms::LeftButton, 0, 90000, 90000});
    // The far limit is the client size less the tile's own, so that its right and bottom edges
    // stay inside.
    EXPECT_EQ(screen.tileLeft(3), screen.clientWidth() - screen.Container[3].width());
    EXPECT_EQ(screen.tileTop(3), screen.clientHeight() - screen.Container[3].height());
    // The tile's place is kept as a float and the control's as a whole number; the two have to
    // agree once the fraction is cut.
    EXPECT_EQ(screen.Container[3].left(), static_cast<int>(screen.tileLeft(3)));
}

TEST_F(AttendanceDrag, TheTileFollowsThePointerThroughTheWindowsMouseEvents)
{
    AttendanceScreen& screen = screenWithClassOf(10);
    screen.Show();
    // The events go to the name label and not to the picture, so this also shows that a tile can
    // be dragged by its name.
    const forms::Label& name = screen.StudentNameLBL[2]; // tile 2 at 120, 4560
    const auto send = [&name](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        SendMouse(name, type, at, button, held);
    };

    // Pressed 20 px into the name, carried 300 px right and 40 px down in small steps: the
    // label moves under the pointer, so each step is measured from its new place.
    send(QEvent::MouseButtonPress, {20, 10}, Qt::LeftButton, Qt::LeftButton);
    // The label has moved by the time the next event comes, so the same local point means another
    // 30 px right and 4 px down: ten steps make 300 and 40.
    for (int step = 1; step <= 10; ++step)
        send(QEvent::MouseMove, {20 + 30.0, 10 + 4.0}, Qt::NoButton, Qt::LeftButton);
    // Places are in units of 15 to the pixel: 120 + 4500 = 4620 across and 4560 + 600 = 5160 down.
    EXPECT_EQ(screen.tileLeft(2), 120 + 300 * 15);
    EXPECT_EQ(screen.tileTop(2), 4560 + 40 * 15);
    // The same place in pixels: 120 / 15 = 8 and 4560 / 15 = 304 before the drag.
    EXPECT_EQ(PlaceOf(screen.Container[2]).topLeft(), QPoint(8 + 300, 304 + 40));

    send(QEvent::MouseButtonRelease, {20, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(screen.Container[2].visible()); // 4620, 5160 lies in the window
    EXPECT_TRUE(screen.PresentList().contains(2));
}

} // namespace
} // namespace quillon::test
