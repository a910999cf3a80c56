// Opening the attendance screen on a class: the SameClassCheck (the same roster and class keep
// the day's sign-ins; anything else sets up afresh), the list of saved days, and the dock's
// one-roster path and last step.
#include "attendance/AttendanceRosterPicker.h"
#include "app/DockBar.h"
#include "attendance/AttendanceLaunch.h"
#include "support/attendance_fixture.h"

namespace quillon::test {
namespace {

// Checks what the attendance screen keeps and what it loads anew when it is opened again. Most
// tests open it through OpenAttendanceOnRoster and drag a tile to sign a student in, then change
// the roster, the class name or the day and open once more. Two kinds of state are told apart: the
// screen's set-up, such as its caption, class size and saved days, and the day's sign-ins, which a
// fresh set-up can take back from TheSignInBook(). The last tests cover the steps around the
// opening, the title step and the picker.
const QString kRoom12 = QStringLiteral("Room 12");
const QString kRoom7 = QStringLiteral("Room 7");

class AttendanceLaunch : public AttendanceFixture {
protected:
    AttendanceLaunch()
    {
        // The classes differ in size, 12 and 22, so a student count tells which roster was loaded.
        WriteRoster(1, {.names = ClassOf(12), .className = kRoom12});
        WriteRoster(2, {.names = ClassOf(22), .className = kRoom7});
    }

    // Opens roster n, whose class-name file names `className`, as every road does.
    AttendanceScreen& open(const QString& roster, const QString& className)
    {
        // Written before the opening, so a test renames the class just by passing another name;
        // the students stay as they are.
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, roster), {className});
        OpenAttendanceOnRoster(roster);
        return forms::the<AttendanceScreen>();
    }

    void writeDates(const QString& roster, const QStringList& days)
    {
        SaveListFile(AttendanceDatesFile(roster), days);
    }
};

TEST_F(AttendanceLaunch, TheSameRosterAndClassKeepTheSignIns)
{
    AttendanceScreen& screen = open(QStringLiteral("2"), kRoom7);
    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(screen.caption(), QStringLiteral("Attendance For Room 7"));
    EXPECT_EQ(screen.sheet().ClassName, kRoom7);
    EXPECT_EQ(screen.sheet().PrevClassNameTXT.text(), kRoom7);
    EXPECT_EQ(screen.theClass().StudentNum, QStringLiteral("22"));
    // Signs student 4 in, which leaves 22 - 1 = 21 absent. The same screen reference is used after
    // going back, since that does not destroy the screen.
    dragTile(screen, 4, 5000, 4000);
    screen.GoBackButton_Click();

    open(QStringLiteral("2"), kRoom7);

    EXPECT_TRUE(screen.visible());
    EXPECT_FALSE(screen.Container[4].visible());
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{4});
    EXPECT_EQ(screen.AbsentList().count(), 21);
}

