// Files saved as one unit: all old or all new, whatever moment a save is stopped at.
#include "common/SaveBatch.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace quillon::test {
namespace {

// A hook called at each step of a save lets these tests stop it at a chosen point: throwing Killed
// models a dead process, throwing Failure models a write error. The fixture puts two old files on
// disk, and the shared batch replaces both and creates a third. Each outcome is then judged from
// the bytes on disk by allOld and allNew, with strayFiles looking for leftovers. After a kill,
// RecoverInterruptedSaves or the next SaveBatch has to settle what was left; after a Failure,
// SaveBatch itself does.
const QString kFirst = QStringLiteral("\\Scratch\\first.txt");
const QString kSecond = QStringLiteral("\\Scratch\\Inner\\second.txt");
const QString kThird = QStringLiteral("\\Scratch\\third.txt"); // new: absent before the save

// Stands for the program being killed: not a Failure, so the save does not tidy up.
struct Killed {};

class SaveBatchTest : public ProgramFixture {
protected:
    SaveBatchTest()
    {
        QDir(folder).mkpath(QStringLiteral("Scratch/Inner"));
        SaveListFile(kFirst, {QStringLiteral("old 1")});
        SaveListFile(kSecond, {QStringLiteral("old 2")});
    }
    // The hooks capture locals of their test by reference, so one still installed must not outlive
    // the test that set it.
    ~SaveBatchTest() override { SetSaveStepHook(nullptr); }

    // Covers a file that grows, a file in a subfolder and a file that doesn't exist yet. The
    // quotes around Bud have to reach the disk unchanged.
    const std::vector<FileLines> batch = {
        {kFirst, {QStringLiteral("new 1"), QStringLiteral("\"Bud\" Jones")}},
        {kSecond, {QStringLiteral("new 2")}},
        {kThird, {QStringLiteral("new 3")}},
    };

