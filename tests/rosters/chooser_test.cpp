// The roster chooser, the count of rosters in use and erase-everything.
#include "app/DockBar.h"
#include "rosters/EraseEverythingQuestion.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "support/TestProgram.h"

#include <QDir>

#include <functional>

namespace quillon {
namespace {

using rosters::RosterFile;
namespace stem = rosters::stem;
using test::Click;

// The caption that the untouched class name files give. The tests keep it apart from
// rosters::kNewRosterName, which stands on a button whose name is empty, unreadable or cleared.
const QString kShownNewName = QStringLiteral("NEW - Click To Add Students");

// Each check looks at the files on disk as well as the open forms, since the count of rosters
// lives in both.
class RosterChooserTest : public test::ProgramFixture {
protected:
    static QString number(int n) { return NumberToText(n); }

    // Writes the class name file directly and not through the editor, so no recount takes place
    // and the chooser has to find the name itself.
    void nameClass(int n, const QString& className) const
    {
        SaveListFile(RosterFile(stem::ClassName, number(n)), {className});
    }

    // The lines are joined with a bar, so a count file with a line too many does not pass for a
    // plain "2".
    QString countFile() const { return test::CrLfLines(bytesOf(rosters::kRosterNumberFile)).join(QLatin1Char('|')); }

    // Creates the chooser, hidden, when there is none. Tests that ask whether it exists use
    // forms::find instead, which returns null.
    static RosterChooser& chooser() { return forms::the<RosterChooser>(); }
    static DockBar& dock() { return forms::the<DockBar>(); }

    // The count as the chooser, its picture, the count file and the dock hold it.
    void expectCount(const QString& count, const char* after) const
    {
        // Has to come before the first chooser() call, which would create a missing chooser and so
        // hide that it was missing.
        ASSERT_NE(forms::find<RosterChooser>(), nullptr) << after;
        EXPECT_EQ(chooser().RosNumTXT.text(), count) << after;
        EXPECT_EQ(chooser().RosNum.picture().path, QStringLiteral("\\ResourceFiles\\RosterNumbers\\") + count + QStringLiteral(".bmp"))
            << after;
        EXPECT_EQ(countFile(), count) << after;
        EXPECT_EQ(dock().RosNumTXT.text(), count) << after;
    }

    // Goes through the static click handler, which needs no chooser, and returns the editor that
    // the click opened.
    static RosterEditor& openEditor(int n)
    {
        RosterChooser::Roster_Click(n);
        return *forms::find<RosterEditor>();
    }

    // Saves through the editor's own button, so that the recount which follows a save takes place
    // too.
    void saveClass(int n, const QString& className)
    {
        RosterEditor& editor = openEditor(n);
        editor.ClassName.setText(className);
        Click(editor.SaveRosterButton);
        settle();
    }

    void clearRoster(int n)
    {
        Click(openEditor(n).ClearRosterButton);
    }

    // Compares each file that a clear rewrites with the lines the program lists for it, so a file
    // added to that list is checked here as well.
    void expectCleared(int n) const
    {
        for (const rosters::ClearedFile& file : rosters::ClearedRosterFiles())
            EXPECT_EQ(test::CrLfLines(bytesOf(RosterFile(file.stem, number(n)))), file.lines) << file.stem.toStdString() << n;
    }

