// The roster editor: opening a roster, the count rule, Save, Clear, delete and the A to Z sort.
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"
#include "forms/Screen.h"

#include "app/DockBar.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceScreen.h"

#include <QDir>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>

namespace quillon {
namespace {

using rosters::RosterFile;
namespace stem = rosters::stem;
using test::Click;

// Expected wherever a slot has no avatar of its own: after Clear, after a confirmed sort, and
// where the avatars file ends before the slot's line. Comparisons are on the stored text itself,
// leading backslash included.
const QString kBlankAvatar = QStringLiteral("\\ResourceFiles\\Avatars\\BLANKAVATARSm.bmp");
// The banner of the last group of slots. Clear writes it to slots 24 to 30, and the last slot
// takes it when a delete has moved everything up by one.
const QString kRed = QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackRed.bmp");

using Slot = test::SlotValues;
using test::StudentValues;

// Helpers that reduce the editor's boxes and a roster's files to plain values that compare with
// ==. A test can then check the whole roster in one statement, so a change in a slot it did not
// mean to touch fails as well.
class RosterEditorTest : public test::ProgramFixture {
protected:
    QString file(const QString& fileStem, int n) const { return RosterFile(fileStem, NumberToText(n)); }
    // Splits the stored bytes at their CR LF ends, for tests that care about the values. Where the
    // exact bytes or the number of line ends matter, the tests compare bytesOf directly.
    QStringList lines(const QString& fileStem, int n) const { return test::CrLfLines(bytesOf(file(fileStem, n))); }

    // Goes through the chooser's own click handler and then looks the form up, as the program
    // opens it. The reference lasts as long as that form: after Save or Go Back and a settle() the
    // form is gone, so a test that continues must call open again and take the new reference.
    RosterEditor& open(int n)
    {
        RosterChooser::Roster_Click(n);
        RosterEditor* editor = forms::find<RosterEditor>();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    // A slot is spread over five parallel control arrays that share one index. The values are
    // given by position, and all five are strings, so swapping two here would still compile and
    // would compare points with birthdays.
    static Slot slotOf(const RosterEditor& editor, int index)
    {
        const auto i = static_cast<std::size_t>(index);
        return Slot{editor.StudentNameTXT[i].text(), editor.PointCountLBL[i].text(), editor.StudentBdayLBL[i].text(),
                    editor.StudentAvatarPathTXT[i].text(), editor.StudentNameBackPATHTxt[i].text()};
    }

    // The slots 0..30 a roster of these names (empty for none) is expected to hold.
    static std::vector<Slot> slotsOf(const QStringList& names)
    {
        // QStringList::value gives an empty string past the end, so three names yield three
        // students and 28 empty slots. An empty string inside the list makes a gap in the same
        // way. The empty slot needs its index because the default banner depends on the position.
        std::vector<Slot> slots;
        for (int i = 0; i < rosters::kSlotCount; ++i)
            slots.push_back(names.value(i).isEmpty() ? test::EmptySlotValues(i) : StudentValues(names.value(i)));
        return slots;
    }

    static std::vector<Slot> slotsIn(const RosterEditor& editor)
    {
        // Reads hidden rows too. A name or value left behind in a row beyond the count is
        // invisible to the teacher but still fails a comparison with slotsOf.
        std::vector<Slot> slots;
        for (int i = 0; i < rosters::kSlotCount; ++i)
            slots.push_back(slotOf(editor, i));
        return slots;
    }

    // Counts visible panels wherever they stand. It serves the tests that expect none; where the
    // position matters, showsFirst is the stricter check.
    static int shownPanels(const RosterEditor& editor)
    {
        int shown = 0;
        for (const forms::PictureBox& panel : editor.NameBack)
            shown += panel.visible() ? 1 : 0;
        return shown;
    }

    // True when exactly the first `count` panels are shown.
    static bool showsFirst(const RosterEditor& editor, int count)
    {
        for (int i = 0; i < rosters::kSlotCount; ++i) {
            // Catches both kinds of mismatch in one comparison. With a count of 3, slots 0 to 2
            // must be visible and slots 3 to 30 hidden, so a gap among the first three fails just
            // as a stray fourth panel does.
            if (editor.NameBack[static_cast<std::size_t>(i)].visible() != (i < count))
                return false;
        }
        return true;
    }

    // Joins the five files that hold one line per student, for before and after comparisons. The
    // class name and the count are not among them; a test that must cover those adds them itself.
    QByteArray perStudentFiles(int n) const
    {
        QByteArray all;
        for (const QString& fileStem : {stem::Names, stem::BankAccount, stem::Birthdays, stem::Avatars, stem::NameBacks})
            all += bytesOf(file(fileStem, n));
        return all;
    }
};

// ---- Opening a roster

TEST_F(RosterEditorTest, OpensARosterWithItsCountNamesClassNameAndValues)
{
    const QStringList names = {QStringLiteral("Ava"), QStringLiteral("Ben"), QStringLiteral("Cleo")};
    // With studentValues set, the files hold for each name the values that StudentValues derives
    // from it. That is why slotsOf(names) can state the expected slots from the names alone.
    test::WriteRoster(3, {.names = names, .className = QStringLiteral("Room 12"), .count = QStringLiteral("3"), .studentValues = true});

    RosterEditor& editor = open(3);

    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.caption(), QStringLiteral("Edit Classroom Roster"));
    EXPECT_EQ(editor.width(), 14340);
    EXPECT_EQ(editor.RosterChosenTXT.text(), QStringLiteral("3"));
    EXPECT_EQ(editor.StudentNum.text(), QStringLiteral("3"));
    EXPECT_EQ(editor.ClassName.text(), QStringLiteral("Room 12"));
    EXPECT_EQ(slotsIn(editor), slotsOf(names));
    EXPECT_TRUE(showsFirst(editor, 3));
    EXPECT_EQ(editor.Step2Banner.picture().path, QStringLiteral("\\ResourceFiles\\EditRosterArt\\HowManyStudents31.bmp"));
    EXPECT_TRUE(failures.empty());
}

// Clear stores this name with a blank at its end, as the byte comparison in the Clear test shows.
// The box must show it without the blank, and a count of 0 must leave no panel visible.
TEST_F(RosterEditorTest, ANewlyClearedRosterReadsBackItsNameWithoutTheTrailingBlank)
{
    RosterEditor& editor = open(2); // shipped as a roster not in use
    EXPECT_EQ(editor.ClassName.text(), QStringLiteral("NEW - Click To Add Students"));
    EXPECT_EQ(editor.StudentNum.text(), QStringLiteral("0"));
    EXPECT_EQ(shownPanels(editor), 0);
}

// Opens a full roster first so that all 31 slots hold something, then one whose files run out
// early. A load that filled just the slots it found lines for would leave students of roster 1 in
// the rest.
TEST_F(RosterEditorTest, NothingOfThePreviousRosterLeaksIntoShortFiles)
{
    test::WriteRoster(1, {.names = test::ClassOf(rosters::kSlotCount), .className = QStringLiteral("Full"), .count = QStringLiteral("31"), .studentValues = true});
    open(1);
    // Roster 4: five names, and an avatar file of only two lines.
    const QStringList names = {QStringLiteral("Ava"), QStringLiteral("Ben"), QStringLiteral("Cleo"), QStringLiteral("Dev"),
                               QStringLiteral("Eli")};
    test::WriteRoster(4, {.names = names, .className = QStringLiteral("Short"), .count = QStringLiteral("5"), .studentValues = true});
    // These two writes must follow WriteRoster, which would otherwise replace the shortened files.
    // The names file now ends after line five and the avatars file after line two.
    SaveListFile(file(stem::Names, 4), names);
    SaveListFile(file(stem::Avatars, 4), {StudentValues(QStringLiteral("Ava")).avatar, StudentValues(QStringLiteral("Ben")).avatar});

    RosterEditor& editor = open(4);

    std::vector<Slot> expected = slotsOf(names);
    // Slots 2 to 4 have a name but no line in the avatars file, so they must fall back to the
    // blank avatar rather than keep what roster 1 showed there. The other values still come from
    // their own files.
    for (int i = 2; i < 5; ++i)
        expected[static_cast<std::size_t>(i)].avatar = kBlankAvatar;
    EXPECT_EQ(slotsIn(editor), expected);
    EXPECT_TRUE(showsFirst(editor, 5));
}

// The files hold one value per line, so a comma is ordinary text. Were a line split at commas,
// "Smith, John" would fill slots 1 and 2 and push Cleo to slot 3.
TEST_F(RosterEditorTest, AStoredNameWithACommaKeepsItsSlot)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Smith, John"), QStringLiteral("Cleo")}, .className = QStringLiteral("Smith, Jones & Co"), .count = QStringLiteral("3"), .studentValues = true});
    RosterEditor& editor = open(1);
    EXPECT_EQ(editor.StudentNameTXT[1].text(), QStringLiteral("Smith, John"));
    EXPECT_EQ(editor.StudentNameTXT[2].text(), QStringLiteral("Cleo"));
    EXPECT_EQ(editor.ClassName.text(), QStringLiteral("Smith, Jones & Co"));
}

// The failure must name the file and the task in hand, and the load must go on past it. The class
// name, the count and the avatar of slot 1 still arrive although the names file, which is gone,
// could not supply "Bo".
TEST_F(RosterEditorTest, AMissingFileIsReportedAndTheRestStillLoads)
{
    test::WriteRoster(5, {.names = {QStringLiteral("Ann"), QStringLiteral("Bo")}, .className = QStringLiteral("Room 5"), .count = QStringLiteral("2"), .studentValues = true});
    removeFile(file(stem::Names, 5));
    forms::Dispatch(forms::EventSource{}, [] { RosterChooser::Roster_Click(5); });
    // Asserted rather than expected, because the next two lines index into the list and would read
    // past its end if nothing had been reported.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), file(stem::Names, 5));
    EXPECT_EQ(failures[0].doing, QStringLiteral("read the roster for the roster editor"));
    RosterEditor* editor = forms::find<RosterEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->visible());
    EXPECT_EQ(editor->ClassName.text(), QStringLiteral("Room 5"));
    EXPECT_EQ(editor->StudentNum.text(), QStringLiteral("2"));
    EXPECT_EQ(slotOf(*editor, 1).avatar, StudentValues(QStringLiteral("Bo")).avatar);
}

