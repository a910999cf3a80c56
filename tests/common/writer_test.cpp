// The one writer: every kind of file the program writes (a list file, a batch, the chart's
// bitmap, a workbook) lands whole and readable by all; a write that fails or is killed part-way
// leaves the old file, and nothing beside it once the start-up step has run.
#include "common/Pictures.h"
#include "common/SaveBatch.h"
#include "common/SystemFiles.h"
#include "common/Workbook.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace quillon::test {
namespace {

// Stands for the program being killed: not a Failure, so the writer does not tidy up.
struct Killed { };

struct Writer {
    const char* name;
    QString relative;
    // Writes the file's `version`th contents.
    std::function<void(const QString& relative, int version)> write;
};

const Writer kWriters[] = {
    {"list file", QStringLiteral("\\Scratch\\list.txt"),
        [](const QString& relative, int version) {
            SaveListFile(relative, {QStringLiteral("version %1").arg(version)});
        }},
    {"batch", QStringLiteral("\\Scratch\\batch.txt"),
        [](const QString& relative, int version) {
            const QStringList lines{QStringLiteral("version %1").arg(version)};
            SaveBatch({{relative, lines}, {QStringLiteral("\\Scratch\\partner.txt"), lines}});
        }},
    {"bitmap", QStringLiteral("\\Scratch\\chart.bmp"),
        [](const QString& relative, int version) {
            QImage image(8 * version, 8, QImage::Format_RGB888);
            image.fill(Qt::darkGreen);
            SaveBitmapFile(relative, image);
        }},
    {"workbook", QStringLiteral("\\Scratch\\chart.xlsx"),
        [](const QString& relative, int version) {
            SaveWorkbook(relative, {{QStringLiteral("Student Name"), QStringLiteral("version %1").arg(version)}}, 1);
        }},
};

class Writers : public ProgramFixture {
protected:
    Writers() { QDir(folder).mkpath(QStringLiteral("Scratch")); }
    ~Writers() override
    {
        SetSaveStepHook(nullptr);
        systemfiles::SetSaveCallFault(nullptr);
        ::umask(umask_);
    }

    // Files of the program folder the writer left beside its targets, or a journal.
    QStringList leftovers() const
    {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir(folder).relativeFilePath(it.next());
            if (file.endsWith(QLatin1String(".quillon-new")) || file.contains(QLatin1String(".journal")))
                found << file;
        }
        return found;
    }
    QStringList scratchFiles() const
    {
        return QDir(folder + QStringLiteral("/Scratch")).entryList(QDir::Files | QDir::Hidden);
    }
    QFileDevice::Permissions permissionsOf(const QString& relative) const
    {
        return QFileInfo(pathOf(relative)).permissions();
    }

    // The files a teacher's umask would keep to their owner; the writer makes them readable all the same.
    void ownerOnlyUmask() { umask_ = ::umask(077); }

private:
    mode_t umask_ = ::umask(022);
};

const QFileDevice::Permissions kReadableByAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
    | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

TEST_F(Writers, EachWritesItsFileWholeReadableByAllWithNothingBeside)
{
    ownerOnlyUmask();
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        writer.write(writer.relative, 1);
        const QByteArray first = bytesOf(writer.relative);
        ASSERT_FALSE(first.isEmpty());
        EXPECT_EQ(permissionsOf(writer.relative), kReadableByAll) << "a new file";

        QFile::setPermissions(pathOf(writer.relative), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        writer.write(writer.relative, 2);
        EXPECT_NE(bytesOf(writer.relative), first);
        EXPECT_EQ(permissionsOf(writer.relative), kReadableByAll) << "a file replaced";
        EXPECT_EQ(leftovers(), QStringList());
    }
    EXPECT_EQ(bytesOf(QStringLiteral("\\Scratch\\list.txt")), "version 2\r\n");
}