    // The controls are numbered from 1 to 6 like the rosters, while the list returned starts at 0:
    // RosterLBL[2] is labels()[1].
    QStringList labels() const
    {
        QStringList captions;
        for (const forms::Label& label : chooser().RosterLBL)
            captions << label.caption();
        return captions;
    }
};

TEST_F(RosterChooserTest, WithNoRosterInUseEveryButtonIsNewAndTheCountIsZero)
{
    chooser().Show();

    EXPECT_EQ(chooser().caption(), QStringLiteral("Choose Classroom Roster (If you have more than one)"));
    // One caption for each of the six rosters.
    EXPECT_EQ(labels(), QStringList(QVector<QString>(6, kShownNewName)));
    EXPECT_EQ(chooser().RosNumTXT.text(), QStringLiteral("0"));
    EXPECT_EQ(countFile(), QStringLiteral("0")); // never the six names that are not empty

    // Leaving the chooser must hand the same zero to the file and the dock.
    Click(chooser().GoBackButton);
    settle();
    EXPECT_EQ(forms::find<RosterChooser>(), nullptr);
    EXPECT_EQ(countFile(), QStringLiteral("0"));
    EXPECT_EQ(dock().RosNumTXT.text(), QStringLiteral("0"));
}

TEST_F(RosterChooserTest, CountsTheRostersWhoseClassNameIsNeitherEmptyNorTheNameAClearWrites)
{
    // Only 1, 3 and 4 are in use. Roster 2 holds the name a clear writes, in other letter case and
    // with blanks around it; 3 merely contains the word "Students", and 4 must not be split at its
    // comma.
    nameClass(1, QStringLiteral("Room 1"));
    nameClass(2, QStringLiteral("  new - click to add STUDENTS "));
    nameClass(3, QStringLiteral("Grade 2 Students"));
    nameClass(4, QStringLiteral("Smith, Jones"));
    // One empty line: the file can be read and the name is empty, which is a different case from a
    // file that is missing.
    writeBytes(RosterFile(stem::ClassName, number(5)), QByteArray("\r\n"));
    SaveListFile(RosterFile(stem::ClassName, number(6)), {QStringLiteral("   ")});

    chooser().Show();

    // Roster 2 is trimmed for display but keeps its own letter case; the two blank names show the
    // standard text.
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Room 1"), QStringLiteral("new - click to add STUDENTS"),
                                     QStringLiteral("Grade 2 Students"), QStringLiteral("Smith, Jones"),
                                     rosters::kNewRosterName, rosters::kNewRosterName}));
    expectCount(QStringLiteral("3"), "opening");
}

TEST_F(RosterChooserTest, AMissingRosterFileFolderOrPictureIsToldAndTheChooserStillOpens)
{
    // The picture for a count of 2, the very count that is stored below, so the chooser is sure to
    // ask for it.
    const QString picture = QStringLiteral("\\ResourceFiles\\RosterNumbers\\2.bmp");
    nameClass(1, QStringLiteral("Room 1"));
    nameClass(3, QStringLiteral("Room 3"));
    removeFile(RosterFile(stem::ClassName, number(2)));
    // Here the whole folder of roster 4 goes, whereas roster 2 loses only its class name file.
    ASSERT_TRUE(QDir(pathOf(rosters::RosterFolder(number(4)))).removeRecursively());
    removeFile(picture);
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("2")});

    chooser().Show();

    EXPECT_TRUE(chooser().visible());
    // The lost rosters show the standard text, and those after them are still read: one failure
    // does not end the loading.
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Room 1"), rosters::kNewRosterName, QStringLiteral("Room 3"),
                                     rosters::kNewRosterName, kShownNewName, kShownNewName}));
    EXPECT_EQ(countFile(), QStringLiteral("2"));
    // One report for each loss, in the order the chooser meets them: roster 2, roster 4, then the
    // picture. The assertion stops the test before an index could run past the end.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].failure.file(), RosterFile(stem::ClassName, number(2)));
    EXPECT_EQ(failures[0].doing, QStringLiteral("read a class roster for the class roster chooser"));
    EXPECT_EQ(failures[1].failure.file(), RosterFile(stem::ClassName, number(4)));
    EXPECT_EQ(failures[2].failure.file(), picture);

    // Clear mends each roster: its files, and its folder where it was lost, are written afresh.
    clearRoster(2);
    expectCleared(2);
    clearRoster(4);
    expectCleared(4);
}