TEST_F(RosterEditorTest, ClearWritesAFreshRosterOverMissingFiles)
{
    removeFile(file(stem::ClassName, 2));
    removeFile(file(stem::Avatars, 2));
    RosterEditor& editor = open(2);
    // Opening a roster with missing files is itself reported. Dropping those entries leaves just
    // what Clear causes, which must be nothing.
    failures.clear();
    editor.ClearRosterButton.onClick();
    EXPECT_TRUE(failures.empty());
    // Takes the expected content from the same table of stems and lines for every file, so the two
    // removed files must have been created again with their full default lines.
    for (const rosters::ClearedFile& cleared : rosters::ClearedRosterFiles())
        EXPECT_EQ(lines(cleared.stem, 2), cleared.lines) << cleared.stem.toStdString();
}

// ---- Texts the files cannot hold

TEST_F(RosterEditorTest, NamesBeyondTheCodePageAreSavedWhole)
{
    test::WriteRoster(4, {.names = {QStringLiteral("Zoe"), QStringLiteral("Al")}, .className = QStringLiteral("Room 4"), .count = QStringLiteral("2"), .studentValues = true});
    RosterEditor& editor = open(4);
    // The letter U+0141 is not in the single-byte Western code page, in which the Save test finds
    // "é" as the one byte E9, and the emoji takes two UTF-16 units. Both must still come back from
    // the files unchanged, in the class name as well as in the student names.
    editor.ClassName.setText(QStringLiteral("Klasa \u0141"));
    editor.StudentNameTXT[0].setText(QStringLiteral("Ana \U0001F600"));
    editor.StudentNameTXT[1].setText(QStringLiteral("\u0141ukasz"));
    editor.SaveRosterButton.onClick();
    settle();

    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(lines(stem::Names, 4).mid(0, 2), (QStringList{QStringLiteral("Ana \U0001F600"), QStringLiteral("\u0141ukasz")}));
    EXPECT_EQ(lines(stem::ClassName, 4), QStringList{QStringLiteral("Klasa \u0141")});
}

TEST_F(RosterEditorTest, ANameTheFilesCannotHoldIsNamedAndNothingIsSaved)
{
    struct Case {
        const char* what;
        QString className;
        QString name;
        // The readable part of the refused text. The message must contain it, so that the teacher
        // can tell which box to correct.
        QString told;
    };
    // Half of an emoji, as a broken paste leaves it.
    const QString half(QChar(0xD83D));
    // Each case spoils one box and leaves the other storable, so both the student names and the
    // class name are shown to be checked. 0xD83D is the first half of a surrogate pair; without
    // its second half it stands for no character and has no encoding.
    const Case cases[] = {
        {"name", QStringLiteral("Room 4"), QStringLiteral("Ana ") + half, QStringLiteral("Ana ")},
        {"class name", QStringLiteral("Klasa ") + half, QStringLiteral("Ann"), QStringLiteral("Klasa ")},
    };
    for (const Case& c : cases) {
        // Written again for each case because the previous turn ended with a Save that went
        // through and changed the files.
        test::WriteRoster(4, {.names = {QStringLiteral("Zoe"), QStringLiteral("Al")}, .className = QStringLiteral("Room 4"), .count = QStringLiteral("2"), .studentValues = true});
        QByteArray before;
        // Snapshots every file that Clear would write, category files included, and not just those
        // that hold the two spoiled texts. A save that stopped halfway would show up as a
        // difference in any of them.
        for (const rosters::ClearedFile& f : rosters::ClearedRosterFiles())
            before += bytesOf(file(f.stem, 4));
        // This file's name carries no roster number, so the loop over the roster's own files does
        // not reach it. A refused save must leave it alone too.
        const QByteArray countBefore = bytesOf(rosters::kRosterNumberFile);
        RosterEditor& editor = open(4);
        // A message left from opening the roster or from the previous case would spoil the count
        // of exactly one below.
        messages.clear();
        editor.ClassName.setText(c.className);
        editor.StudentNameTXT[1].setText(c.name);
        editor.SaveRosterButton.onClick();
        settle();

        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(messages[0].text.contains(c.told)) << c.what << ": " << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("nothing was saved"))) << c.what;
        QByteArray after;
        for (const rosters::ClearedFile& f : rosters::ClearedRosterFiles())
            after += bytesOf(file(f.stem, 4));
        EXPECT_EQ(after, before) << c.what;
        EXPECT_EQ(bytesOf(rosters::kRosterNumberFile), countBefore) << c.what;
        // The editor stays open so the name can be changed; then Save goes through.
        ASSERT_NE(forms::find<RosterEditor>(), nullptr) << c.what;
        // Both boxes get storable text, whichever of them the case had spoiled. The second Save
        // then proves that a refusal leaves the editor usable and blocks nothing afterwards.
        editor.ClassName.setText(QStringLiteral("Room 4"));
        editor.StudentNameTXT[1].setText(QStringLiteral("Lukasz \u00e9"));
        editor.SaveRosterButton.onClick();
        settle();
        EXPECT_EQ(lines(stem::Names, 4).value(1), QStringLiteral("Lukasz \u00e9")) << c.what;
    }
}

// ---- Saves as one unit