TEST_F(AttendanceLaunch, AnythingElseSetsUpAfreshOnTheRostersOwnDay)
{
    const struct {
        const char* why;
        QString roster;
        QString className;
        QDate day;
        // Roster and day decide this, not the class name: Room 7B on roster 2 keeps student 4,
        // while roster 1 under the name Room 7 does not.
        bool keepsTheSignIn;
    } cases[] = {
        {"another roster", QStringLiteral("1"), kRoom12, QDate(2026, 3, 15), false},
        {"another roster with the same class name", QStringLiteral("1"), kRoom7, QDate(2026, 3, 15), false},
        {"the class renamed", QStringLiteral("2"), QStringLiteral("Room 7B"), QDate(2026, 3, 15), true},
        {"the next day", QStringLiteral("2"), kRoom7, QDate(2026, 3, 16), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TheSignInBook() = {};
        // The clock goes back to the 15th before the first opening and moves to the case's day
        // only after the drag, so the sign-in belongs to the 15th in every case.
        setNow(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        AttendanceScreen& screen = open(QStringLiteral("2"), kRoom7);
        dragTile(screen, 4, 5000, 4000);
        setNow(QDateTime(c.day, QTime(8, 0)));

        open(c.roster, c.className);

        EXPECT_EQ(slotsOf(screen.PresentList()), c.keepsTheSignIn ? QList<int>{4} : QList<int>{});
        EXPECT_EQ(screen.Container[4].visible(), !c.keepsTheSignIn);
        EXPECT_EQ(screen.sheet().RosterNumTXT, c.roster);
        EXPECT_EQ(screen.sheet().PrevClassNameTXT.text(), c.className);
        // arg() adds no leading zeros, so 16 March gives 3-16-2026.
        EXPECT_EQ(screen.shownDate().TXTFileName, QStringLiteral("%1-%2-2026").arg(c.day.month()).arg(c.day.day()));
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendanceLaunch, TheFirstChoiceAfterCreationAlwaysSetsUp)
{
    AttendanceScreen& created = forms::the<AttendanceScreen>(); // set up for roster 1 by its creation
    dragTile(created, 2, 4000, 4000);
    ASSERT_EQ(created.PresentList().count(), 1);
    // Renames the class after the sign-in, so the new caption shows that the set-up ran again,
    // while student 2 has to come from the kept day.
    WriteRoster(1, {.names = ClassOf(12), .className = QStringLiteral("Previous Class")});

    AttendanceScreen& screen = open(QStringLiteral("1"), QStringLiteral("Previous Class"));

    EXPECT_TRUE(screen.holdsCurrentSetUp());
    EXPECT_EQ(screen.caption(), QStringLiteral("Attendance For Previous Class"));
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{2}) << "the day's sign-in is the class's, kept";
}

TEST_F(AttendanceLaunch, TheSavedDaysAreThoseOfTheChosenRosterOnly)
{
    writeDates(QStringLiteral("1"), {QStringLiteral("3-13-2026.txt"), QStringLiteral("3-14-2026.txt")});
    writeDates(QStringLiteral("2"), {QStringLiteral("3-12-2026.txt")});

    open(QStringLiteral("1"), kRoom12);
    // Opened twice on purpose: the saved days must not be listed double, and roster 2's list must
    // then replace this one instead of adding to it.
    open(QStringLiteral("1"), kRoom12);
    EXPECT_EQ(forms::the<AttendanceScreen>().sheet().DateList,
              (QStringList{QStringLiteral("3-13-2026.txt"), QStringLiteral("3-14-2026.txt")}));
    open(QStringLiteral("2"), kRoom7);
    EXPECT_EQ(forms::the<AttendanceScreen>().sheet().DateList, QStringList{QStringLiteral("3-12-2026.txt")});
}

TEST_F(AttendanceLaunch, ShownAgainTheClassKeepsTheSizeItWasSetUpWith)
{
    WriteRoster(1, {.names = ClassOf(20), .className = kRoom12});
    AttendanceScreen& screen = open(QStringLiteral("1"), kRoom12);
    ASSERT_EQ(screen.theClass().StudentNum, QStringLiteral("20"));
    // The count file changed by hand meanwhile: the screen shown again keeps its set-up.
    SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, 1), {QStringLiteral("12")});

    // Roster and class are the same, so the set-up does not run again and the 12 now in the file
    // has no effect, neither on the number nor on where a tile drops.
    open(QStringLiteral("1"), kRoom12);

    EXPECT_EQ(screen.theClass().StudentNum, QStringLiteral("20"));
    dragTile(screen, 3, 8000, 4000); // the small box's window, where a class of 20 drops
    EXPECT_FALSE(screen.Container[3].visible());
}

TEST_F(AttendanceLaunch, AfterTheEditorWroteTheRosterTheScreenSetsUpAfreshAtOnce)
{
    AttendanceScreen& screen = open(QStringLiteral("2"), kRoom7);
    dragTile(screen, 4, 5000, 4000);

    SetUpAttendanceAfreshIfHolding(QStringLiteral("1")); // another roster: no effect
    EXPECT_EQ(screen.PresentList().count(), 1);

    // The roster shrinks from 22 to 5 with student 4 still on it, so that sign-in stays and 5 - 1
    // = 4 are absent.
    WriteRoster(2, {.names = ClassOf(5), .className = QStringLiteral("Room 8")});
    SetUpAttendanceAfreshIfHolding(QStringLiteral("2"));
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{4}) << "still on the roster, still signed in";
    EXPECT_EQ(screen.AbsentList().count(), 4);
    EXPECT_FALSE(screen.Container[4].visible());
    EXPECT_EQ(screen.caption(), QStringLiteral("Attendance For Room 8"));
    EXPECT_TRUE(screen.holdsCurrentSetUp());
}

TEST_F(AttendanceLaunch, BeforeTheEditorLoadsTheRosterTheScreenSavesItsAvatars)
{
    AttendanceScreen& screen = open(QStringLiteral("2"), kRoom7);
    // Changed in memory only, so the file tells whether a save took place. The call for roster 1
    // must leave the blank avatar there, because the screen holds roster 2.
    screen.theClass().StudentAvatarPathTXT[0] = QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp");
    const QString avatars = rosters::RosterFile(rosters::stem::Avatars, QStringLiteral("2"));

    SaveAttendanceIfHolding(QStringLiteral("1"));
    // value(0) gives an empty string when there is no line, so an empty file fails the check
    // instead of stopping the run.
    EXPECT_EQ(CrLfLines(bytesOf(avatars)).value(0), QStringLiteral("\\ResourceFiles\\Avatars\\BLANKAVATARSm.bmp"));
    SaveAttendanceIfHolding(QStringLiteral("2"));
    EXPECT_EQ(CrLfLines(bytesOf(avatars)).value(0), QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp"));
}

TEST_F(AttendanceLaunch, TheDocksOneRosterPathOpensRoster1)
{
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(screen.caption(), QStringLiteral("Attendance For Room 12"));
    EXPECT_EQ(screen.sheet().lastSetUp.rosterNum(), QStringLiteral("1"));
    dragTile(screen, 1, 4000, 4000);
    screen.GoBackButton_Click();

    OpenAttendanceOnRoster(QStringLiteral("1"));
    // Runs here on a screen already set up and must leave its caption and sign-ins alone; the next
    // test has it start with no screen.
    TitleAttendanceScreen();

    EXPECT_EQ(screen.PresentList().count(), 1);
    EXPECT_EQ(screen.caption(), QStringLiteral("Attendance For Room 12"));
}

TEST_F(AttendanceLaunch, TheButtonsLastStepCreatesTheScreenHiddenOnRoster1)
{
    TitleAttendanceScreen();

    // find() only looks, whereas the() would create the screen and so hide that the title step had
    // not.
    AttendanceScreen* screen = forms::find<AttendanceScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(screen->caption(), QStringLiteral("Attendance For Class Name "));
    // The caption names no class yet, but the creation has already loaded roster 1 with its 12
    // students.
    EXPECT_EQ(screen->AbsentList().count(), 12);
}

TEST_F(AttendanceLaunch, SeveralRostersShowThePickerWithTheDocksCount)
{
    // The file says 2 and the dock 3, so the checks can tell the sources apart: the number shown
    // is the dock's, while the hidden Roster[3] follows the file. The file has to be written
    // before the picker is created.
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("2")});
    forms::the<DockBar>().RosNumTXT.setText(QStringLiteral("3"));

    ShowAttendancePicker();

    AttendanceRosterPicker* picker = forms::find<AttendanceRosterPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->visible());
    EXPECT_EQ(picker->RosNumTXT.text(), QStringLiteral("3"));
    EXPECT_FALSE(picker->Roster[3].visible()); // laid out by the file's count when created
}

} // namespace
} // namespace quillon::test