// A roster that cannot be read might still be in use, so a count made without it must not replace
// the stored one.
TEST_F(RosterChooserTest, AClassNameThatCannotBeReadNeverRewritesTheCount)
{
    const QString classFile = RosterFile(stem::ClassName, number(1));
    // Three ways to lose the same file, each tried in a round of its own.
    const struct {
        const char* how;
        std::function<void()> breakIt;
    } cases[] = {
        {"missing", [&] { removeFile(classFile); }},
        {"empty", [&] { writeBytes(classFile, QByteArray()); }},
        {"a folder", [&] { removeFile(classFile); ASSERT_TRUE(QDir().mkpath(pathOf(classFile))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Written again in each round, because the round before spoiled the file.
        nameClass(1, QStringLiteral("Room 1"));
        SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("1")});
        c.breakIt();
        // Read after the damage and before the chooser opens, so any rewrite on opening or on
        // leaving shows as a difference.
        const QByteArray count = bytesOf(rosters::kRosterNumberFile);

        chooser().Show();
        // The stored 1 stands, though without the lost name a recount would give 0.
        EXPECT_EQ(chooser().RosNumTXT.text(), QStringLiteral("1"));
        chooser().GoBackButton.onClick();
        settle();

        EXPECT_EQ(bytesOf(rosters::kRosterNumberFile), count);
        // Removes the folder that the third case leaves in the file's place; in the other rounds
        // there is no such folder to remove.
        QDir(pathOf(classFile)).removeRecursively();
        // The next round needs new forms that read the files again.
        forms::Registry::instance().reset();
    }
}

TEST_F(RosterChooserTest, AnUnreadableCountIsToldRecountedAndWrittenAndGoBackNeverWritesItBack)
{
    // Three counts that cannot be used: no text at all, a word, and a number above the six rosters
    // there are.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("twelve\r\n"), QByteArray("9\r\n")}) {
        nameClass(2, QStringLiteral("Room 2"));
        nameClass(4, QStringLiteral("Room 4"));
        // Has to be written before the round's first dock() call, because the dock reads the count
        // when it is created.
        writeBytes(rosters::kRosterNumberFile, bytes);
        // The dock read the same file at start and took the recount too.
        dock().EditRosterButton_Click();
        expectCount(QStringLiteral("2"), bytes.constData());
        chooser().GoBackButton.onClick();
        settle();
        // Leaving the chooser is the moment when an old value held by a form could be written over
        // the recount.
        EXPECT_EQ(countFile(), QStringLiteral("2")) << bytes.toStdString();
        forms::Registry::instance().reset();
    }
    // Told once until the program restarts.
    ASSERT_EQ(failures.size(), 1u);
    // Three rounds met a bad count, yet this is the only report; dropping the forms between rounds
    // does not make the program tell it again.
    EXPECT_EQ(failures[0].failure.file(), rosters::kRosterNumberFile);
}

TEST_F(RosterChooserTest, FromTheDockTheDocksCountWinsAndGoBackHandsItBack)
{
    nameClass(1, QStringLiteral("Room 1"));
    nameClass(2, QStringLiteral("Room 2"));
    nameClass(3, QStringLiteral("Room 3"));
    // Deliberately different from the three class names on disk, to show which of the two the
    // chooser takes.
    dock().RosNumTXT.setText(QStringLiteral("2"));

    dock().EditRosterButton_Click();
    EXPECT_TRUE(chooser().visible());
    // Opened from the dock, the chooser shows the dock's 2 and does not recount to 3.
    EXPECT_EQ(chooser().RosNumTXT.text(), QStringLiteral("2"));
    EXPECT_EQ(chooser().RosNum.picture().path, QStringLiteral("\\ResourceFiles\\RosterNumbers\\2.bmp"));

    Click(chooser().GoBackButton);

    // Go Back writes the same 2 to the file, so file, dock and chooser agree.
    EXPECT_EQ(countFile(), QStringLiteral("2"));
    EXPECT_EQ(dock().RosNumTXT.text(), QStringLiteral("2"));
}

TEST_F(RosterChooserTest, APickersEditButtonOpensTheEditorWithoutCreatingTheChooser)
{
    nameClass(3, QStringLiteral("Room 3"));
    RosterChooser::Roster_Click(3);
    ASSERT_NE(forms::find<RosterEditor>(), nullptr);
    EXPECT_TRUE(forms::find<RosterEditor>()->visible());
    EXPECT_EQ(forms::find<RosterEditor>()->ClassName.text(), QStringLiteral("Room 3"));
    // Asked through forms::find, as chooser() would create the very form that must not exist.
    EXPECT_EQ(forms::find<RosterChooser>(), nullptr);
}