TEST_F(RosterEditorTest, SaveClearAndEraseEverythingWriteTheRosterAndTheCountAsOneUnit)
{
    struct Case {
        const char* what;
        // Runs the action under test. It is given the open editor, though the erase case ignores
        // it and acts on the chooser instead.
        std::function<void(RosterEditor&)> act;
    };
    const Case cases[] = {
        {"save", [](RosterEditor& e) { e.SaveRosterButton.onClick(); }},
        {"clear", [](RosterEditor& e) { e.ClearRosterButton.onClick(); }},
        {"erase everything", [](RosterEditor&) { forms::the<RosterChooser>().ERASEEVERYTHINGV3(); }},
    };
    for (const Case& c : cases) {
        test::WriteRoster(3, {.names = {QStringLiteral("Ann"), QStringLiteral("Bo")}, .className = QStringLiteral("Room 3"), .count = QStringLiteral("2"), .studentValues = true});
        RosterEditor& editor = open(3);
        editor.ClassName.setText(QStringLiteral("Room 3b"));
        std::vector<QString> written;
        // Records the relative path of each file at the step where it is replaced and ignores the
        // other steps. The list shows what one action wrote, without reading any file.
        SetSaveStepHook([&written](SaveStep step, const QString& relative) {
            if (step == SaveStep::FileReplaced)
                written.push_back(relative);
        });
        c.act(editor);
        // The hook holds a reference to this turn's list, which ends with the turn. Leaving it set
        // would make the next save write into a vector that no longer exists.
        SetSaveStepHook({});
        // The roster's own files and the shared number file must both be among the replaced ones.
        // The order is not checked, only that one action reached both.
        EXPECT_TRUE(std::find(written.begin(), written.end(), rosters::kRosterNumberFile) != written.end()) << c.what;
        EXPECT_TRUE(std::find(written.begin(), written.end(), file(stem::ClassName, 3)) != written.end()) << c.what;
        settle();
        // Clear leaves the editor open, so the forms are dropped here and the next case starts
        // with a new editor, not with one that carries state from this case.
        forms::Registry::instance().reset();
    }
}

// ---- The student count

struct CountCase {
    const char* typed;
    // The text expected in the box afterwards. An empty string means that the entry was refused,
    // or that nothing was typed.
    const char* kept;
    // How many panels must then be visible, counted from the first. A refused entry hides them
    // all.
    int shown;
};

// One or two digits with a value from 0 to 31 stay as typed, so "05" keeps its zero and shows five
// panels. Everything else empties the box: "32" is too large, "100" too long, and a sign, blank,
// point or letter is not a digit.
TEST_F(RosterEditorTest, TheCountRuleKeepsOneOrTwoDigitsUpTo31)
{
    const CountCase cases[] = {
        {"31", "31", 31}, {"32", "", 0},  {"0", "0", 0},   {"05", "05", 5}, {"12", "12", 12}, {"1", "1", 1},
        {"5a", "", 0},    {"-1", "", 0},  {" 7", "", 0},   {"3.5", "", 0},  {"100", "", 0},   {"", "", 0},
    };
    RosterEditor& editor = open(1);
    for (const CountCase& c : cases) {
        // Starts each case from four visible panels. Without it a refused entry that follows
        // another refused one would find the box already empty and pass even if nothing had
        // reacted.
        editor.StudentNum.setText(QStringLiteral("4"));
        editor.StudentNum.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(editor.StudentNum.text(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_TRUE(showsFirst(editor, c.shown)) << c.typed;
    }
}

// The count governs which rows are visible and not what they hold. Going from 10 to 4 and back to
// 10 must bring the tenth student, at index 9, back with the name intact, so a mistyped count
// costs nothing.
TEST_F(RosterEditorTest, LoweringTheCountHidesNamesWithoutErasingThem)
{
    test::WriteRoster(1, {.names = test::ClassOf(10), .className = QStringLiteral("Room"), .count = QStringLiteral("10"), .studentValues = true});
    RosterEditor& editor = open(1);
    editor.StudentNum.setText(QStringLiteral("4"));
    EXPECT_TRUE(showsFirst(editor, 4));
    editor.StudentNum.setText(QStringLiteral("10"));
    EXPECT_TRUE(showsFirst(editor, 10));
    EXPECT_EQ(editor.StudentNameTXT[9].text(), QStringLiteral("Student 10"));
}

// An empty box counts as 0, so the first click gives 1. "05" is read as 5 and becomes "6" without
// the leading zero, and at 31 the button leaves the count where it is, since there is no further
// slot.
TEST_F(RosterEditorTest, AddOneStudentCountsUpTo31)
{
    const CountCase cases[] = {{"", "1", 1}, {"0", "1", 1}, {"05", "6", 6}, {"12", "13", 13}, {"30", "31", 31}, {"31", "31", 31}};
    RosterEditor& editor = open(1);
    for (const CountCase& c : cases) {
        editor.StudentNum.setText(QString::fromLatin1(c.typed));
        Click(editor.Add1StudentButton);
        EXPECT_EQ(editor.StudentNum.text(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_TRUE(showsFirst(editor, c.shown)) << c.typed;
    }
}

// A typed "/" becomes "-" where it is typed, the caret staying after it; a pasted one, and one
// the stored name holds, stay as they are and are saved so.
TEST_F(RosterEditorTest, ATypedSlashInTheClassNameBecomesAHyphenAndNothingElseChanges)
{
    test::WriteRoster(1, {.names = test::ClassOf(3), .className = QStringLiteral("Grade 2/3")});
    RosterEditor& editor = open(1);
    EXPECT_EQ(editor.ClassName.text(), QStringLiteral("Grade 2/3"));
    // Set from code, as is the stored "Grade 2/3" above, so no key is involved. The typing that
    // follows starts from a name without a slash.
    editor.ClassName.setText(QStringLiteral("Room 12"));
    editor.Show();
    auto* box = qobject_cast<QLineEdit*>(editor.ClassName.widget());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    // The caret starts at the left end, so the four keys land before "Room 12". If replacing the
    // slash moved the caret to the end, the following "B" would appear after the 12 instead of
    // after the hyphen.
    QTest::keyClicks(box, QStringLiteral("A/B "));
    EXPECT_EQ(editor.ClassName.text(), QStringLiteral("A-B Room 12"));
    // Four characters were typed and the slash was exchanged one for one, so the caret stands at
    // 4. The paste below depends on this position.
    EXPECT_EQ(box->cursorPosition(), 4);
    QApplication::clipboard()->setText(QStringLiteral("1/2 "));
    // A paste arrives as one insertion and not as a slash key, so "1/2 " goes in unchanged at
    // position 4, between "A-B " and "Room 12".
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.ClassName.text(), QStringLiteral("A-B 1/2 Room 12"));
    Click(editor.SaveRosterButton);
    EXPECT_EQ(lines(stem::ClassName, 1), QStringList({QStringLiteral("A-B 1/2 Room 12")}));
}

TEST_F(RosterEditorTest, EraseNameEmptiesTheClassName)
{
    RosterEditor& editor = open(1);
    editor.ClassName.setText(QStringLiteral("Grade 2"));
    Click(editor.EraseRosterNameButton);
    EXPECT_EQ(editor.ClassName.text(), QString());
}

// ---- What the keys reach

// Clicked as a person clicks: the press and release reach the box's widget through its window.
void ClickInto(forms::TextBox& box, QPoint at)
{
    // Sent to the native window with the point translated into its coordinates, so that Qt itself
    // finds the widget under the pointer and moves the focus. A click sent straight to the box
    // would skip that search.
    QTest::mouseClick(box.widget()->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      box.widget()->mapTo(box.widget()->window(), at));
}

// Typed through the window, as the keyboard types: the keys go wherever the keyboard is.
void TypeInto(forms::Form& window, const QString& keys)
{
    // Each key goes through Latin-1, so only such characters can be typed this way. A "\b" in the
    // text arrives as the Backspace key.
    for (const QChar key : keys)
        QTest::keyClick(window.widget()->windowHandle(), key.toLatin1());
}

// After a delete the keyboard is in no box: the keys typed next change neither the class name
// nor the student who took the deleted row's place.
TEST_F(RosterEditorTest, KeysTypedAfterADeleteChangeNothing)
{
    const struct {
        const char* what;
        // The row, counted from 0, that is first clicked into and then deleted.
        int clicked;
        QStringList namesAfter;
    } cases[] = {
        {"a student in the middle", 1, {QStringLiteral("Ava"), QStringLiteral("Cleo")}},
        {"the last student, whose box goes", 2, {QStringLiteral("Ava"), QStringLiteral("Ben")}},
    };
    // The loop variable has the same name as the namespace test. The calls to test::WriteRoster
    // still work, because a name in front of :: is looked up only among namespaces and types.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben"), QStringLiteral("Cleo")},
                              .className = QStringLiteral("Room 12"), .count = QStringLiteral("3")});
        RosterEditor& editor = open(1);
        // Keyboard focus belongs to the active window. Until this one is active, focusWidget()
        // need not report the box that was clicked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.widget()));
        forms::TextBox& box = editor.StudentNameTXT[static_cast<std::size_t>(test.clicked)];
        ClickInto(box, box.widget()->rect().center());
        // Makes sure the box really had the keyboard before the delete. Otherwise the test could
        // pass without there having been any focus to give up.
        ASSERT_EQ(QApplication::focusWidget(), box.widget());

        Click(editor.DeleteStudent[static_cast<std::size_t>(test.clicked)]);
        // When Qt hides a widget that has the focus it passes the focus on, possibly to another
        // text box. In the first case Cleo has moved into the clicked row, so a keyboard left
        // there would put the "x" into her name.
        TypeInto(editor, QStringLiteral("x"));

        // The cast gives null both when nothing has the focus and when something other than a line
        // edit has it. Either will do, as long as no text box takes the key.
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        EXPECT_EQ(editor.ClassName.text(), QStringLiteral("Room 12"));
        // Covers the vacated row as well: value(2) is past the end of both expected lists and
        // gives an empty string, so row 2 must be empty.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(editor.StudentNameTXT[static_cast<std::size_t>(i)].text(), test.namesAfter.value(i)) << i;
        Click(editor.SaveRosterButton);
        EXPECT_EQ(lines(stem::ClassName, 1), QStringList({QStringLiteral("Room 12")}));
        // Lets the saved editor close before the next case opens the roster again.
        settle();
    }
}

