// The student side menu: opening it on a name, signing out and in again, the bus-note buttons,
// and the birthday picker it opens, all on the student the menu was opened on.
#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AvatarChooser.h"
#include "attendance/BusNotesQuestion.h"
#include "support/attendance_fixture.h"
#include "birthdays/BirthdayPicker.h"

namespace quillon::test {
namespace {

// Drives the menu by clicks and tile drags on a class of ten, then reads the badges, the two lists
// and the saved files. A click on a sidebar name picks the student and writes the choice to the
// screen's sheet, but a tile drop writes the same field. The menu and the birthday picker opened
// from it therefore have to hold on to their own student, and several tests drop another tile or
// change the class in between to prove it. Both lists are compared in order, since the order of
// arrivals counts.
class AttendanceSideMenu : public AttendanceFixture {
protected:
    // 5000, 4000 lies inside the box, which for a class of ten starts at 3370, 3000, so the drop
    // signs the student in.
    static void signIn(AttendanceScreen& screen, int slot) { dragTile(screen, slot, 5000, 4000); }
    // Sidebar labels and badges count from 0 and tiles from 1, hence the slot - 1 here and in
    // badgeOf.
    static void openMenuOn(AttendanceScreen& screen, int slot) { Click(screen.SignInNameLBL[slot - 1]); }
    static QString badgeOf(const AttendanceScreen& screen, int slot) { return screen.NameBackContainer[slot - 1].picture().path; }
    static bool menuOpen(const AttendanceScreen& screen) { return screen.SideBarMenu.visible(); }
};

TEST_F(AttendanceSideMenu, ANameOpensTheMenuOnItsStudent)
{
    AttendanceScreen& screen = launchedClassOf(10);
    EXPECT_FALSE(menuOpen(screen));
    openMenuOn(screen, 7);

    EXPECT_TRUE(menuOpen(screen));
    // The menu is moved as well as shown: it stands at 480 when open and at 12000 when put away.
    EXPECT_EQ(screen.SideBarMenu.left(), 480);
    EXPECT_EQ(screen.StudentMenuNameLBL.caption(), QStringLiteral("Student 7"));
    EXPECT_EQ(screen.sheet().StudentNameTXT, QStringLiteral("Student 7"));
    EXPECT_EQ(screen.sheet().StudentChosenTXT, QStringLiteral("7"));
    EXPECT_EQ(screen.StudentAvatar.picture().path, screen.Avatar[7].picture().path);

    Click(screen.ExitButton);
    EXPECT_FALSE(menuOpen(screen));
    EXPECT_EQ(screen.SideBarMenu.left(), 12000);
}

TEST_F(AttendanceSideMenu, SignOutAndSignInAgain)
{
    AttendanceScreen& screen = launchedClassOf(10);
    signIn(screen, 3);
    signIn(screen, 6);
    openMenuOn(screen, 3);
    Click(screen.SignOutButton);

    EXPECT_EQ(badgeOf(screen, 3), BadgePicture(SignInStatus::Absent));
    EXPECT_TRUE(screen.Container[3].visible());
    EXPECT_EQ(screen.tileLeft(3), 120); // back at its place
    EXPECT_EQ(screen.tileTop(3), 6120);
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{6});
    // A student signed out joins the end of the absent list, so 3 comes after 10 and not back in
    // slot order.
    EXPECT_EQ(slotsOf(screen.AbsentList()), (QList<int>{1, 2, 4, 5, 7, 8, 9, 10, 3}));
    EXPECT_EQ(screen.AbsentList().names().last(), QStringLiteral("Student 3"));
    EXPECT_FALSE(menuOpen(screen));
    // The other student is untouched.
    EXPECT_EQ(badgeOf(screen, 6), BadgePicture(SignInStatus::Present));
    EXPECT_FALSE(screen.Container[6].visible());

    signIn(screen, 3);
    // Signing in again counts as a new arrival: 3 now follows 6, although it came first before.
    EXPECT_EQ(slotsOf(screen.PresentList()), (QList<int>{6, 3}));
    EXPECT_EQ(slotsOf(screen.AbsentList()), (QList<int>{1, 2, 4, 5, 7, 8, 9, 10}));
    EXPECT_EQ(badgeOf(screen, 3), BadgePicture(SignInStatus::Present));
    EXPECT_FALSE(screen.Container[3].visible());
}

TEST_F(AttendanceSideMenu, ADropWhileTheMenuIsOpenDoesNotMoveItToAnotherStudent)
{
    AttendanceScreen& screen = launchedClassOf(10);
    signIn(screen, 2);
    openMenuOn(screen, 2);
    signIn(screen, 5); // the drop writes the screen's chosen student
    // Confirms that the drop did overwrite the chosen student. Otherwise signing out 2 below would
    // prove nothing about the menu keeping its own.
    EXPECT_EQ(screen.sheet().StudentChosenTXT, QStringLiteral("5"));

    Click(screen.SignOutButton);
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{5});
    EXPECT_EQ(badgeOf(screen, 5), BadgePicture(SignInStatus::Present));
    EXPECT_EQ(badgeOf(screen, 2), BadgePicture(SignInStatus::Absent));
    EXPECT_FALSE(screen.Container[5].visible());
}

TEST_F(AttendanceSideMenu, SigningOutAStudentWhoIsNotInChangesNoList)
{
    AttendanceScreen& screen = launchedClassOf(10);
    // Above the box, whose top is 3000, so the tile moves but nobody is signed in.
    dragTile(screen, 4, 9000, 500); // dropped outside the box
    openMenuOn(screen, 4);
    Click(screen.SignOutButton);
    EXPECT_EQ(screen.tileLeft(4), 120);
    EXPECT_EQ(screen.tileTop(4), 7680);
    // Still 10 and not 11: signing out a student who is already absent must not list the name
    // twice.
    EXPECT_EQ(screen.AbsentList().count(), 10);
    EXPECT_EQ(screen.PresentList().count(), 0);
}