TEST_F(RosterChooserTest, ALabelClickOpensItsRosterAndTheChooserStaysOpen)
{
    nameClass(5, QStringLiteral("Room 5"));
    chooser().Show();
    // The label opens the same roster as the button of that number; the button itself is tried
    // below with roster 1.
    Click(chooser().RosterLBL[5]);
    EXPECT_EQ(forms::find<RosterEditor>()->RosterChosenTXT.text(), QStringLiteral("5"));
    EXPECT_EQ(forms::find<RosterEditor>()->ClassName.text(), QStringLiteral("Room 5"));
    EXPECT_TRUE(chooser().visible());
    Click(chooser().Roster[1]);
    EXPECT_EQ(forms::find<RosterEditor>()->RosterChosenTXT.text(), QStringLiteral("1"));
}

TEST_F(RosterChooserTest, TheCountIsRecountedFromTheClassNamesAfterEverySaveAndClear)
{
    nameClass(1, QStringLiteral("Room 1"));
    // Created before the first step so that it has to be handed each new count. A dock created
    // later would simply read the file and prove nothing.
    dock();
    struct Step {
        const char* what;
        std::function<void()> run;
        const char* count;
    };
    // The steps build on each other and must keep this order. Rosters 1, 2 and 3 come into use, 4
    // is saved without a name and does not count, and clearing 1 brings 3 down to 2. Deleting and
    // sorting then use the editor which that clear left open, and naming roster 1 again makes 3.
    const Step steps[] = {
        {"saving a new roster", [this] { saveClass(2, QStringLiteral("Room 2")); }, "2"},
        {"saving it again", [this] { saveClass(2, QStringLiteral("Room 2b")); }, "2"},
        {"saving a class named for its students", [this] { saveClass(3, QStringLiteral("Year 3 students")); }, "3"},
        {"saving an empty class name", [this] { saveClass(4, QString()); }, "3"},
        {"clearing a roster not in use", [this] { clearRoster(4); }, "3"},
        {"clearing a roster in use", [this] { clearRoster(1); }, "2"},
        {"deleting a student", [] { forms::find<RosterEditor>()->DeleteStudent[0].onClick(); }, "2"},
        {"sorting", [] { forms::find<RosterEditor>()->AtoZNameReorderandRESET(); }, "2"},
        {"saving the cleared roster with a name", [this] { saveClass(1, QStringLiteral("Room 1 again")); }, "3"},
        {"erasing everything", [this] { chooser().ERASEEVERYTHINGV3(); }, "0"},
    };
    for (const Step& step : steps) {
        step.run();
        // The chooser is not opened by the test before the first step, so this check also shows
        // that a save brings one into being to hold the count.
        expectCount(QString::fromLatin1(step.count), step.what);
    }
}

TEST_F(RosterChooserTest, SaveAndClearRenameTheButtonOnlyWhileTheChooserIsShown)
{
    chooser(); // created hidden
    saveClass(2, QStringLiteral("Room 2"));
    // The hidden chooser keeps the caption it had when created, although the new name is already
    // on disk.
    EXPECT_EQ(chooser().RosterLBL[2].caption(), kShownNewName);

    // From here on the chooser is shown, and both the save and the clear must reach its button at
    // once.
    chooser().Show();
    saveClass(2, QStringLiteral("Room 2b"));
    EXPECT_EQ(chooser().RosterLBL[2].caption(), QStringLiteral("Room 2b"));
    clearRoster(2);
    EXPECT_EQ(chooser().RosterLBL[2].caption(), rosters::kNewRosterName);
}