// The name a roster not in use holds is replaced by the first typing, wherever it was clicked,
// and is saved as it stands when nothing is typed; any other class name takes the typing where
// the caret is.
TEST_F(RosterEditorTest, TheFirstTypingReplacesTheNameOfARosterNotInUse)
{
    const struct {
        const char* what;
        // The class name written before opening. An empty one leaves roster 2 as the test found
        // it, which works just for the first case: the later ones save other names to the same
        // roster.
        QString stored;
        bool cleared; // Clear pressed after opening
        QString keys;
        // What the box must hold after the keys, and what Save must then write. For Backspace it
        // is empty: a single key removes the whole name, not one letter of it.
        QString typed;
    } cases[] = {
        {"a fresh roster", QString(), false, QStringLiteral("Room 12"), QStringLiteral("Room 12")},
        {"in other letters", QStringLiteral("new - click to add students"), false, QStringLiteral("A"), QStringLiteral("A")},
        {"after Clear", QStringLiteral("Room 9"), true, QStringLiteral("B"), QStringLiteral("B")},
        {"Backspace", rosters::kNewRosterName, false, QStringLiteral("\b"), QString()},
        {"only clicked into", rosters::kNewRosterName, false, QString(), QStringLiteral("NEW - Click To Add Students")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        if (!test.stored.isEmpty())
            test::WriteRoster(2, {.className = test.stored});
        RosterEditor& editor = open(2);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.widget()));
        if (test.cleared)
            Click(editor.ClearRosterButton);
        // A click in the middle would normally leave the caret inside the text. The first key must
        // replace the whole name all the same, so the cases expect "Room 12" alone and not the two
        // texts mixed.
        ClickInto(editor.ClassName, editor.ClassName.widget()->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), editor.ClassName.widget());
        TypeInto(editor, test.keys);
        EXPECT_EQ(editor.ClassName.text(), test.typed);
        Click(editor.SaveRosterButton);
        EXPECT_EQ(lines(stem::ClassName, 2), QStringList({test.typed}));
        settle();
    }

    // A class name in use, "Students" in it or not, takes the typing where the caret is.
    test::WriteRoster(2, {.className = QStringLiteral("Grade 2 Students")});
    RosterEditor& editor = open(2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.widget()));
    ClickInto(editor.ClassName, editor.ClassName.widget()->rect().center());
    // If the name were still treated as replaceable, the "A" would wipe it out. It has to land in
    // front and leave "A Grade 2 Students".
    QTest::keyClick(editor.widget()->windowHandle(), Qt::Key_Home);
    TypeInto(editor, QStringLiteral("A "));
    EXPECT_EQ(editor.ClassName.text(), QStringLiteral("A Grade 2 Students"));
}

// ---- Save

TEST_F(RosterEditorTest, SaveWritesTheSevenFilesExactlyAndTheyReadBackTheSame)
{
    // Two of the category files, taken to show that Save leaves them as they are. Clear does
    // rewrite them, so the two actions must not share one list of files blindly.
    const QByteArray categoriesBefore = bytesOf(file(stem::GiveCategories, 2)) + bytesOf(file(stem::TakeValues, 2));
    RosterEditor& editor = open(2);
    editor.ClassName.setText(QStringLiteral("Mme Lefèvre"));
    editor.StudentNum.setText(QStringLiteral("3"));
    editor.StudentNameTXT[0].setText(QStringLiteral("Zoé"));
    editor.StudentNameTXT[1].setText(QStringLiteral("Smith, John"));
    // The blanks around the name are dropped on saving, so the file and the reopened editor hold
    // "Ava". Slot 3 stays empty and slot 4 lies beyond the count of 3, yet both must keep their
    // own line in the names file.
    editor.StudentNameTXT[2].setText(QStringLiteral("  Ava  "));
    editor.StudentNameTXT[4].setText(QStringLiteral("Beyond the count"));
    // Values other windows store while the editor is open (a point, a birthday) are saved as
    // the files hold them.
    rosters::SaveRosterSlot(stem::BankAccount, QStringLiteral("2"), 2, QStringLiteral("17"));
    // The slot number is counted from 1 here: slot 1 is the first line of the birthdays file, and
    // the 2 in the call above is index 1 of the points. The editor was loaded before these writes,
    // so writing back what it loaded would undo them.
    rosters::SaveRosterSlot(stem::Birthdays, QStringLiteral("2"), 1, QStringLiteral("315"));

    Click(editor.SaveRosterButton);
    settle();

    EXPECT_EQ(forms::find<RosterEditor>(), nullptr);
    // "é" is stored as the single byte E9. Ava's blanks are gone, the empty fourth slot is a bare
    // line end, and the name beyond the count follows on line five.
    QByteArray names = "Zo\xe9\r\nSmith, John\r\nAva\r\n\r\nBeyond the count\r\n";
    // Adds slots 5 to 30, 26 empty lines, which makes 31 in all. The file keeps its full length
    // however few students there are.
    for (int i = 5; i < rosters::kSlotCount; ++i)
        names += "\r\n";
    EXPECT_EQ(bytesOf(file(stem::Names, 2)), names);
    EXPECT_EQ(bytesOf(file(stem::StudentNumber, 2)), QByteArray("3\r\n"));
    EXPECT_EQ(bytesOf(file(stem::ClassName, 2)), QByteArray("Mme Lef\xe8vre\r\n"));
    const QStringList points = lines(stem::BankAccount, 2);
    ASSERT_EQ(points.size(), rosters::kSlotCount);
    EXPECT_EQ(points[1], QStringLiteral("17"));
    // With 17 on one line, the other 30 must still read 0, so the stored point neither spread nor
    // shifted.
    EXPECT_EQ(points.count(QStringLiteral("0")), rosters::kSlotCount - 1);
    EXPECT_EQ(lines(stem::Birthdays, 2).value(0), QStringLiteral("315"));
    EXPECT_EQ(lines(stem::Avatars, 2), QStringList(QVector<QString>(rosters::kSlotCount, kBlankAvatar)));
    EXPECT_EQ(lines(stem::NameBacks, 2).size(), rosters::kSlotCount);
    EXPECT_EQ(bytesOf(file(stem::GiveCategories, 2)) + bytesOf(file(stem::TakeValues, 2)), categoriesBefore);

    // Closes the circle with a new editor that has just the files to go by. The trimming, the
    // comma, the accent and the name beyond the count must all survive the trip.
    RosterEditor& reopened = open(2);
    EXPECT_EQ(reopened.StudentNameTXT[0].text(), QStringLiteral("Zoé"));
    EXPECT_EQ(reopened.StudentNameTXT[1].text(), QStringLiteral("Smith, John"));
    EXPECT_EQ(reopened.StudentNameTXT[2].text(), QStringLiteral("Ava"));
    EXPECT_EQ(reopened.StudentNameTXT[4].text(), QStringLiteral("Beyond the count"));
    EXPECT_EQ(reopened.ClassName.text(), QStringLiteral("Mme Lefèvre"));
    EXPECT_EQ(reopened.StudentNum.text(), QStringLiteral("3"));
    EXPECT_EQ(reopened.PointCountLBL[1].text(), QStringLiteral("17"));
}