// The same bytes again leave the file as it is, whatever its mode (a file the teacher made
// read-only, or one kept to its owner): nothing is written, so nothing can fail. Other bytes are
// written afresh, readable by all, where the file may be written.
TEST_F(Writers, AFileThatHoldsTheBytesAlreadyIsLeftAsItIsWhateverItsMode)
{
    const QString relative = QStringLiteral("\\Scratch\\count.txt");
    const QString partner = QStringLiteral("\\Scratch\\partner.txt");
    const auto statusOf = [&](const QString& file) {
        struct stat status {};
        ::stat(QFile::encodeName(pathOf(file)).constData(), &status);
        return status;
    };
    struct Saving {
        const char* name;
        std::function<void(const QString& value)> save;
    };
    const Saving savings[] = {
        {"list file", [&](const QString& value) { SaveListFile(relative, {value}); }},
        {"batch", [&](const QString& value) { SaveBatch({{relative, {value}}, {partner, {value}}}); }},
    };
    for (const Saving& saving : savings) {
        for (const mode_t mode : {0644, 0600, 0444}) {
            SCOPED_TRACE(std::string(saving.name) + ", mode " + std::to_string(mode));
            saving.save(QStringLiteral("3"));
            for (const QString& file : {relative, partner})
                ::chmod(QFile::encodeName(pathOf(file)).constData(), mode);
            const ino_t written = statusOf(relative).st_ino;
            bool journal = false;
            SetSaveStepHook([&](SaveStep step, const QString&) { journal = journal || step == SaveStep::JournalStarted; });

            saving.save(QStringLiteral("3"));
            EXPECT_EQ(statusOf(relative).st_ino, written) << "not written again";
            EXPECT_EQ(statusOf(relative).st_mode & 0777, mode);
            EXPECT_FALSE(journal) << "a batch that changes nothing writes no journal";
            SetSaveStepHook(nullptr);
            if (mode == 0444)
                continue; // a read-only file that would change is told (below)

            saving.save(QStringLiteral("4"));
            EXPECT_NE(statusOf(relative).st_ino, written);
            EXPECT_EQ(bytesOf(relative), "4\r\n");
            EXPECT_EQ(permissionsOf(relative), kReadableByAll);
            EXPECT_EQ(leftovers(), QStringList());
        }
    }
    // Bytes that differ only in their line ends are other bytes.
    writeBytes(relative, "3");
    SaveListFile(relative, {QStringLiteral("3")});
    EXPECT_EQ(bytesOf(relative), "3\r\n");
}

// A read-only file that a save would change is told and kept, never replaced by a writable
// copy; one read-only file of a batch stops the whole batch before anything is written.
TEST_F(Writers, AReadOnlyFileThatWouldChangeIsToldAndKept)
{
    const auto readOnly = [&](const QString& relative) {
        ::chmod(QFile::encodeName(pathOf(relative)).constData(), 0444);
    };
    const auto expectTold = [](const std::function<void()>& save, const QString& relative) {
        try {
            save();
            ADD_FAILURE() << "saved over a read-only file";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.file(), relative);
            EXPECT_EQ(failure.reason(), QStringLiteral("it is read-only"));
        }
    };
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        writer.write(writer.relative, 1);
        const QByteArray first = bytesOf(writer.relative);
        readOnly(writer.relative);
        expectTold([&] { writer.write(writer.relative, 2); }, writer.relative);
        EXPECT_EQ(bytesOf(writer.relative), first);
        struct stat status {};
        ::stat(QFile::encodeName(pathOf(writer.relative)).constData(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0444u);
        EXPECT_EQ(leftovers(), QStringList());
    }
    // Only the second file of a batch is read-only: the first keeps its old bytes too.
    const QString first = QStringLiteral("\\Scratch\\first.txt");
    const QString second = QStringLiteral("\\Scratch\\second.txt");
    SaveBatch({{first, {QStringLiteral("1")}}, {second, {QStringLiteral("1")}}});
    readOnly(second);
    expectTold([&] { SaveBatch({{first, {QStringLiteral("2")}}, {second, {QStringLiteral("2")}}}); }, second);
    EXPECT_EQ(bytesOf(first), "1\r\n");
    EXPECT_EQ(bytesOf(second), "1\r\n");
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(Writers, AWriteKilledOrFailingPartWayLeavesTheOldFileAndNoTemporaryAfterTheStartUpStep)
{
    struct Stop {
        const char* how;
        std::function<void(const QString& relative)> at; // thrown when the new file is written beside its target
        bool failure;
    };
    const Stop stops[] = {
        {"killed", [](const QString&) { throw Killed{}; }, false},
        {"failing",
            [](const QString& relative) {
                throw Failure(Failure::Action::Write, relative, QStringLiteral("the disk is full"));
            },
            true},
    };
    for (const Writer& writer : kWriters) {
        for (const Stop& stop : stops) {
            SCOPED_TRACE(std::string(writer.name) + ", " + stop.how);
            writer.write(writer.relative, 1);
            const QByteArray old = bytesOf(writer.relative);
            const QStringList before = scratchFiles();
            SetSaveStepHook([&](SaveStep step, const QString& relative) {
                if (step == SaveStep::FileWritten)
                    stop.at(relative);
            });
            if (stop.failure) {
                EXPECT_THROW(writer.write(writer.relative, 2), Failure);
                EXPECT_EQ(leftovers(), QStringList()) << "a failed write tidies at once";
            } else {
                EXPECT_THROW(writer.write(writer.relative, 2), Killed);
            }
            SetSaveStepHook(nullptr);
            EXPECT_EQ(bytesOf(writer.relative), old);

            RecoverInterruptedSaves();
            EXPECT_EQ(bytesOf(writer.relative), old);
            EXPECT_EQ(leftovers(), QStringList());
            EXPECT_EQ(scratchFiles(), before);
        }
    }
}

