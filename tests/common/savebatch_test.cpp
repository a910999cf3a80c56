// Files saved as one unit: all old or all new, whatever moment a save is stopped at.
#include "common/SaveBatch.h"
#include "common/SystemFiles.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>

namespace quillon::test {
namespace {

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
    ~SaveBatchTest() override
    {
        SetSaveStepHook(nullptr);
        systemfiles::SetSaveCallFault(nullptr);
    }

    // The batch saved until its first new file took its place, and the program killed there.
    void killedAfterTheFirstRename()
    {
        int replaced = 0;
        SetSaveStepHook([&](SaveStep step, const QString&) {
            if (step == SaveStep::FileReplaced && ++replaced == 1)
                throw Killed{};
        });
        EXPECT_THROW(SaveBatch(batch), Killed);
        SetSaveStepHook(nullptr);
    }

    const std::vector<FileLines> batch = {
        {kFirst, {QStringLiteral("new 1"), QStringLiteral("\"Bud\" Jones")}},
        {kSecond, {QStringLiteral("new 2")}},
        {kThird, {QStringLiteral("new 3")}},
    };

    bool allOld() const
    {
        return bytesOf(kFirst) == "old 1\r\n" && bytesOf(kSecond) == "old 2\r\n" && !QFile::exists(pathOf(kThird));
    }
    bool allNew() const
    {
        return bytesOf(kFirst) == "new 1\r\n\"Bud\" Jones\r\n" && bytesOf(kSecond) == "new 2\r\n"
            && QFile::exists(pathOf(kThird)) && bytesOf(kThird) == "new 3\r\n";
    }
    // Every file of the program folder's data that is neither a target nor was there before.
    QStringList strayFiles() const
    {
        QStringList stray;
        const QStringList expected = {QStringLiteral("Scratch/first.txt"), QStringLiteral("Scratch/Inner/second.txt"),
                                      QStringLiteral("Scratch/third.txt")};
        QDirIterator it(folder + QStringLiteral("/Scratch"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir(folder).relativeFilePath(it.next());
            if (!expected.contains(file))
                stray.append(file);
        }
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
    const Moment moments[] = {
        {SaveStep::JournalStarted, 1, false}, {SaveStep::FileWritten, 1, false}, {SaveStep::FileWritten, 2, false},
        {SaveStep::FileWritten, 3, false},    {SaveStep::JournalComplete, 1, true}, {SaveStep::FileReplaced, 1, true},
        {SaveStep::FileReplaced, 2, true},    {SaveStep::FileReplaced, 3, true},   {SaveStep::Finished, 1, true},
    };
    for (const Moment& moment : moments) {
        const std::string name = "step " + std::to_string(static_cast<int>(moment.step)) + " #" + std::to_string(moment.occurrence);
        SaveListFile(kFirst, {QStringLiteral("old 1")});
        SaveListFile(kSecond, {QStringLiteral("old 2")});
        QFile::remove(pathOf(kThird));

        int seen = 0;
        SetSaveStepHook([&](SaveStep step, const QString&) {
            if (step == moment.step && ++seen == moment.occurrence)
                throw Killed{};
        });
        EXPECT_THROW(SaveBatch(batch), Killed) << name;
        SetSaveStepHook(nullptr);
        EXPECT_TRUE(allOld() || allNew() || moment.step == SaveStep::FileReplaced) << name;

        RecoverInterruptedSaves();
        EXPECT_EQ(allNew(), moment.savedAfterRecovery) << name;
        EXPECT_EQ(allOld(), !moment.savedAfterRecovery) << name;
        EXPECT_EQ(strayFiles(), QStringList()) << name;
    }
}

TEST_F(SaveBatchTest, AFailedWriteTakesEverythingBackAndIsReported)
{
    int written = 0;
    SetSaveStepHook([&](SaveStep step, const QString& relative) {
        if (step == SaveStep::FileWritten && ++written == 2)
            throw Failure(Failure::Action::Write, relative, QStringLiteral("the disk is full"));
    });
    EXPECT_THROW(SaveBatch(batch), Failure);
    EXPECT_TRUE(allOld());
    EXPECT_EQ(strayFiles(), QStringList()) << "nothing is left for a later start to act on";
}

TEST_F(SaveBatchTest, APathThatCannotBeSavedFailsBeforeAnythingIsWritten)
{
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
    killedAfterTheFirstRename();
    SaveBatch({{kThird, {QStringLiteral("later")}}});
    EXPECT_EQ(bytesOf(kSecond), "new 2\r\n") << "the first batch was rolled forward, not lost";
    EXPECT_EQ(bytesOf(kThird), "later\r\n");
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(SaveBatchTest, RecoveryTouchesNothingOutsideTheProgramFolderAndIsQuietWithoutAJournal)
{
    RecoverInterruptedSaves();
    EXPECT_TRUE(allOld());

    // A journal naming paths outside, marked complete, beside files that look like new ones.
    QTemporaryDir outside;
    QFile::copy(pathOf(kFirst), outside.path() + QStringLiteral("/x.txt.quillon-new"));
    writeBytes(QStringLiteral("\\Scratch\\first.txt.quillon-new"), "forged\r\n");
    const QByteArray parent = QDir(folder).relativeFilePath(outside.path() + QStringLiteral("/x.txt")).toUtf8();
    QFile journal(folder + QStringLiteral("/QuillonSaves.journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("Quillon save journal 1\n" + parent + "\n/etc/passwd\nScratch/first.txt\ncomplete\n");
    journal.close();

    RecoverInterruptedSaves();
    EXPECT_TRUE(QFile::exists(outside.path() + QStringLiteral("/x.txt.quillon-new")));
    EXPECT_FALSE(QFile::exists(outside.path() + QStringLiteral("/x.txt")));
    EXPECT_EQ(bytesOf(kFirst), "forged\r\n") << "the path inside is rolled forward";
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/QuillonSaves.journal")));
}

// A call of the save failing as a full or failing disk fails it: the file, or the folder (none:
// the program folder, where the journal is), and which of its calls fails, from 1 (0: every one
// until the disk is mended).
struct InjectedFailure {
    const char* name;
    systemfiles::SaveCall call;
    const char* on;
    int occurrence;
    enum Outcome { Old, New, Held } outcome; // Held: the save could not finish and waits
    bool told;
};

using systemfiles::SaveCall;
const InjectedFailure kInjectedFailures[] = {
    {"the journal's sync", SaveCall::Sync, "QuillonSaves.journal.quillon-new", 1, InjectedFailure::Old, true},
    {"the journal taking its name", SaveCall::Rename, "QuillonSaves.journal", 1, InjectedFailure::Old, true},
    {"the program folder's sync after the journal", SaveCall::SyncFolder, nullptr, 1, InjectedFailure::Old, true},
    {"a new file's sync", SaveCall::Sync, "second.txt.quillon-new", 1, InjectedFailure::Old, true},
    {"the journal's sync as it is marked complete", SaveCall::Sync, "QuillonSaves.journal", 1, InjectedFailure::Old, true},
    {"a new file refused its place once", SaveCall::Rename, "second.txt", 1, InjectedFailure::New, false},
    {"a new file refused its place until the disk is mended", SaveCall::Rename, "second.txt", 0, InjectedFailure::Held, true},
    {"a folder's sync after the renames", SaveCall::SyncFolder, "Scratch/Inner", 1, InjectedFailure::New, true},
    {"the program folder's sync as the journal goes", SaveCall::SyncFolder, nullptr, 2, InjectedFailure::New, true},
};

// Each failure is told, nothing of the batch is ever read half new, and once the disk is mended
// the batch is all old or all new with nothing left beside it.
TEST_F(SaveBatchTest, EachInjectedFailureIsToldAndNoReaderSeesTheBatchHalfSaved)
{
    for (const InjectedFailure& injected : kInjectedFailures) {
        SCOPED_TRACE(injected.name);
        SaveListFile(kFirst, {QStringLiteral("old 1")});
        SaveListFile(kSecond, {QStringLiteral("old 2")});
        QFile::remove(pathOf(kThird));
        int seen = 0;
        bool mended = false;
        systemfiles::SetSaveCallFault([&](SaveCall call, const QString& path) {
            const bool on = injected.on ? path.endsWith(QLatin1String(injected.on)) : path == folder;
            if (mended || call != injected.call || !on)
                return 0;
            ++seen;
            const bool fails = injected.occurrence == 0 || seen == injected.occurrence;
            return fails ? (call == SaveCall::Rename ? ENOSPC : EIO) : 0;
        });

        bool told = false;
        try {
            SaveBatch(batch);
        } catch (const Failure& failure) {
            told = true;
            EXPECT_EQ(failure.action(), Failure::Action::Write);
        }
        EXPECT_EQ(told, injected.told);
        if (injected.outcome == InjectedFailure::Held) {
            // The first file took its place, the rest wait: no one reads them, nor saves over
            // them, and the start-up's tidying keeps them.
            EXPECT_EQ(LoadListFile(kFirst).value(0), QStringLiteral("new 1"));
            EXPECT_THROW(LoadListFile(kSecond), Failure);
            EXPECT_THROW(LoadListFile(kThird), Failure);
            EXPECT_THROW(SaveBatch({{kSecond, {QStringLiteral("other")}}}), Failure);
            RemoveLeftoverTemporaries();
            mended = true;
            EXPECT_EQ(LoadListFile(kSecond), QStringList{QStringLiteral("new 2")}) << "finished as it is read";
        } else {
            EXPECT_TRUE(injected.outcome == InjectedFailure::New ? allNew() : allOld());
        }
        mended = true;
        RecoverInterruptedSaves();
        EXPECT_TRUE(injected.outcome == InjectedFailure::Old ? allOld() : allNew());
        EXPECT_EQ(strayFiles(), QStringList());
        systemfiles::SetSaveCallFault(nullptr);
    }
}

// A start that could not finish a batch holds it the same way: nothing reads its files, and the
// tidying once the dock is up leaves its new files, until it can be finished.
TEST_F(SaveBatchTest, ABatchTheStartCannotFinishIsFinishedBeforeItsFilesAreRead)
{
    killedAfterTheFirstRename();
    bool mended = false;
    systemfiles::SetSaveCallFault([&](SaveCall call, const QString&) { return !mended && call == SaveCall::Rename ? ENOSPC : 0; });

    EXPECT_THROW(FinishInterruptedSaves(), Failure);
    RemoveLeftoverTemporaries();
    EXPECT_THROW(LoadListFile(kSecond), Failure);
    mended = true;
    EXPECT_EQ(LoadListFile(kSecond), QStringList{QStringLiteral("new 2")});
    EXPECT_TRUE(allNew());
    EXPECT_EQ(strayFiles(), QStringList());
}

} // namespace
} // namespace quillon::test