// The count rule has already emptied the box for "abc", "32" and "-1", so all four entries reach
// Save as an empty count. Taking that as 0 would store a class without students, hence the refusal
// with a message and untouched files.
TEST_F(RosterEditorTest, SaveRefusesAnEmptyCountAndSaysWhy)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben")}, .className = QStringLiteral("Room"), .count = QStringLiteral("2"), .studentValues = true});
    QByteArray before;
    for (const rosters::ClearedFile& f : rosters::ClearedRosterFiles())
        before += bytesOf(file(f.stem, 1));
    RosterEditor& editor = open(1);
    for (const char* typed : {"abc", "32", "-1", ""}) {
        // Each turn must produce its own single message, so the one from the turn before is
        // dropped first.
        messages.clear();
        editor.StudentNum.setText(QString::fromLatin1(typed));
        Click(editor.SaveRosterButton);
        settle();

        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("from 0 to 31"))) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("nothing was saved"))) << typed;
        QByteArray after;
        for (const rosters::ClearedFile& f : rosters::ClearedRosterFiles())
            after += bytesOf(file(f.stem, 1));
        EXPECT_EQ(after, before) << typed;
        // Compares addresses, so it must be the very same editor and not a newly opened one. It is
        // an assertion because the next turn uses the reference again, which would be invalid if
        // the form had gone.
        ASSERT_EQ(forms::find<RosterEditor>(), &editor) << typed;
    }
    // A count typed with a leading zero is stored as every tool reads it.
    editor.StudentNum.setText(QStringLiteral("05"));
    Click(editor.SaveRosterButton);
    EXPECT_EQ(bytesOf(file(stem::StudentNumber, 1)), QByteArray("5\r\n"));
}

// The file keeps its single line: an erased name is stored as a bare CR LF, two bytes, not as a
// file of no length.
TEST_F(RosterEditorTest, SaveWritesAnErasedClassNameAsAnEmptyLine)
{
    RosterEditor& editor = open(1);
    Click(editor.EraseRosterNameButton);
    Click(editor.SaveRosterButton);
    EXPECT_EQ(bytesOf(file(stem::ClassName, 1)), QByteArray("\r\n"));
}

// Changes one box of each kind that Save would write, then leaves by the other button. All seven
// files must hold their old bytes, and the dock bar and the chooser must both show roster 1 as the
// number.
TEST_F(RosterEditorTest, GoBackWritesNoRosterFile)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben")}, .className = QStringLiteral("Room"), .count = QStringLiteral("2"), .studentValues = true});
    const QByteArray before = perStudentFiles(1) + bytesOf(file(stem::ClassName, 1)) + bytesOf(file(stem::StudentNumber, 1));
    RosterEditor& editor = open(1);
    editor.StudentNameTXT[0].setText(QStringLiteral("Changed"));
    editor.ClassName.setText(QStringLiteral("Changed"));
    editor.StudentNum.setText(QStringLiteral("9"));
    Click(editor.GoBackButton);
    settle();
    EXPECT_EQ(forms::find<RosterEditor>(), nullptr);
    EXPECT_EQ(perStudentFiles(1) + bytesOf(file(stem::ClassName, 1)) + bytesOf(file(stem::StudentNumber, 1)), before);
    EXPECT_EQ(forms::the<DockBar>().RosNumTXT.text(), QStringLiteral("1"));
    EXPECT_EQ(forms::the<RosterChooser>().RosNumTXT.text(), QStringLiteral("1"));
}

// ---- Clear

TEST_F(RosterEditorTest, ClearWritesEveryFileOfARosterNotInUse)
{
    test::WriteRoster(4, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben"), QStringLiteral("Cleo")}, .className = QStringLiteral("Room 4"), .count = QStringLiteral("3"), .studentValues = true});
    // Gives the roster categories of its own, so that the defaults found afterwards can only have
    // come from Clear.
    SaveListFile(file(stem::GiveCategories, 4), {QStringLiteral("Mine")});
    SaveListFile(file(stem::TakeValues, 4), {QStringLiteral("5")});
    RosterEditor& editor = open(4);

    Click(editor.ClearRosterButton);

    // Builds the bytes of a file that repeats one line. With an empty line and a count of 31 it
    // gives 31 bare line ends, the shape of a names file without students.
    const auto times = [](const QByteArray& line, int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += line + "\r\n";
        return bytes;
    };
    const QByteArray bank = "\\ResourceFiles\\BankArtwork\\";
    EXPECT_EQ(bytesOf(file(stem::Names, 4)), times("", 31));
    EXPECT_EQ(bytesOf(file(stem::StudentNumber, 4)), QByteArray("0\r\n"));
    // The file holds a blank after the last word, while the box checked further down shows the
    // name without it. A change to either side must keep the two in step.
    EXPECT_EQ(bytesOf(file(stem::ClassName, 4)), QByteArray("NEW - Click To Add Students \r\n"));
    EXPECT_EQ(bytesOf(file(stem::BankAccount, 4)), times("0", 31));
    EXPECT_EQ(bytesOf(file(stem::Avatars, 4)), times("\\ResourceFiles\\Avatars\\BLANKAVATARSm.bmp", 31));
    // The banners run in blocks by slot: 0 to 5, 6 to 11, 12 to 17, 18 to 23, and the last block
    // of seven from 24 to 30. Together 6 + 6 + 6 + 6 + 7 fill the 31 slots.
    EXPECT_EQ(bytesOf(file(stem::NameBacks, 4)), times(bank + "NameBackBlue3.bmp", 6) + times(bank + "NameBackGreen.bmp", 6) +
                                                    times(bank + "NameBackPurple.bmp", 6) + times(bank + "NameBackGrey.bmp", 6) +
                                                    times(bank + "NameBackRed.bmp", 7));
    EXPECT_EQ(bytesOf(file(stem::Birthdays, 4)), times("None", 31));
    EXPECT_EQ(bytesOf(file(stem::GiveCategories, 4)),
              QByteArray("Participation\r\nListening\r\nBeing Respectful\r\nFollowing Directions\r\nWorking Quietly\r\n"
                         "Ready To Start\r\nIs On Task\r\nTeamwork\r\n"));
    // Eight values for the eight categories above, and the count file just below says 8. The three
    // files describe one list and have to agree, and the same holds for the take files.
    EXPECT_EQ(bytesOf(file(stem::GiveValues, 4)), times("1", 8));
    EXPECT_EQ(bytesOf(file(stem::GiveCount, 4)), QByteArray("8\r\n"));
    EXPECT_EQ(bytesOf(file(stem::TakeCategories, 4)),
              QByteArray("Being Disruptive\r\nTalking\r\nOff Task\r\nNot waiting for their turn.\r\nBeing Disrespectful\r\n"
                         "Not Listening\r\nNot raising their hand\r\nArguing\r\n"));
    EXPECT_EQ(bytesOf(file(stem::TakeValues, 4)), times("-1", 8));
    EXPECT_EQ(bytesOf(file(stem::TakeCount, 4)), QByteArray("8\r\n"));

    // The editor stays open on the cleared roster.
    ASSERT_EQ(forms::find<RosterEditor>(), &editor);
    EXPECT_EQ(editor.StudentNum.text(), QStringLiteral("0"));
    EXPECT_EQ(editor.ClassName.text(), rosters::kNewRosterName);
    EXPECT_EQ(shownPanels(editor), 0);
    // Beyond the names, each slot must show the default values for its position, so nothing of the
    // cleared class can return with a later Save.
    EXPECT_EQ(slotsIn(editor), slotsOf({}));
}

// Clear leaves the count at 0, and one click on the add button makes it 1. The typed name must
// then be saved beside the default points, avatar, birthday and banner, with nothing of Ava's
// coming back.
TEST_F(RosterEditorTest, ClearThenSaveWritesTheTypedNamesBesideTheDefaults)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben")}, .className = QStringLiteral("Room"), .count = QStringLiteral("2"), .studentValues = true});
    RosterEditor& editor = open(1);
    Click(editor.ClearRosterButton);
    editor.ClassName.setText(QStringLiteral("New class"));
    Click(editor.Add1StudentButton);
    editor.StudentNameTXT[0].setText(QStringLiteral("Zed"));
    Click(editor.SaveRosterButton);

    EXPECT_EQ(lines(stem::Names, 1).value(0), QStringLiteral("Zed"));
    EXPECT_EQ(lines(stem::BankAccount, 1).value(0), QStringLiteral("0"));
    EXPECT_EQ(lines(stem::Avatars, 1).value(0), kBlankAvatar);
    EXPECT_EQ(lines(stem::Birthdays, 1).value(0), QStringLiteral("None"));
    EXPECT_EQ(lines(stem::NameBacks, 1).value(1), rosters::DefaultNameBack(1));
}