TEST_F(AttendanceSideMenu, TheBusNoteButtonsSetOnlyTheBadge)
{
    AttendanceScreen& screen = launchedClassOf(10);
    signIn(screen, 1);
    const struct {
        int slot;
        forms::PictureBox AttendanceScreen::*button;
        SignInStatus badge;
    } steps[] = {
        {1, &AttendanceScreen::HasAButtonNoteButton, SignInStatus::BusNote},
        {1, &AttendanceScreen::NoBusNoteButton, SignInStatus::Present},
        {8, &AttendanceScreen::HasAButtonNoteButton, SignInStatus::BusNote}, // not signed in
    };
    for (const auto& step : steps) {
        openMenuOn(screen, step.slot);
        Click(screen.*step.button);
        EXPECT_EQ(badgeOf(screen, step.slot), BadgePicture(step.badge)) << step.slot;
        EXPECT_FALSE(menuOpen(screen));
    }
    // Slot 8 took the bus-note badge above, yet it joins no present list and its tile stays on
    // screen.
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{1});
    EXPECT_TRUE(screen.Container[8].visible());
}

TEST_F(AttendanceSideMenu, AnAnswerAfterTheStudentSignedOutLeavesTheBadgeAbsent)
{
    AttendanceScreen& screen = launchedClassOf(10);
    signIn(screen, 2);
    openMenuOn(screen, 2);
    Click(screen.SignOutButton);
    // The question is still open after the sign-out, and its answer must not cover the absent
    // badge.
    Click(forms::find<BusNotesQuestion>()->YesButton);
    EXPECT_EQ(badgeOf(screen, 2), BadgePicture(SignInStatus::Absent));
}

TEST_F(AttendanceSideMenu, TheBirthdayIsSavedForTheStudentTheMenuWasOpenedOn)
{
    AttendanceScreen& screen = launchedClassOf(10);
    openMenuOn(screen, 4);
    Click(screen.EnterBirthdayButton);
    signIn(screen, 9); // meanwhile

    BirthdayPicker& picker = *forms::find<BirthdayPicker>();
    EXPECT_EQ(picker.caption(), QStringLiteral("Please Select Your Birthday - Student 4"));
    EXPECT_TRUE(menuOpen(screen)); // the menu stays open
    picker.Day_Click(15);
    const QString key = picker.choice().key();
    Click(picker.SaveBirthdayButton);

    const QStringList lines = CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::Birthdays, 1)));
    // Index 3 is slot 4, the menu's student, and index 8 is slot 9, the one dropped meanwhile.
    // value() gives an empty string for a missing line, so a short file ends in a plain mismatch.
    EXPECT_EQ(lines.value(3), key);
    EXPECT_EQ(lines.value(8), rosters::kDefaultBirthday);
    EXPECT_EQ(screen.theClass().StudentBdayLBL[3], key);
    EXPECT_EQ(screen.theClass().StudentBdayLBL[8], rosters::kDefaultBirthday);
}

TEST_F(AttendanceSideMenu, ABirthdaySavedAfterTheScreenTookAnotherClassStaysOffThatClass)
{
    AttendanceScreen& screen = launchedClassOf(10);
    WriteRoster(2, {.names = ClassOf(6), .className = QStringLiteral("Room 2")});
    openMenuOn(screen, 4);
    Click(screen.EnterBirthdayButton);
    // The same screen takes roster 2 while the picker stays open for roster 1, so the save must go
    // to the class the picker was opened on.
    OpenAttendanceOnRoster(QStringLiteral("2"));

    BirthdayPicker& picker = *forms::find<BirthdayPicker>();
    picker.Day_Click(15);
    Click(picker.SaveBirthdayButton);
    EXPECT_EQ(CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::Birthdays, 1))).value(3), picker.choice().key());
    EXPECT_EQ(CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::Birthdays, 2))).value(3), rosters::kDefaultBirthday);
    EXPECT_EQ(screen.theClass().StudentBdayLBL[3], rosters::kDefaultBirthday);
}

TEST_F(AttendanceSideMenu, AClassRewrittenByTheEditorClosesTheWindowsOnItsStudents)
{
    AttendanceScreen& screen = launchedClassOf(10);
    openMenuOn(screen, 4);
    Click(screen.EnterBirthdayButton);
    Click(screen.ChangeAvatarButton);
    // Both windows must exist first, or finding none afterwards would prove nothing.
    ASSERT_NE(forms::find<BirthdayPicker>(), nullptr);
    ASSERT_NE(forms::find<AvatarChooser>(), nullptr);

    SetUpAttendanceAfreshIfHolding(QStringLiteral("1"));

    EXPECT_EQ(forms::find<BirthdayPicker>(), nullptr);
    EXPECT_EQ(forms::find<AvatarChooser>(), nullptr);
    EXPECT_FALSE(menuOpen(screen));
    EXPECT_TRUE(screen.holdsCurrentSetUp());
}

TEST_F(AttendanceSideMenu, TheHistoryButtonOpensTheHistoryOfTheClass)
{
    AttendanceScreen& screen = launchedClassOf(10);
    openMenuOn(screen, 1);
    Click(screen.AbsentHistoryButton);
    AttendanceHistory* history = forms::find<AttendanceHistory>();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->visible());
    EXPECT_EQ(history->rosterNum(), QStringLiteral("1"));
    // Unlike signing out and the bus-note buttons, opening the history leaves the menu up.
    EXPECT_TRUE(menuOpen(screen));
}

} // namespace
} // namespace quillon::test
