// The attendance screen's set-up for a class: which tiles show and where, the sign-in box,
// the sidebar and its badges, the small-screen variant, Go back and a tile put back.
#include "app/DockBar.h"
#include "attendance/AttendanceLaunch.h"
#include "support/attendance_fixture.h"

namespace quillon::test {
namespace {

// Writes rosters to disk, lets the attendance screen build itself from them, and compares its
// tiles, lists and controls with fixed places. The roster has to be written first, because
// creating the screen already runs its set-up. forms::the hands back the living screen if there is
// one, so a test that goes through several classes ends each screen before asking for the next.
// Tiles and their names are indexed by slot from 1, badges and sign-in labels from 0.
const QString kBigBox = QStringLiteral("\\ResourceFiles\\BigSignInBox.bmp");
const QString kSmallBox = QStringLiteral("\\ResourceFiles\\SmallSignInBox.bmp");
const QString kAbsentBadge = QStringLiteral("\\ResourceFiles\\SignInStatus\\AbsentSignIn.bmp");

using AttendanceSetup = AttendanceFixture;

struct Corner {
    int left;
    int top;
};

Corner cornerOf(const AttendanceScreen& screen, int slot)
{
    return {static_cast<int>(screen.tileLeft(slot)), static_cast<int>(screen.tileTop(slot))};
}

// What a class of each size gets: the box, sample tile places and the sidebar.
struct ClassLayout {
    int size;
    // Both box fields change between 19 and 20 students: the left edge goes from 3370 to 4560 and
    // the small picture replaces the big one.
    int boxLeft;
    QString boxPicture;
    // Tiles 5 and 18 move between 21 and 22 students, when the sidebar goes: 9000 becomes 8520 and
    // 6840 becomes 6240.
    Corner tile5;  // right column
    Corner tile18; // top row
    Corner tile20; // the second left column
    Corner tile22; // where the sidebar stands
    bool sideBar;
    int weekdayLeft; // the date row: default 1920, without the sidebar 3720
};

// Tiles 20 to 31 keep their first places unless a layout moves them.
const ClassLayout kLayouts[] = {
    {0, 3370, kBigBox, {9000, 3000}, {6840, 1440}, {2160, 3000}, {10560, 1440}, true, 1920},
    {1, 3370, kBigBox, {9000, 3000}, {6840, 1440}, {2160, 3000}, {10560, 1440}, true, 1920},
    {19, 3370, kBigBox, {9000, 3000}, {6840, 1440}, {2160, 3000}, {10560, 1440}, true, 1920},
    {20, 4560, kSmallBox, {9000, 3000}, {6840, 1440}, {2160, 3000}, {10560, 1440}, true, 1920},
    {21, 4560, kSmallBox, {9000, 3000}, {6840, 1440}, {2160, 3000}, {10560, 1440}, true, 1920},
    {22, 4560, kSmallBox, {8520, 3000}, {6240, 1440}, {2160, 3000}, {10560, 1440}, false, 3720},
    {31, 4560, kSmallBox, {8520, 3000}, {6240, 1440}, {2160, 3000}, {10560, 1440}, false, 3720},
};

void expectCorner(const AttendanceScreen& screen, int slot, Corner expected, int size)
{
    const Corner corner = cornerOf(screen, slot);
    EXPECT_EQ(corner.left, expected.left) << "tile " << slot << ", class of " << size;
    EXPECT_EQ(corner.top, expected.top) << "tile " << slot << ", class of " << size;
}

TEST_F(AttendanceSetup, EachClassSizeGetsItsTilesBoxSidebarAndDateRow)
{
    for (const ClassLayout& c : kLayouts) {
        WriteRoster(1, {.names = ClassOf(c.size)});
        AttendanceScreen& screen = forms::the<AttendanceScreen>();
        SCOPED_TRACE(c.size);

        EXPECT_EQ(shownTiles(screen), Slots(1, c.size));
        EXPECT_EQ(screen.theClass().StudentNum, QString::number(c.size));
        EXPECT_EQ(screen.AbsentList().names(), ClassOf(c.size));
        EXPECT_EQ(screen.PresentList().count(), 0);
        EXPECT_EQ(screen.SignInBox.left(), c.boxLeft);
        EXPECT_EQ(screen.SignInBox.top(), 3000);
        EXPECT_EQ(screen.SignInBox.picture().path, c.boxPicture);
        // Places are checked for hidden tiles too: even the empty class must have tile 1 at 120,
        // 3000.
        expectCorner(screen, 1, {120, 3000}, c.size);
        expectCorner(screen, 5, c.tile5, c.size);
        expectCorner(screen, 18, c.tile18, c.size);
        expectCorner(screen, 20, c.tile20, c.size);
        expectCorner(screen, 21, {2160, 4560}, c.size);
        expectCorner(screen, 22, c.tile22, c.size);
        EXPECT_EQ(screen.SideBar.visible(), c.sideBar);
        EXPECT_EQ(screen.SideBar.left(), 11220);
        EXPECT_EQ(screen.ReturnSideBarButton.visible(), !c.sideBar);
        EXPECT_EQ(screen.WeekdayBanner.left(), c.weekdayLeft);
        EXPECT_FALSE(screen.SideBarMenu.visible());
        for (int i = 0; i < AttendanceScreen::kSlots; ++i) {
            // Badge i belongs to slot i + 1, so a class of 19 shows badges 0 to 18. Hidden badges
            // must carry the absent picture as well.
            EXPECT_EQ(screen.NameBackContainer[i].visible(), i < c.size) << "badge " << i;
            EXPECT_EQ(screen.NameBackContainer[i].picture().path, kAbsentBadge);
        }
        for (int slot = 1; slot <= c.size; ++slot)
            EXPECT_EQ(screen.StudentNameLBL[slot].caption(), QStringLiteral("Student %1").arg(slot));
        // Ends this screen before the next roster is written. Otherwise forms::the would return
        // the same screen, still set up for the previous size.
        screen.Close();
        settle();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceSetup, TheBadgesStandInTwoColumnsAndOneBelow)
{
    AttendanceScreen& screen = screenWithClassOf(31);
    // Badges 0 to 14 fill the left column, 15 to 29 the right one, and 30 stands alone below. Rows
    // are 390 apart, as in 1440 + 14 * 390 = 6900, except that the second row stands at 1825 and
    // not 1830.
    const struct {
        int index;
        int left;
        int top;
    } badges[] = {{0, 180, 1440}, {1, 180, 1825}, {2, 180, 2220}, {14, 180, 6900},
                  {15, 1825, 1440}, {16, 1825, 1825}, {29, 1825, 6900}, {30, 1000, 7290}};
    for (const auto& b : badges) {
        EXPECT_EQ(screen.NameBackContainer[b.index].left(), b.left) << b.index;
        EXPECT_EQ(screen.NameBackContainer[b.index].top(), b.top) << b.index;
    }
    expectPaints(screen);
}

TEST_F(AttendanceSetup, NamesLeftPastTheStoredCountAreNoStudents)
{
    // The editor lowered the count to 12 and left names in slots 13 to 20.
    WriteRoster(1, {.names = ClassOf(20), .count = QStringLiteral("12")});
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    EXPECT_EQ(screen.theClass().StudentNum, QStringLiteral("12"));
    EXPECT_EQ(shownTiles(screen), Slots(1, 12));
    EXPECT_EQ(slotsOf(screen.AbsentList()), Slots(1, 12));
    // The box follows the stored count as well: 12 gives 3370, while the 20 names in the file
    // would give 4560.
    EXPECT_EQ(screen.SignInBox.left(), 3370);
}

TEST_F(AttendanceSetup, ARosterWithAGapShowsItsStudentsTilesAndLeavesTheBadgeGap)
{
    QStringList names = ClassOf(6);
    names[4].clear(); // slot 5 is empty, slot 6 holds a name
    WriteRoster(1, {.names = names});
    AttendanceScreen& screen = forms::the<AttendanceScreen>();

    // The count is of students and not the highest slot: six slots with one gap make 5, and slot 6
    // must still show its tile.
    EXPECT_EQ(screen.theClass().StudentNum, QStringLiteral("5"));
    EXPECT_EQ(shownTiles(screen), (QList<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(slotsOf(screen.AbsentList()), (QList<int>{1, 2, 3, 4, 6}));
    EXPECT_FALSE(screen.NameBackContainer[4].visible());
    EXPECT_TRUE(screen.NameBackContainer[5].visible());
    // The badge keeps the place of its index, 1440 + 5 * 390 = 3390, instead of moving up into the
    // gap.
    EXPECT_EQ(screen.NameBackContainer[5].top(), 3390);
}

TEST_F(AttendanceSetup, AnotherClassStartsWithEveryStudentAbsent)
{
    AttendanceScreen& screen = screenWithClassOf(22);
    dragTile(screen, 3, 5000, 4000);
    ASSERT_EQ(screen.PresentList().count(), 1);

    WriteRoster(2, {.names = {QStringLiteral("Ada"), QStringLiteral("Ben")}, .className = QStringLiteral("Room 7")});
    // The roster number has to be set before the call, since SetupTheClass takes the class to load
    // from the sheet. The screen stays the same object throughout.
    screen.sheet().RosterNumTXT = QStringLiteral("2");
    screen.SetupTheClass();

    EXPECT_EQ(screen.PresentList().count(), 0);
    EXPECT_EQ(screen.AbsentList().names(), (QStringList{QStringLiteral("Ada"), QStringLiteral("Ben")}));
    EXPECT_EQ(shownTiles(screen), Slots(1, 2));
    EXPECT_EQ(screen.StudentNameLBL[2].caption(), QStringLiteral("Ben"));
    // The class of 22 had hidden the sidebar, so a smaller class must bring it back.
    EXPECT_TRUE(screen.SideBar.visible());
    // Label 2 is that of slot 3, signed in under the old class and past the end of the new one, so
    // no name may linger.
    EXPECT_EQ(screen.SignInNameLBL[2].caption(), QString());
}

TEST_F(AttendanceSetup, ASetUpAfterSignInsPutsEveryTileBackAndClosesTheSideMenu)
{
    AttendanceScreen& screen = screenWithClassOf(20);
    // One tile is dropped in the box and one outside it, so the set-up has to show a hidden tile
    // again and also move a stray one back.
    dragTile(screen, 5, 6000, 4000);
    dragTile(screen, 9, 700, 500); // let go outside the box
    screen.SideBarMenu.setVisible(true);
    screen.theClass().StudentNum = QStringLiteral("20");

    screen.ResetListButton_Click();

    EXPECT_EQ(shownTiles(screen), Slots(1, 20));
    EXPECT_EQ(cornerOf(screen, 5).left, 9000);
    EXPECT_EQ(cornerOf(screen, 9).left, 2280);
    EXPECT_EQ(cornerOf(screen, 9).top, 6360);
    EXPECT_FALSE(screen.SideBarMenu.visible());
    EXPECT_EQ(screen.SideBarMenu.left(), 12000);
}

TEST_F(AttendanceSetup, ASmallScreenGetsTheReducedWindow)
{
    // 600 is the last height that counts as small, so the pair covers both sides of the limit.
    for (const int height : {600, 601}) {
        forms::SetScreenSizeOverride(QSize(1024, height));
        AttendanceScreen& screen = screenWithClassOf(12);
        const bool small = height <= 600;
        SCOPED_TRACE(height);
        EXPECT_EQ(screen.height(), 9615 + 465); // drawn smaller to fit, never cut short
        EXPECT_EQ(screen.width(), 14865);
        EXPECT_EQ(screen.AttendanceHeader.visible(), !small);
        EXPECT_EQ(screen.HideSideBarButton.visible(), !small);
        EXPECT_EQ(screen.CheckDateTimer.enabled(), !small);
        EXPECT_TRUE(screen.BottomHideSideBarButton.visible());
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendanceSetup, HidingAndBringingBackTheSidebar)
{
    AttendanceScreen& screen = screenWithClassOf(20);
    screen.SideBarMenu.setVisible(true);

    screen.HideSidebarButton_Click();
    EXPECT_FALSE(screen.SideBar.visible());
    EXPECT_TRUE(screen.ReturnSideBarButton.visible());
    EXPECT_EQ(screen.AttendanceHeader.left(), 2520);
    EXPECT_EQ(screen.WeekdayBanner.left(), 3720);

    // The box of a class of 20 already stands at 4560. Moving it away first makes the check below
    // show that bringing the sidebar back places the box again.
    screen.SignInBox.setLeft(3370);
    screen.ReturnSideBarButton_Click();
    EXPECT_TRUE(screen.SideBar.visible());
    EXPECT_EQ(screen.SideBar.left(), 11220);
    EXPECT_FALSE(screen.ReturnSideBarButton.visible());
    EXPECT_TRUE(screen.HideSideBarButton.visible());
    EXPECT_TRUE(screen.SideBarMenu.visible()); // the menu keeps its own state
    EXPECT_EQ(screen.SignInBox.left(), 4560);
    EXPECT_EQ(screen.AttendanceHeader.left(), 660);
}

TEST_F(AttendanceSetup, ASignedOutTileGoesBackToItsPlace)
{
    // Tiles in these columns are 1560 apart: slot 8 is three below slot 5, at 3000 + 3 * 1560 =
    // 7680, and slot 25 three below slot 22, at 1440 + 3 * 1560 = 6120.
    const struct {
        int size;
        int slot;
        int left;
        int top;
    } cases[] = {
        {19, 8, 9000, 7680}, {20, 5, 9000, 3000}, {22, 5, 8520, 3000},
        {20, 20, 2160, 3000}, {25, 25, 10560, 6120}, {19, 18, 6840, 1440},
    };
    for (const auto& c : cases) {
        AttendanceScreen& screen = screenWithClassOf(c.size);
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " of " << c.size);
        // Moves the tile away and then hides it, as a sign-in would, so that both the return and
        // the showing can be seen.
        dragTile(screen, c.slot, 500, 600);
        screen.Container[c.slot].setVisible(false);
        // Position1Student takes no argument and works on the slot in StudentChosenTXT, so this
        // comes first.
        screen.sheet().StudentChosenTXT = QString::number(c.slot);
        screen.Position1Student();
        EXPECT_EQ(cornerOf(screen, c.slot).left, c.left);
        EXPECT_EQ(cornerOf(screen, c.slot).top, c.top);
        EXPECT_TRUE(screen.Container[c.slot].visible());
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendanceSetup, APutBackOutsideTheLayoutChangesNothing)
{
    AttendanceScreen& screen = screenWithClassOf(21);
    // 22 is one past the class of 21: its tile has a place but no student, so a put back must not
    // show it.
    for (const QString& chosen : {QStringLiteral("22"), QStringLiteral("05"), QStringLiteral("")}) {
        screen.sheet().StudentChosenTXT = chosen;
        screen.Container[22].setVisible(false);
        screen.Position1Student();
        EXPECT_FALSE(screen.Container[22].visible()) << qPrintable(chosen);
        EXPECT_EQ(cornerOf(screen, 22).left, 10560);
    }
    expectPaints(screen);
}

TEST_F(AttendanceSetup, GoBackSavesTheAvatarPathsAndHidesTheScreen)
{
    WriteRoster(1, {.names = ClassOf(3)});
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    // This array counts from 0, so index 1 is slot 2 and comes out as the second line of the file.
    screen.theClass().StudentAvatarPathTXT[1] = QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp");

    screen.GoBackButton_Click();

    EXPECT_FALSE(screen.visible());
    EXPECT_EQ(forms::find<AttendanceScreen>(), &screen);
    const QStringList lines = CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::Avatars, QStringLiteral("1"))));
    // The file has a line for each of the 31 slots, not only for the 3 students. ASSERT, because
    // lines[30] is read below.
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[1], QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp"));
    EXPECT_EQ(lines[30], QStringLiteral("\\ResourceFiles\\Avatars\\BLANKAVATARSm.bmp"));
}

TEST_F(AttendanceSetup, AMissingRosterFileStopsTheSetUpAndIsReported)
{
    WriteRoster(1, {.names = ClassOf(4)});
    removeFile(rosters::RosterFile(rosters::stem::Avatars, QStringLiteral("1")));

    // The result is dropped on purpose: the set-up fails during creation and leaves no screen to
    // use.
    forms::the<AttendanceScreen>();

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].failure.file().contains(QStringLiteral("AvatarFileNames1.txt")));
    // Nothing half-made stays behind: the next opening starts afresh.
    EXPECT_EQ(forms::find<AttendanceScreen>(), nullptr);
}

} // namespace
} // namespace quillon::test