// ---- Delete

struct DeleteCase {
    const char* what;
    QStringList names;
    // The stored count, which need not match the number of names: it may include empty boxes or
    // leave named students hidden beyond it.
    QString count;
    // The row whose delete button is pressed, counted from 0.
    int clicked;
    // The names expected from slot 0 on. An empty string marks a gap, and the slots past the end
    // of the list must have no name.
    QStringList namesAfter;
    QString countAfter;
};

// With five students, a click on row 1 gives Ava, Cleo, Dev, Eli and a count of 4. Gaps move up
// like students and are not closed. The row decides, not the name: deleting the second Ava at row
// 2 leaves Ava, Ben and not Ben, Ava.
TEST_F(RosterEditorTest, DeleteRemovesTheClickedSlotAndMovesTheLaterStudentsUpWithTheirValues)
{
    const QString a = QStringLiteral("Ava"), b = QStringLiteral("Ben"), c = QStringLiteral("Cleo"), d = QStringLiteral("Dev"),
                  e = QStringLiteral("Eli");
    QStringList full = test::ClassOf(rosters::kSlotCount);
    const DeleteCase cases[] = {
        {"in the middle", {a, b, c, d, e}, "5", 1, {a, c, d, e}, "4"},
        {"at the end", {a, b, c, d, e}, "5", 4, {a, b, c, d}, "4"},
        {"the first of a full class", full, "31", 0, full.mid(1), "30"},
        {"after a gap", {a, b, QString(), d, e}, "5", 3, {a, b, QString(), e}, "4"},
        {"before a gap", {a, b, QString(), d, e}, "5", 1, {a, QString(), d, e}, "4"},
        {"an empty box", {a, b, c}, "5", 4, {a, b, c}, "4"},
        {"a namesake", {a, b, a}, "3", 2, {a, b}, "2"},
        {"names beyond the count", {a, b, c, d, e}, "3", 1, {a, c, d, e}, "2"},
        {"the only student", {a}, "1", 0, {}, "0"},
    };
    for (const DeleteCase& test : cases) {
        test::WriteRoster(1, {.names = test.names, .className = QStringLiteral("Room"), .count = test.count, .studentValues = true});
        // A delete works in the editor alone until Save. The comparison at the end of the turn
        // holds it to that.
        const QByteArray filesBefore = perStudentFiles(1);
        RosterEditor& editor = open(1);

        Click(editor.DeleteStudent[static_cast<std::size_t>(test.clicked)]);

        for (int i = 0; i < rosters::kSlotCount; ++i) {
            const QString name = test.namesAfter.value(i);
            // For an empty slot just the name is compared, because the banner there may have moved
            // up from the slot below and then differs from the default for this position.
            if (name.isEmpty())
                EXPECT_EQ(slotOf(editor, i).name, QString()) << test.what << " slot " << i;
            else
                EXPECT_EQ(slotOf(editor, i), StudentValues(name)) << test.what << " slot " << i;
        }
        // A click on an empty box shifts nothing: every slot stays as loaded and only the count
        // drops, from 5 to 4 in that case. Any other delete moves the rest up and leaves the last
        // slot with its own defaults.
        if (test.names.value(test.clicked).isEmpty())
            EXPECT_EQ(slotsIn(editor), slotsOf(test.names)) << test.what;
        else
            EXPECT_EQ(slotOf(editor, rosters::kSlotCount - 1), test::EmptySlotValues(rosters::kSlotCount - 1)) << test.what;
        EXPECT_EQ(editor.StudentNum.text(), test.countAfter) << test.what;
        EXPECT_TRUE(showsFirst(editor, static_cast<int>(TextToNumber(test.countAfter)))) << test.what;
        EXPECT_EQ(perStudentFiles(1), filesBefore) << test.what;
    }
}

// Each slot after the deleted one takes the banner of the slot below it, so every colour block
// begins one row earlier. Slot 5 gets the green of slot 6, 11 the purple of 12, 17 the grey of 18
// and 23 the red of 24. Slot 30 has nothing below it and takes red.
TEST_F(RosterEditorTest, EmptySlotsMoveUpWithTheirBannersAndTheLastTakesRed)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben"), QStringLiteral("Cleo"), QStringLiteral("Dev"), QStringLiteral("Eli")}, .className = QStringLiteral("Room"), .count = QStringLiteral("5"), .studentValues = true});
    RosterEditor& editor = open(1);
    Click(editor.DeleteStudent[1]);
    const QString bank = QStringLiteral("\\ResourceFiles\\BankArtwork\\");
    EXPECT_EQ(editor.StudentNameBackPATHTxt[5].text(), bank + QStringLiteral("NameBackGreen.bmp"));
    EXPECT_EQ(editor.StudentNameBackPATHTxt[11].text(), bank + QStringLiteral("NameBackPurple.bmp"));
    EXPECT_EQ(editor.StudentNameBackPATHTxt[17].text(), bank + QStringLiteral("NameBackGrey.bmp"));
    EXPECT_EQ(editor.StudentNameBackPATHTxt[23].text(), kRed);
    EXPECT_EQ(editor.StudentNameBackPATHTxt[30].text(), kRed);
}

TEST_F(RosterEditorTest, DeleteGivesEmptiedValuesTheirSlotDefaults)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben")}, .className = QStringLiteral("Room"), .count = QStringLiteral("2"), .studentValues = true});
    SaveListFile(file(stem::BankAccount, 1), {QStringLiteral(""), QStringLiteral("4")});
    RosterEditor& editor = open(1);
    // Two more values are emptied in the editor itself, in slots far from the row to be deleted,
    // beside the empty points line in the file.
    editor.PointCountLBL[10].setText(QString());
    editor.StudentNameBackPATHTxt[30].setText(QString());
    // Two students but a count of 6, so row 5 is a visible empty box.
    editor.StudentNum.setText(QStringLiteral("6"));

    Click(editor.DeleteStudent[5]); // an empty box: nothing moves

    // The delete fills in every empty value, even though no student moved: points become 0 and
    // slot 30 gets its red banner. Ben's 4 points are present and must not be reset.
    EXPECT_EQ(editor.PointCountLBL[0].text(), QStringLiteral("0"));
    EXPECT_EQ(editor.PointCountLBL[1].text(), QStringLiteral("4"));
    EXPECT_EQ(editor.PointCountLBL[10].text(), QStringLiteral("0"));
    EXPECT_EQ(editor.StudentNameBackPATHTxt[30].text(), kRed);
}