TEST_F(RosterChooserTest, EraseEverythingAfterYesClearsEveryRosterAndTheCount)
{
    // Three rosters get a student and points through the editor, so the erase has more than class
    // names to remove.
    for (int n = 1; n <= 3; ++n) {
        RosterEditor& editor = openEditor(n);
        editor.ClassName.setText(QStringLiteral("Room %1").arg(n));
        editor.StudentNum.setText(QStringLiteral("2"));
        editor.StudentNameTXT[0].setText(QStringLiteral("Ava"));
        editor.PointCountLBL[0].setText(QStringLiteral("12"));
        Click(editor.SaveRosterButton);
        settle();
    }
    // The roster's point menu switches are kept to compare later: they are settings and not class
    // data, and the erase must leave them as they are.
    const QByteArray switches = bytesOf(QStringLiteral("\\StudentRosters\\Roster2\\PointMenuOnorOff2.txt"));
    chooser().Show();
    expectCount(QStringLiteral("3"), "before");

    Click(chooser().EraseAllRostersButton);
    EraseEverythingQuestion* prompt = forms::find<EraseEverythingQuestion>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->visible());
    // Guards the back() call on the next line, which is undefined for an empty list.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().relative, QStringLiteral("\\SoundEffects\\Erase_rosters.WAV"));

    Click(prompt->YesButton);
    settle();

    // Answering the question stops its sound once.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(forms::find<EraseEverythingQuestion>(), nullptr);
    // All six rosters are checked, including the three that were never filled.
    for (int n = 1; n <= rosters::kRosterCount; ++n)
        expectCleared(n);
    expectCount(QStringLiteral("0"), "erase");
    EXPECT_EQ(labels(), QStringList(QVector<QString>(6, rosters::kNewRosterName)));
    EXPECT_EQ(bytesOf(QStringLiteral("\\StudentRosters\\Roster2\\PointMenuOnorOff2.txt")), switches);
    ASSERT_NE(forms::find<RosterEditor>(), nullptr);
    // The erase goes through the editor, which is left on the last roster.
    EXPECT_EQ(forms::find<RosterEditor>()->RosterChosenTXT.text(), QStringLiteral("6"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(RosterChooserTest, NoChangesNothingAndStopsTheSound)
{
    nameClass(1, QStringLiteral("Room 1"));
    chooser().Show();
    // Both files joined into one value, so a change in either is seen with a single comparison.
    const QByteArray before = bytesOf(RosterFile(stem::ClassName, number(1))) + bytesOf(rosters::kRosterNumberFile);

    Click(chooser().EraseAllRostersButton);
    Click(forms::find<EraseEverythingQuestion>()->NoButton);
    settle();

    EXPECT_EQ(stops, 1);
    EXPECT_EQ(forms::find<EraseEverythingQuestion>(), nullptr);
    EXPECT_EQ(bytesOf(RosterFile(stem::ClassName, number(1))) + bytesOf(rosters::kRosterNumberFile), before);
    EXPECT_EQ(chooser().RosterLBL[1].caption(), QStringLiteral("Room 1"));
    // An erase would have left an editor open, so its absence shows that none was begun.
    EXPECT_EQ(forms::find<RosterEditor>(), nullptr);
}

TEST_F(RosterChooserTest, YesAfterTheChooserWasClosedErasesThroughAHiddenChooser)
{
    nameClass(1, QStringLiteral("Room 1"));
    nameClass(2, QStringLiteral("Room 2"));
    chooser().Show();
    Click(chooser().EraseAllRostersButton);
    // The chooser is left while the question is still open, and the question has to survive that.
    Click(chooser().GoBackButton);
    settle();
    // Without this the test could pass with the old chooser still in place.
    ASSERT_EQ(forms::find<RosterChooser>(), nullptr);

    Click(forms::find<EraseEverythingQuestion>()->YesButton);
    settle();

    // This also checks that a chooser exists again, since Yes needs one to carry the new count.
    expectCount(QStringLiteral("0"), "erase");
    // The chooser made for the erase must not appear on a screen the teacher has already left.
    EXPECT_FALSE(chooser().visible());
    for (int n = 1; n <= rosters::kRosterCount; ++n)
        expectCleared(n);
}

} // namespace
} // namespace quillon