    // A mixture satisfies neither allOld nor allNew: with first.txt new and second.txt old, both
    // return false.
    bool allOld() const
    {
        return bytesOf(kFirst) == "old 1\r\n" && bytesOf(kSecond) == "old 2\r\n" && !QFile::exists(pathOf(kThird));
    }
    bool allNew() const
    {
        // The existence check comes before bytesOf, so a missing third file gives false without
        // being read.
        return bytesOf(kFirst) == "new 1\r\n\"Bud\" Jones\r\n" && bytesOf(kSecond) == "new 2\r\n"
            && QFile::exists(pathOf(kThird)) && bytesOf(kThird) == "new 3\r\n";
    }
    // Every file of the program folder's data that is neither a target nor was there before.
    QStringList strayFiles() const
    {
        QStringList stray;
        const QStringList expected = {QStringLiteral("Scratch/first.txt"), QStringLiteral("Scratch/Inner/second.txt"),
                                      QStringLiteral("Scratch/third.txt")};
        // Hidden files are included, so a leftover can't escape notice by being hidden.
        QDirIterator it(folder + QStringLiteral("/Scratch"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir(folder).relativeFilePath(it.next());
            if (!expected.contains(file))
                stray.append(file);
        }
        // Looks only at the top of the program folder, where the journal lies; the trailing star
        // also catches names that go on after ".journal".
        for (const QString& file : QDir(folder).entryList({QStringLiteral("*.journal*")}, QDir::Files | QDir::Hidden))
            stray.append(file);
        return stray;
    }
};

TEST_F(SaveBatchTest, WritesEveryFileAsAListFileAndLeavesNothingBeside)
{
    SaveBatch(batch);
    EXPECT_TRUE(allNew());
    EXPECT_EQ(LoadListFile(kFirst), batch[0].lines);
    EXPECT_EQ(strayFiles(), QStringList());
    // An empty batch must neither throw nor disturb what the last one saved.
    SaveBatch({});
    EXPECT_TRUE(allNew());
}

TEST_F(SaveBatchTest, AKillAtAnyMomentLeavesAllOldOrAllNewAfterRecovery)
{
    struct Moment {
        SaveStep step;
        int occurrence; // which time the step is reached, from 1
        bool savedAfterRecovery;
    };
    // The outcome turns at JournalComplete: a kill before it is undone by recovery, a kill from
    // then on is carried through. Three files make FileWritten and FileReplaced each come round
    // three times.
    const Moment moments[] = {
        {SaveStep::JournalStarted, 1, false}, {SaveStep::FileWritten, 1, false}, {SaveStep::FileWritten, 2, false},
        {SaveStep::FileWritten, 3, false},    {SaveStep::JournalComplete, 1, true}, {SaveStep::FileReplaced, 1, true},
        {SaveStep::FileReplaced, 2, true},    {SaveStep::FileReplaced, 3, true},   {SaveStep::Finished, 1, true},
    };
    for (const Moment& moment : moments) {
        const std::string name = "step " + std::to_string(static_cast<int>(moment.step)) + " #" + std::to_string(moment.occurrence);
        // The previous moment may have ended all new, so the old state is rebuilt for each one.
        SaveListFile(kFirst, {QStringLiteral("old 1")});
        SaveListFile(kSecond, {QStringLiteral("old 2")});
        QFile::remove(pathOf(kThird));

        int seen = 0;
        SetSaveStepHook([&](SaveStep step, const QString&) {
            // The count goes up only on the matching step. For FileWritten #2, the first write
            // makes seen 1 and passes, and the second makes it 2 and throws.
            if (step == moment.step && ++seen == moment.occurrence)
                throw Killed{};
        });
        // Also proves that the moment is reached: a step that came round too few times would throw
        // nothing and fail here.
        EXPECT_THROW(SaveBatch(batch), Killed) << name;
        SetSaveStepHook(nullptr);
        // Before recovery a mixture is acceptable only while files are being replaced, for
        // instance with one new and two still old.
        EXPECT_TRUE(allOld() || allNew() || moment.step == SaveStep::FileReplaced) << name;

        RecoverInterruptedSaves();
        // Both states are checked, so a half-saved set fails whichever outcome is expected.
        EXPECT_EQ(allNew(), moment.savedAfterRecovery) << name;
        EXPECT_EQ(allOld(), !moment.savedAfterRecovery) << name;
        EXPECT_EQ(strayFiles(), QStringList()) << name;
    }
}

TEST_F(SaveBatchTest, AFailedWriteTakesEverythingBackAndIsReported)
{
    int written = 0;
    SetSaveStepHook([&](SaveStep step, const QString& relative) {
        // Failing on the second write means one new file is already down and has to be taken back,
        // this time without a call to RecoverInterruptedSaves.
        if (step == SaveStep::FileWritten && ++written == 2)
            throw Failure(Failure::Action::Write, relative, QStringLiteral("the disk is full"));
    });
    EXPECT_THROW(SaveBatch(batch), Failure);
    EXPECT_TRUE(allOld());
    EXPECT_EQ(strayFiles(), QStringList()) << "nothing is left for a later start to act on";
}

TEST_F(SaveBatchTest, APathThatCannotBeSavedFailsBeforeAnythingIsWritten)
{
    // A folder that doesn't exist, a path climbing out of the program folder, and a folder where a
    // file should be. Each goes in after three good files, so a save that checked paths only as it
    // wrote them would be caught.
    for (const QString& bad : {QStringLiteral("\\NoSuchFolder\\x.txt"), QStringLiteral("\\..\\x.txt"), QStringLiteral("\\Scratch\\Inner")}) {
        std::vector<FileLines> files = batch;
        files.push_back({bad, {QStringLiteral("1")}});
        EXPECT_THROW(SaveBatch(files), Failure) << qPrintable(bad);
        EXPECT_TRUE(allOld()) << qPrintable(bad);
        EXPECT_EQ(strayFiles(), QStringList()) << qPrintable(bad);
    }
    EXPECT_FALSE(QDir(folder + QStringLiteral("/NoSuchFolder")).exists());
}

TEST_F(SaveBatchTest, AFileNamedTwiceKeepsItsLastValuesAndAnyLetterCaseIsTheSameFile)
{
    SaveBatch({{kFirst, {QStringLiteral("a")}}, {QStringLiteral("\\SCRATCH\\FIRST.TXT"), {QStringLiteral("b")}}});
    EXPECT_EQ(bytesOf(kFirst), "b\r\n");
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(SaveBatchTest, AnUnfinishedBatchIsFinishedBeforeTheNextOne)
{
    int replaced = 0;
    SetSaveStepHook([&](SaveStep step, const QString&) {
        // Stops after the first replacement, when the journal is complete but second.txt still
        // waits for its new contents.
        if (step == SaveStep::FileReplaced && ++replaced == 1)
            throw Killed{};
    });
    EXPECT_THROW(SaveBatch(batch), Killed);
    SetSaveStepHook(nullptr);
    SaveBatch({{kThird, {QStringLiteral("later")}}});
    EXPECT_EQ(bytesOf(kSecond), "new 2\r\n") << "the first batch was rolled forward, not lost";
    // Shows the order too: had the first batch been finished after this one, the file would hold
    // "new 3".
    EXPECT_EQ(bytesOf(kThird), "later\r\n");
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(SaveBatchTest, RecoveryTouchesNothingOutsideTheProgramFolderAndIsQuietWithoutAJournal)
{
    RecoverInterruptedSaves();
    EXPECT_TRUE(allOld());

    // A journal naming paths outside, marked complete, beside files that look like new ones.
    QTemporaryDir outside;
    // The suffix marks a file holding new contents, so this copy is what a roll-forward to x.txt
    // would pick up.
    QFile::copy(pathOf(kFirst), outside.path() + QStringLiteral("/x.txt.quillon-new"));
    writeBytes(QStringLiteral("\\Scratch\\first.txt.quillon-new"), "forged\r\n");
    const QByteArray parent = QDir(folder).relativeFilePath(outside.path() + QStringLiteral("/x.txt")).toUtf8();
    QFile journal(folder + QStringLiteral("/QuillonSaves.journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    // Two entries lead outside, one by a relative path and one by an absolute path; the last lies
    // inside and must still be carried out.
    journal.write("Quillon save journal 1\n" + parent + "\n/etc/passwd\nScratch/first.txt\ncomplete\n");
    // Closing flushes the journal to disk before recovery reads it.
    journal.close();

    RecoverInterruptedSaves();
    EXPECT_TRUE(QFile::exists(outside.path() + QStringLiteral("/x.txt.quillon-new")));
    EXPECT_FALSE(QFile::exists(outside.path() + QStringLiteral("/x.txt")));
    EXPECT_EQ(bytesOf(kFirst), "forged\r\n") << "the path inside is rolled forward";
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/QuillonSaves.journal")));
}

} // namespace
} // namespace quillon::test