// The names, points and avatars lie in separate files tied together by line number alone. After
// Ava goes, each file must have moved up by the same one line, or Ben would be saved with another
// student's values.
TEST_F(RosterEditorTest, ADeletionReachesTheFilesOnSave)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben"), QStringLiteral("Cleo")}, .className = QStringLiteral("Room"), .count = QStringLiteral("3"), .studentValues = true});
    RosterEditor& editor = open(1);
    Click(editor.DeleteStudent[0]);
    Click(editor.SaveRosterButton);

    EXPECT_EQ(lines(stem::Names, 1).mid(0, 3), (QStringList{QStringLiteral("Ben"), QStringLiteral("Cleo"), QString()}));
    EXPECT_EQ(lines(stem::BankAccount, 1).value(0), StudentValues(QStringLiteral("Ben")).points);
    EXPECT_EQ(lines(stem::Avatars, 1).value(1), StudentValues(QStringLiteral("Cleo")).avatar);
    EXPECT_EQ(lines(stem::StudentNumber, 1), QStringList{QStringLiteral("2")});
}

// ---- A to Z

TEST_F(RosterEditorTest, SortingAsksFirstAndNoChangesNothing)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Cy"), QStringLiteral("Al"), QStringLiteral("Bo")}, .className = QStringLiteral("Room"), .count = QStringLiteral("3"), .studentValues = true});
    const QByteArray filesBefore = perStudentFiles(1);
    RosterEditor& editor = open(1);
    const std::vector<Slot> slotsBefore = slotsIn(editor);

    editor.OrderAlpha.onClick();
    SortWarning* warning = forms::find<SortWarning>();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->visible());
    EXPECT_EQ(warning->caption(), QStringLiteral("Attention - Roster Reset"));
    // A second press while the question is open must lead to the same window. Two of them could
    // each be answered.
    editor.OrderAlpha.onClick();
    EXPECT_EQ(forms::find<SortWarning>(), warning);
    EXPECT_EQ(slotsIn(editor), slotsBefore);

    // Answering No closes the question and nothing more: the slots in the editor and the files on
    // disk both match what was taken before the first press.
    warning->NoButton.onClick();
    settle();
    EXPECT_EQ(forms::find<SortWarning>(), nullptr);
    EXPECT_EQ(slotsIn(editor), slotsBefore);
    EXPECT_EQ(perStudentFiles(1), filesBefore);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(stops, 0);
}

// Case is ignored: by character code "cy" would come after "Di", but it stands before it. The
// empty boxes go to the end, both students called Al stay, and the count remains 4, so Di at index
// 4 is still hidden.
TEST_F(RosterEditorTest, YesSortsTheNamesAndResetsEveryStudentsValuesInTheFilesAtOnce)
{
    // Box 1 empty, Di hidden beyond the count, two students with one name.
    const QStringList names = {QStringLiteral("cy"), QString(), QStringLiteral("Al"), QStringLiteral("Bo"), QString(),
                               QStringLiteral("Di"), QStringLiteral("Al")};
    test::WriteRoster(1, {.names = names, .className = QStringLiteral("Room"), .count = QStringLiteral("4"), .studentValues = true});
    const QByteArray namesBefore = bytesOf(file(stem::Names, 1));
    RosterEditor& editor = open(1);

    editor.OrderAlpha.onClick();
    forms::find<SortWarning>()->YesButton.onClick();
    settle();

    EXPECT_EQ(forms::find<SortWarning>(), nullptr);
    const QStringList order = {QStringLiteral("Al"), QStringLiteral("Al"), QStringLiteral("Bo"), QStringLiteral("cy"), QStringLiteral("Di")};
    std::vector<Slot> expected;
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        // The sort carries over the names and not what belonged to them. Each slot is expected to
        // hold the defaults for its position with just the sorted name put in.
        Slot slot = test::EmptySlotValues(i);
        slot.name = order.value(i);
        expected.push_back(slot);
    }
    EXPECT_EQ(slotsIn(editor), expected);
    EXPECT_EQ(editor.StudentNum.text(), QStringLiteral("4"));
    EXPECT_TRUE(showsFirst(editor, 4));
    // The four value files hold the defaults at once; the names wait for Save.
    EXPECT_EQ(lines(stem::BankAccount, 1), QStringList(rosters::kSlotCount, QStringLiteral("0")));
    EXPECT_EQ(lines(stem::Birthdays, 1), QStringList(rosters::kSlotCount, QStringLiteral("None")));
    EXPECT_EQ(lines(stem::Avatars, 1), QStringList(rosters::kSlotCount, kBlankAvatar));
    EXPECT_EQ(lines(stem::NameBacks, 1).value(30), kRed);
    // The names file keeps the old order until Save, while the value files are already reset. That
    // does no harm to the pairing, since every student has the same points, birthday and avatar by
    // then.
    EXPECT_EQ(bytesOf(file(stem::Names, 1)), namesBefore);
    EXPECT_TRUE(played.empty());

    Click(editor.SaveRosterButton);
    EXPECT_EQ(lines(stem::Names, 1).mid(0, 6), (QStringList{QStringLiteral("Al"), QStringLiteral("Al"), QStringLiteral("Bo"),
                                                             QStringLiteral("cy"), QStringLiteral("Di"), QString()}));
    EXPECT_EQ(lines(stem::BankAccount, 1), QStringList(rosters::kSlotCount, QStringLiteral("0")));
}

TEST_F(RosterEditorTest, ASortWhoseResetCannotBeWrittenLeavesTheNamesAndValuesTogether)
{
    test::WriteRoster(1, {.names = {QStringLiteral("Bo"), QStringLiteral("Al")}, .className = QStringLiteral("Room"), .count = QStringLiteral("2"), .studentValues = true});
    RosterEditor& editor = open(1);
    const std::vector<Slot> slotsBefore = slotsIn(editor);
    const QByteArray pointsBefore = bytesOf(file(stem::BankAccount, 1));
    // The birthdays file has become a folder: the reset cannot be written.
    removeFile(file(stem::Birthdays, 1));
    // A folder now has the name the birthdays file needs, so no file can be put in its place and
    // this one write has to fail.
    ASSERT_TRUE(QDir().mkpath(pathOf(file(stem::Birthdays, 1))));
    editor.OrderAlpha.onClick();
    SortWarning* warning = forms::find<SortWarning>();
    forms::Dispatch(forms::EventSource{}, [warning] { warning->YesButton.onClick(); });
    EXPECT_EQ(failures.size(), 1u);
    // The names must not be reordered in the editor when the reset has failed. Sorted names beside
    // the old values would give Al the points of Bo.
    EXPECT_EQ(slotsIn(editor), slotsBefore);
    // The points file could have been written, since just the birthdays are blocked. It must be
    // unchanged all the same, because the value files are reset together or not at all.
    EXPECT_EQ(bytesOf(file(stem::BankAccount, 1)), pointsBefore);
}

// The question is a window of its own and outlives the editor it was asked from. A late Yes must
// find that there is nothing left to sort, close its window and leave the values in the files as
// they are.
TEST_F(RosterEditorTest, YesAfterTheEditorClosedDoesNothing)
{
    RosterEditor& editor = open(1);
    editor.OrderAlpha.onClick();
    editor.GoBackButton.onClick();
    settle();
    const QByteArray filesBefore = perStudentFiles(1);
    forms::find<SortWarning>()->YesButton.onClick();
    settle();
    EXPECT_EQ(forms::find<SortWarning>(), nullptr);
    EXPECT_EQ(perStudentFiles(1), filesBefore);
}

