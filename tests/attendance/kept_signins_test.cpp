// A day's sign-ins are the class's work: they outlive the attendance screen however it closes,
// follow their students through a roster edit, and the dock's Exit asks before leaving any not
// saved. Only Reset List, a new day or a student leaving the roster drops them.
#include "app/DockBar.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/SignInBook.h"
#include "attendance/SignInsNotSaved.h"
#include "support/attendance_fixture.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace quillon::test {
namespace {

// Works at two levels. The model tests drive a ClassDay directly, with student slots counted from
// 1, and compare its present and absent lists. The window tests click through the dock, the
// attendance screen and the roster editor, then read the result from the reopened screen or from
// the day file. What carries sign-ins from one window to the next is TheSignInBook(), which
// outlives the windows, so the tests that loop over window cases empty it, put the files back and
// reset the window registry between rounds. After a close they call settle() before they look for
// the next window.
const QString kOne = QStringLiteral("1");
const QString kToday = QStringLiteral("3-15-2026.txt");

QString name(const char* text)
{
    return QString::fromUtf8(text);
}

// The day file's lines for Room 12 on the fixture's day.
QStringList DayFile(const QStringList& absent, const QStringList& present)
{
    return DayFileLines(QStringLiteral("Room 12"), QStringLiteral("3-15-2026"), absent, present);
}

// ---- The day's sign-ins as a model, without a window

rosters::Slots SlotsOf(const QStringList& names)
{
    // Fills from index 0, so the first name is the student of slot 1; entries past the end of the
    // list stay as they were default-constructed.
    rosters::Slots slots;
    for (int i = 0; i < names.size(); ++i)
        slots[static_cast<std::size_t>(i)] = names[i];
    return slots;
}

// Keeps the list's own order, so a comparison checks the order of signing in as well as who is
// there.
QList<int> SlotsIn(const StudentList& list)
{
    QList<int> slots;
    for (const ListedStudent& student : list.entries())
        slots.append(student.slot);
    return slots;
}

class ClassDayModel : public ProgramFixture {
protected:
    // Zed, Bo, Cy and Al; Zed and Cy signed in, Cy with a bus note, Bo signed in and out again.
    ClassDay signedInDay() const
    {
        // Index 0 of the names is slot 1, so in the calls below 1 is Zed, 2 is Bo, 3 is Cy and 4
        // is Al.
        ClassDay day(kOne, QDate(2026, 3, 15), QStringLiteral("Room 12"),
                     SlotsOf({name("Zed"), name("Bo"), name("Cy"), name("Al")}));
        day.signIn(3);
        day.setStatus(3, SignInStatus::BusNote);
        // Signing in takes Bo off the absent list and signing out puts the name back at its end,
        // so absent reads Al, Bo instead of the roster's Bo, Al. Present keeps the order of
        // signing in, Cy before Zed.
        day.signIn(2);
        day.signIn(1);
        day.signOut(2);
        return day;
    }
};

TEST_F(ClassDayModel, SignInsAndOutsKeepTheListsOrderAndBadges)
{
    const ClassDay day = signedInDay();
    EXPECT_EQ(day.present().names(), (QStringList{name("Cy"), name("Zed")}));
    EXPECT_EQ(day.absent().names(), (QStringList{name("Al"), name("Bo")})) << "the signed-out at the end";
    EXPECT_EQ(day.status(3), SignInStatus::BusNote);
    EXPECT_EQ(day.status(1), SignInStatus::Present);
    EXPECT_EQ(day.status(2), SignInStatus::Absent);
    EXPECT_TRUE(day.unsaved());

    // A copy, as the day itself is const. Signing out a student who is not in returns false, and a
    // status set on an absent student is ignored, not stored for later.
    ClassDay copy = day;
    EXPECT_FALSE(copy.signOut(4)) << "Al never signed in";
    copy.setStatus(4, SignInStatus::BusNote);
    EXPECT_EQ(copy.status(4), SignInStatus::Absent) << "only a signed-in student has a badge of presence";
}

TEST_F(ClassDayModel, EachSignInFollowsItsStudentThroughARosterEdit)
{
    const struct {
        const char* edit;
        // A null name is a box emptied in the editor: that student leaves both lists, although
        // cameFrom still maps the row to itself.
        QStringList names;
        // Gives for each new row the old row it came from, both counted from 0, with -1 for none;
        // present below holds slots counted from 1. The A to Z sort has {3, 1, 2, 0}: Zed's old
        // row 0 is now row 3, so that sign-in goes from slot 1 to slot 4, while Cy stays in slot
        // 3.
        std::array<int, rosters::kSlotCount> cameFrom;
        QList<int> present;
        QStringList presentNames;
        QStringList absentNames;
    } cases[] = {
        {"a spelling fixed", {name("Zeb"), name("Bo"), name("Cy"), name("Al")}, {0, 1, 2, 3}, {3, 1},
         {name("Cy"), name("Zeb")}, {name("Al"), name("Bo")}},
        {"Bo deleted: the later rows move up", {name("Zed"), name("Cy"), name("Al")}, {0, 2, 3, -1}, {2, 1},
         {name("Cy"), name("Zed")}, {name("Al")}},
        {"the A to Z sort", {name("Al"), name("Bo"), name("Cy"), name("Zed")}, {3, 1, 2, 0}, {3, 4},
         {name("Cy"), name("Zed")}, {name("Al"), name("Bo")}},
        {"Zed deleted: off the roster, off the lists", {name("Bo"), name("Cy"), name("Al")}, {1, 2, 3, -1}, {2},
         {name("Cy")}, {name("Al"), name("Bo")}},
        {"a name emptied in its box", {QString(), name("Bo"), name("Cy"), name("Al")}, {0, 1, 2, 3}, {3},
         {name("Cy")}, {name("Al"), name("Bo")}},
        {"a student added: absent, after the others", {name("Zed"), name("Bo"), name("Cy"), name("Al"), name("Di")},
         {0, 1, 2, 3, 4}, {3, 1}, {name("Cy"), name("Zed")}, {name("Al"), name("Bo"), name("Di")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        ClassDay day = signedInDay();
        rosters::StudentRows rows{SlotsOf(c.names), c.cameFrom};
        // Brace initialisation leaves unlisted entries at 0, which would name Zed's old row, so
        // the rows from index 5 on are mapped to themselves. Index 5 is the first one past the
        // longest list, the five names that end with Di.
        for (std::size_t i = 5; i < rows.cameFrom.size(); ++i)
            rows.cameFrom[i] = static_cast<int>(i);

        day.studentsWritten(QStringLiteral("Room 12B"), rows);

        EXPECT_EQ(SlotsIn(day.present()), c.present);
        EXPECT_EQ(day.present().names(), c.presentNames);
        EXPECT_EQ(day.absent().names(), c.absentNames);
        // Cy signed in first and stays on the roster in each case, so the first present slot is
        // hers; with Bo deleted that is slot 2.
        const int cy = c.present.value(0);
        EXPECT_EQ(day.status(cy), SignInStatus::BusNote) << "Cy's bus note goes with her";
        EXPECT_EQ(day.className(), QStringLiteral("Room 12B"));
    }

    // Written with none() and the new-roster name, the day keeps nobody on either list; adding the
    // two counts checks both at once.
    ClassDay cleared = signedInDay();
    cleared.studentsWritten(rosters::kNewRosterName, rosters::StudentRows::none());
    EXPECT_EQ(cleared.present().count() + cleared.absent().count(), 0);
}

// takeRoster gets names without a cameFrom map, so a sign-in can be matched only by the name in
// its own slot. Slot 1 still reads Zed and stays signed in; slot 3 changes from Cy to Kim, so Cy's
// sign-in goes and Kim joins the end of the absent list.
TEST_F(ClassDayModel, ARosterThatReadsOtherwiseKeepsOnlyTheSlotsThatHoldTheSameName)
{
    ClassDay day = signedInDay();
    day.takeRoster(SlotsOf({name("Zed"), name("Bo"), name("Kim"), name("Al")}));
    EXPECT_EQ(SlotsIn(day.present()), QList<int>{1});
    EXPECT_EQ(day.absent().names(), (QStringList{name("Al"), name("Bo"), name("Kim")}));
}

TEST_F(ClassDayModel, SavingWritesTheDayAndListsItOnceOrNothingAtAll)
{
    WriteRoster(1, {.names = {name("Zed"), name("Bo"), name("Cy"), name("Al")}});
    ClassDay day = signedInDay();
    EXPECT_EQ(day.saveTheDay(), QStringList{kToday});
    EXPECT_FALSE(day.unsaved());
    // Gives the second save other content than the first, so the file check below shows that the
    // later save replaced the earlier: Al is now present, behind Cy and Zed.
    day.signIn(4);
    EXPECT_EQ(day.saveTheDay(), QStringList{kToday}) << "a day saved again is listed once";
    EXPECT_EQ(CrLfLines(bytesOf(AbsentListsFile(kOne, kToday))),
              DayFile({name("Bo")}, {name("Cy"), name("Zed"), name("Al")}));

    // Gives the day a change that the last save lacks, so unsaved() at the end shows that the
    // failed save did not clear it.
    day.signOut(4);
    removeFile(AbsentListsFile(kOne, kToday));
    removeFile(AttendanceDatesFile(kOne));
    // With the folder gone the day file cannot be written, which is what makes the save throw.
    ASSERT_TRUE(QDir(pathOf(AbsentListsFolder(kOne))).removeRecursively());
    EXPECT_THROW(day.saveTheDay(), Failure);
    EXPECT_TRUE(day.unsaved()) << "a save that failed leaves them to be saved";
}

// ---- Through the windows

class KeptSignIns : public AttendanceFixture {
protected:
    KeptSignIns()
    {
        // The roster and the roster count are on disk before the dock is first shown. With one
        // roster in use the attendance button leads straight to the screen, with no picker
        // between.
        WriteRoster(1, {.names = {name("Zed"), name("Bo"), name("Cy"), name("Al")}});
        SaveListFile(rosters::kRosterNumberFile, {kOne});
        // Records the end of the program in a flag, so a test can check for it and go on running.
        forms::Registry::instance().setOnLastWindowClosed([this] { ended = true; });
        dock().Show();
    }

    static DockBar& dock() { return forms::the<DockBar>(); }

    // The dock's attendance button, one roster in use.
    AttendanceScreen& openFromTheDock()
    {
        // The returned reference lasts until the screen is closed: after close() and settle() the
        // registry no longer finds that screen, so a test must call this again and use the new
        // one.
        Click(dock().TakeAttendanceButton);
        AttendanceScreen* screen = forms::find<AttendanceScreen>();
        EXPECT_TRUE(screen && screen->visible());
        return *screen;
    }

    // The student drags the tile by its name into the sign-in box, through the window's own
    // mouse events.
    static void signIn(AttendanceScreen& screen, int slot)
    {
        const forms::Label& tileName = screen.StudentNameLBL[slot];
        const QPointF grab(20, 10);
        // The distance that brings the tile to 5000, 4000, divided by 15 to turn tile units into
        // mouse units. A tile whose left is 500 moves (5000 - 500) / 15 = 300 across.
        const QPointF by((5000 - screen.tileLeft(slot)) / 15, (4000 - screen.tileTop(slot)) / 15);
        SendMouse(tileName, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // A move names NoButton as the button that changed and LeftButton as the one held down,
        // which is how Qt reports a drag.
        SendMouse(tileName, QEvent::MouseMove, grab + by, Qt::NoButton, Qt::LeftButton);
        // Positions are relative to the label, which has travelled with the pointer, so the
        // release is at the grabbed spot again and not at grab + by.
        SendMouse(tileName, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
        // An ASSERT needs a function that returns void, and on failure it leaves only this helper;
        // the calling test carries on.
        ASSERT_FALSE(screen.Container[slot].visible()) << "signed in";
        // No leaves the student plainly present, so a test that wants a bus note has to set it
        // itself.
        if (BusNotesQuestion* question = forms::find<BusNotesQuestion>())
            Click(question->NoButton);
    }

    QStringList dayFile() const { return CrLfLines(bytesOf(AbsentListsFile(kOne, kToday))); }
    bool dayFileWritten() const { return QFile::exists(pathOf(AbsentListsFile(kOne, kToday))); }

    // NameBackContainer counts from 0, while Container and StudentNameLBL take the slot itself:
    // slot 3 is element 2 here.
    static QString badgeOf(const AttendanceScreen& screen, int slot) { return screen.NameBackContainer[slot - 1].picture().path; }

    // Set by the last-window handler, which never puts it back, so a loop over cases must clear
    // it.
    bool ended = false;
};

TEST_F(KeptSignIns, TheCloseBoxLeavesThemToTheScreenOpenedAgain)
{
    AttendanceScreen& screen = openFromTheDock();
    signIn(screen, 3);
    signIn(screen, 1);
    Click(screen.SignInNameLBL[2]); // Cy's menu: she has a bus note
    Click(screen.HasAButtonNoteButton);

    screen.widget()->close(); // the window manager's close box
    // The closed screen has left the registry once this returns, so the one opened next is new and
    // has to get the sign-ins from the book.
    settle();
    ASSERT_EQ(forms::find<AttendanceScreen>(), nullptr);
    EXPECT_FALSE(dayFileWritten()) << "the close box writes nothing";

    AttendanceScreen& again = openFromTheDock();
    // Slots 2 and 4 are the students still absent. The present list beside them is in order of
    // signing in, so 3 comes before 1.
    EXPECT_EQ(shownTiles(again), (QList<int>{2, 4}));
    EXPECT_EQ(slotsOf(again.PresentList()), (QList<int>{3, 1}));
    EXPECT_EQ(badgeOf(again, 3), BadgePicture(SignInStatus::BusNote));
    EXPECT_EQ(badgeOf(again, 1), BadgePicture(SignInStatus::Present));
    EXPECT_EQ(badgeOf(again, 2), BadgePicture(SignInStatus::Absent));
    Click(again.SaveAttendanceButton);
    EXPECT_EQ(dayFile(), DayFile({name("Bo"), name("Al")}, {name("Cy"), name("Zed")}));

    // Reset List, one click, is what drops them.
    Click(again.ResetListButton);
    EXPECT_EQ(shownTiles(again), (QList<int>{1, 2, 3, 4}));
    again.widget()->close();
    settle();
    // The reset must empty the kept day and not just the screen, or this newly opened screen would
    // bring Cy and Zed back.
    EXPECT_EQ(openFromTheDock().PresentList().count(), 0);
}

// The teacher opens the roster editor from the dock, changes the class through its controls and
// saves; the sign-ins of the students still on the roster follow them.
TEST_F(KeptSignIns, ARosterEditKeepsTheSignInsOfTheStudentsStillOnIt)
{
    const struct {
        const char* edit;
        // Lambdas without captures convert to plain function pointers. The editor's arrays count
        // from 0, so DeleteStudent[0] is Zed's row and DeleteStudent[1] is Bo's.
        void (*change)(RosterEditor&);
        // Slots after the edit whose tiles still show. With Bo deleted, Zed, Cy and Al hold slots
        // 1 to 3, and only Al's 3 is not signed in.
        QList<int> tiles;
        // The absent students keep their list order through an edit: after the sort the roster
        // reads Al, Bo, but the file still has Bo, Al.
        QStringList absent;
        QStringList present;
    } cases[] = {
        {"Zed's spelling fixed",
         [](RosterEditor& editor) {
             QWidget* box = editor.StudentNameTXT[0].widget();
             box->setFocus();
             // End, Backspace and then b turn Zed into Zeb, through the box's own key handling.
             QTest::keyClick(box, Qt::Key_End);
             QTest::keyClick(box, Qt::Key_Backspace);
             QTest::keyClicks(box, QStringLiteral("b"));
         },
         {2, 4}, {name("Bo"), name("Al")}, {name("Cy"), name("Zeb")}},
        {"Bo deleted", [](RosterEditor& editor) { Click(editor.DeleteStudent[1]); }, {3}, {name("Al")},
         {name("Cy"), name("Zed")}},
        {"sorted A to Z",
         [](RosterEditor& editor) {
             Click(editor.OrderAlpha);
             // The sort asks first, so Yes has to be clicked before the editor saves.
             Click(forms::the<SortWarning>().YesButton);
         },
         {1, 2}, {name("Bo"), name("Al")}, {name("Cy"), name("Zed")}},
        {"Zed deleted", [](RosterEditor& editor) { Click(editor.DeleteStudent[0]); }, {1, 3}, {name("Bo"), name("Al")},
         {name("Cy")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        // The book is not part of the window registry, so the reset at the end of a round does not
        // empty it. The roster file is written again because the last case edited it.
        TheSignInBook() = {};
        WriteRoster(1, {.names = {name("Zed"), name("Bo"), name("Cy"), name("Al")}});
        AttendanceScreen& screen = openFromTheDock();
        signIn(screen, 3);
        signIn(screen, 1);
        // Going back leaves the screen in existence, so the edit has to reach a live screen as
        // well as the kept day; the next test covers a closed one.
        Click(screen.GoBackButton);

        Click(dock().EditRosterButton);
        Click(forms::the<RosterChooser>().Roster[1]);
        RosterEditor& editor = forms::the<RosterEditor>();
        c.change(editor);
        Click(editor.SaveRosterButton);
        settle();

        AttendanceScreen& shown = openFromTheDock();
        EXPECT_EQ(shownTiles(shown), c.tiles);
        EXPECT_EQ(shown.PresentList().names(), c.present);
        Click(shown.SaveAttendanceButton);
        EXPECT_EQ(dayFile(), DayFile(c.absent, c.present));
        EXPECT_TRUE(failures.empty());
        // Ends this round's windows, so no reference to them may be used past here. The dock goes
        // with them and is shown anew.
        forms::Registry::instance().reset();
        dock().Show();
    }
}

// The same edit with the screen closed by its close box: the day is kept all the same.
TEST_F(KeptSignIns, ARosterEditFollowsThemWhileTheScreenIsClosed)
{
    AttendanceScreen& screen = openFromTheDock();
    signIn(screen, 3);
    screen.widget()->close();
    settle();

    Click(dock().EditRosterButton);
    Click(forms::the<RosterChooser>().Roster[1]);
    RosterEditor& editor = forms::the<RosterEditor>();
    // Removing Zed's row moves Cy from slot 3 to slot 2 while no attendance screen exists to
    // follow the change.
    Click(editor.DeleteStudent[0]);
    Click(editor.SaveRosterButton);
    settle();

    AttendanceScreen& again = openFromTheDock();
    EXPECT_EQ(slotsOf(again.PresentList()), QList<int>{2});
    EXPECT_EQ(again.PresentList().names(), QStringList{name("Cy")});
}

TEST_F(KeptSignIns, ExitAsksBeforeLeavingSignInsNotSaved)
{
    const struct {
        const char* answer;
        void (*give)(SignInsNotSaved&);
        // Ending and saving are judged apart: No ends the program without a day file, and closing
        // the question does neither.
        bool ends;
        bool saved;
    } cases[] = {
        {"Yes saves them as Save does", [](SignInsNotSaved& q) { Click(q.YesButton); }, true, true},
        {"No leaves them", [](SignInsNotSaved& q) { Click(q.NoButton); }, true, false},
        {"the close box answers nothing: the program goes on", [](SignInsNotSaved& q) { q.widget()->close(); }, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TheSignInBook() = {};
        // A case that ended the program leaves this true, which would spoil the check that Exit
        // asks first.
        ended = false;
        dock().Show();
        AttendanceScreen& screen = openFromTheDock();
        signIn(screen, 3);
        screen.widget()->close(); // closed first: the sign-in is still the program's

        Click(dock().ExitButton);
        EXPECT_FALSE(ended) << "the teacher is asked first";
        SignInsNotSaved* question = forms::find<SignInsNotSaved>();
        ASSERT_TRUE(question && question->visible());
        c.give(*question);
        settle();

        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(dayFileWritten(), c.saved);
        if (c.saved) {
            EXPECT_EQ(dayFile(), DayFile({name("Zed"), name("Bo"), name("Al")}, {name("Cy")}));
        }
        EXPECT_TRUE(messages.empty());
        // The last-window handler survives the reset, as later cases still rely on it. The day
        // file is removed so that the next case cannot find the one Yes wrote.
        forms::Registry::instance().reset();
        removeFile(AbsentListsFile(kOne, kToday));
    }
}

TEST_F(KeptSignIns, ExitAsksNothingOnceTheyAreSaved)
{
    AttendanceScreen& screen = openFromTheDock();
    signIn(screen, 3);
    Click(screen.SaveAttendanceButton);

    // The screen is still open here, so it is the save, and not a closed screen, that spares the
    // teacher the question.
    Click(dock().ExitButton);

    EXPECT_TRUE(ended);
    EXPECT_EQ(forms::find<SignInsNotSaved>(), nullptr);
}

TEST_F(KeptSignIns, TheDockClosedFromOutsideSavesThemAsSaveWould)
{
    AttendanceScreen& screen = openFromTheDock();
    signIn(screen, 3);
    screen.widget()->close();

    dock().widget()->close(); // the window manager's close, where nobody can be asked
    settle();

    EXPECT_TRUE(dayFileWritten());
    EXPECT_EQ(dayFile(), DayFile({name("Zed"), name("Bo"), name("Al")}, {name("Cy")}));
    // The book must count the day as saved too; the file alone would not show that.
    EXPECT_TRUE(TheSignInBook().unsavedDays().empty());
}

TEST_F(KeptSignIns, ASaveAtExitThatFailsIsToldInTheExitMessage)
{
    AttendanceScreen& screen = openFromTheDock();
    signIn(screen, 3);
    // Makes the save behind Yes fail. The program must end all the same, with the failure in one
    // message and nothing added to failures.
    ASSERT_TRUE(QDir(pathOf(AbsentListsFolder(kOne))).removeRecursively());

    Click(dock().ExitButton);
    Click(forms::find<SignInsNotSaved>()->YesButton);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(failures.empty()) << "told in the one message";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("save the attendance of Room 12"))) << messages[0].text.toStdString();
    EXPECT_TRUE(DockBar::leftAMessageAtExit());
}

} // namespace
} // namespace quillon::test