// A failed sync of the new file keeps the old one; a failed sync of its folder, after the new
// file took its place, is told all the same: the disk may not hold the change.
TEST_F(Writers, AFailedSyncOfTheFileOrOfItsFolderIsTold)
{
    using systemfiles::SaveCall;
    for (const Writer& writer : kWriters) {
        for (const SaveCall failing : {SaveCall::Sync, SaveCall::SyncFolder}) {
            SCOPED_TRACE(std::string(writer.name) + (failing == SaveCall::Sync ? ", file" : ", folder"));
            writer.write(writer.relative, 1);
            const QByteArray old = bytesOf(writer.relative);
            systemfiles::SetSaveCallFault([&](SaveCall call, const QString&) { return call == failing ? EIO : 0; });
            EXPECT_THROW(writer.write(writer.relative, 2), Failure);
            systemfiles::SetSaveCallFault(nullptr);
            if (failing == SaveCall::Sync) {
                EXPECT_EQ(bytesOf(writer.relative), old);
            }
            RecoverInterruptedSaves();
            EXPECT_EQ(leftovers(), QStringList());
        }
    }
}

TEST_F(Writers, TheStartUpStepRemovesTemporariesInEveryFolderButNotBeforeABatchIsFinished)
{
    writeBytes(QStringLiteral("\\StudentRosters\\Roster2\\Roster2.txt.quillon-new"), "half a roster");
    writeBytes(QStringLiteral("\\ResourceFiles\\HotLunch\\Meals1.txt.quillon-new"), "half a menu");
    const QByteArray roster = bytesOf(QStringLiteral("\\StudentRosters\\Roster2\\Roster2.txt"));
    RecoverInterruptedSaves();
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(bytesOf(QStringLiteral("\\StudentRosters\\Roster2\\Roster2.txt")), roster);

    // A complete batch whose new file cannot take its place yet: the new file is the saved
    // state and stays for the next start.
    QDir(folder).mkpath(QStringLiteral("Scratch/blocked.txt/inside"));
    writeBytes(QStringLiteral("\\Scratch\\blocked.txt.quillon-new"), "saved\r\n");
    writeBytes(QStringLiteral("\\QuillonSaves.journal"), "Quillon save journal 1\nScratch/blocked.txt\ncomplete\n");
    EXPECT_THROW(RecoverInterruptedSaves(), Failure);
    EXPECT_EQ(bytesOf(QStringLiteral("\\Scratch\\blocked.txt.quillon-new")), "saved\r\n");
}

TEST_F(Writers, AFolderInTheWayOrAMissingFolderFailsBeforeAnythingIsWritten)
{
    QDir(folder).mkpath(QStringLiteral("Scratch/taken.txt"));
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        EXPECT_THROW(writer.write(QStringLiteral("\\Scratch\\taken.txt"), 1), Failure);
        EXPECT_THROW(writer.write(QStringLiteral("\\NoSuchFolder\\x.txt"), 1), Failure);
        EXPECT_EQ(leftovers(), QStringList());
    }
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/NoSuchFolder")));
}

} // namespace
} // namespace quillon::test