// ---- One roster, one truth

TEST_F(RosterEditorTest, TheAttendanceScreenSavesBeforeTheEditorLoadsAndSetsUpAfreshAfterASave)
{
    test::WriteRoster(2, {.names = {QStringLiteral("Ava"), QStringLiteral("Ben")}, .className = QStringLiteral("Room 2"), .count = QStringLiteral("2"), .studentValues = true});
    // All avatars start blank, so the one chosen on the attendance screen cannot be mistaken for a
    // value that was already in the file.
    SaveListFile(file(stem::Avatars, 2), QStringList(QVector<QString>(rosters::kSlotCount, kBlankAvatar)));
    OpenAttendanceOnRoster(QStringLiteral("2"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    const QString chosen = QStringLiteral("\\ResourceFiles\\Avatars\\BearAvatar.bmp");
    screen.theClass().StudentAvatarPathTXT[1] = chosen; // as the avatar chooser leaves it

    RosterEditor& editor = open(2);
    // The choice existed only in the attendance screen's memory, so the editor can show it only if
    // the screen saved before the editor read the file. In the other order the editor would load
    // the blank avatar and its Save would store it.
    EXPECT_EQ(editor.StudentAvatarPathTXT[1].text(), chosen);
    ASSERT_TRUE(screen.sheet().lastSetUp.rosterNum().has_value());

    Click(editor.SaveRosterButton);
    EXPECT_EQ(screen.sheet().lastSetUp.rosterNum(), QStringLiteral("2"));
    EXPECT_EQ(screen.theClass().StudentAvatarPathTXT[1], chosen);
    EXPECT_EQ(lines(stem::Avatars, 2).value(1), chosen);
    EXPECT_TRUE(failures.empty());
}

// The attendance screen has read the roster before the editor changes it. Its avatars are then one
// row out of date, and writing them back would give Bo the cat that belonged to Ann.
TEST_F(RosterEditorTest, AScreenWhoseRosterTheEditorRewroteNeverWritesItsOldAvatarsBack)
{
    const auto avatar = [](const char* animal) { return QStringLiteral("\\ResourceFiles\\Avatars\\%1Avatar.bmp").arg(QLatin1String(animal)); };
    test::WriteRoster(1, {.names = {QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")}, .className = QStringLiteral("Room 1"), .count = QStringLiteral("3"), .studentValues = true});
    QStringList avatars(QVector<QString>(rosters::kSlotCount, kBlankAvatar));
    avatars[0] = avatar("Cat");
    avatars[1] = avatar("Dog");
    avatars[2] = avatar("Cow");
    SaveListFile(file(stem::Avatars, 1), avatars);
    OpenAttendanceOnRoster(QStringLiteral("1"));
    forms::the<AttendanceScreen>().GoBackButton_Click();

    RosterEditor& editor = open(1);
    editor.DeleteStudent_Click(0); // Ann
    Click(editor.SaveRosterButton);
    const QStringList saved = lines(stem::Avatars, 1);
    // Ann's row is gone, so the dog and the cow have moved up one line and the third line is
    // blank. This is the state that must last.
    EXPECT_EQ(saved.mid(0, 3), (QStringList{avatar("Dog"), avatar("Cow"), kBlankAvatar}));

    open(1); // the chooser's roster 1 again
    // Opening the roster again and leaving the attendance screen are both moments at which the
    // screen could write its avatars. The file must still match what the editor saved after the
    // two of them.
    forms::the<AttendanceScreen>().GoBackButton_Click();
    EXPECT_EQ(lines(stem::Avatars, 1), saved);
    EXPECT_TRUE(failures.empty());
}

// The columns of a box's drawing that hold ink (its letters, dark on the box's light face).
std::vector<bool> inkColumns(const QImage& drawn)
{
    std::vector<bool> ink(static_cast<std::size_t>(drawn.width()), false);
    // Leaves out three pixels on each side, so that the frame is not taken for letters. A pixel
    // counts as ink below a lightness of 100 on a scale to 255, and one such pixel marks its whole
    // column.
    for (int x = 3; x < drawn.width() - 3; ++x)
        for (int y = 3; y < drawn.height() - 3; ++y)
            if (drawn.pixelColor(x, y).lightness() < 100)
                ink[static_cast<std::size_t>(x)] = true;
    return ink;
}

// How a box of this size, font and alignment draws its text from the first letter: a new line
// box holding it, the caret at its start.
std::vector<bool> fromTheFirstLetter(const QLineEdit& shown)
{
    // Copies whatever affects where the letters fall: font, alignment, frame, palette, style
    // sheet, margins and size. A property missing here would shift the twin's letters and look
    // like a fault of the box under test.
    QLineEdit twin;
    twin.setFont(shown.font());
    twin.setAlignment(shown.alignment());
    twin.setFrame(shown.hasFrame());
    twin.setPalette(shown.palette());
    twin.setStyleSheet(shown.styleSheet());
    twin.setTextMargins(shown.textMargins());
    twin.resize(shown.size());
    twin.setText(shown.text());
    // Setting the text leaves the caret at its end, and a line edit scrolls to keep the caret in
    // sight. Moving it to 0 brings the first letter back into view, also for a text wider than the
    // box.
    twin.setCursorPosition(0);
    return inkColumns(twin.grab().toImage());
}

// Every name box, and the class name's, shows its text from the first letter, long or short,
// at every screen size: a long name is cut at its end, never at its start, with no empty strip
// before it; the caret goes to the end only where the teacher clicks it.
TEST_F(RosterEditorTest, NameBoxesShowTheirTextFromTheFirstLetter)
{
    const QStringList names{QStringLiteral("Maximilian Featherstonehaugh-Smith"), QStringLiteral("Alexandrina Konstantinopoulou"),
                            QStringLiteral("\u00c9lodie Bouchard"), QStringLiteral("Zo\u00eb")};
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 600), QSize(800, 600)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        // Set before the roster is opened, so that the editor is laid out for this screen size.
        forms::SetScreenSizeOverride(screen);
        test::WriteRoster(2, {.names = names, .className = QStringLiteral("Room 12 - Mme Lefebvre-Beauchemin"),
                              .count = QStringLiteral("4"), .studentValues = true});
        RosterEditor& editor = open(2);
        editor.Show();
        settle();
        std::vector<forms::TextBox*> boxes{&editor.ClassName};
        for (std::size_t i = 0; i < static_cast<std::size_t>(names.size()); ++i)
            boxes.push_back(&editor.StudentNameTXT[i]);
        for (forms::TextBox* box : boxes) {
            SCOPED_TRACE(box->text().toStdString());
            auto* edit = qobject_cast<QLineEdit*>(box->widget());
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->cursorPosition(), 0);
            const std::vector<bool> shown = inkColumns(edit->grab().toImage());
            const std::vector<bool> expected = fromTheFirstLetter(*edit);
            // Counts the columns where one drawing has ink and the other has none. A name scrolled
            // by a few letters differs in many columns, while up to three are allowed for small
            // differences in drawing.
            int differing = 0;
            for (std::size_t x = 0; x < shown.size(); ++x)
                differing += shown[x] != expected[x];
            EXPECT_LE(differing, 3) << "of " << shown.size() << " columns";
        }
        // A click at the end of a long name puts the caret there.
        QLineEdit* first = qobject_cast<QLineEdit*>(editor.StudentNameTXT[0].widget());
        // Four pixels from the right edge and at half height, a point inside the box near the end
        // of what is visible of the name. The caret must follow the click and not be held at the
        // start.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 4, first->height() / 2));
        EXPECT_GT(first->cursorPosition(), 0);
        // Drops the editor so that the next screen size gets one laid out anew.
        forms::Registry::instance().reset();
    }
    // The override outlasts the loop, so it is withdrawn here; later tests would otherwise still
    // run with a screen of 800 by 600.
    forms::SetScreenSizeOverride(QSize());
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon
