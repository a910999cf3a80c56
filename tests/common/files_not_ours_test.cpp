// Files that are not the program's to use: a data file or a folder whose symbolic link leads out
// of the program folder, and a data file made read-only. Each is told, naming the file; nothing
// outside is read or written, and a read-only file is never replaced.
#include "support/bank_fixture.h"
#include "common/SaveBatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace quillon::test {
namespace {

const QString kOne = QStringLiteral("1");

// Adds to the bank fixture a folder outside the program folder with one file in it, and helpers to
// link to it and to check what was told.
class FilesNotOurs : public BankFixture {
protected:
    // A folder outside the program folder, holding what a system's own file holds.
    QTemporaryDir outside;
    // Built from outside.path(), so it has to stay declared after outside: members are initialised
    // in the order they are declared.
    const QString accounts = outside.path() + QStringLiteral("/passwd");
    const QByteArray accountLines = "root:x:0:0:root:/root:/bin/bash\nalice:x:1000:1000::/home/alice:/bin/sh\n";

    FilesNotOurs()
    {
        // The file closes when it goes out of scope, so the lines are on disk before a test links
        // to them.
        QFile file(accounts);
        if (file.open(QIODevice::WriteOnly))
            file.write(accountLines);
    }

    void link(const QString& target, const QString& relative) const
    {
        // QFile::link does not replace an existing name, so the roster's own file has to go first.
        // A relative target is resolved from the folder the link is in.
        QFile::remove(pathOf(relative));
        ASSERT_TRUE(QFile::link(target, pathOf(relative)));
    }

    void expectTold(const QString& relative, const QString& words)
    {
        // Ends this helper when the count is not one, so failures[0] is not read from an empty
        // list. The calling test still runs on.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].failure.file().compare(relative, Qt::CaseInsensitive), 0) << qPrintable(failures[0].message());
        EXPECT_TRUE(failures[0].message().contains(words)) << qPrintable(failures[0].message());
        // Lets a later check in the same test start from none.
        failures.clear();
    }

    static mode_t modeOf(const QString& path)
    {
        // Starts zeroed, so a failed stat gives mode 0. The mask drops the file type and keeps the
        // permission bits: 0100444 becomes 0444.
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mode & 0777;
    }
};

TEST_F(FilesNotOurs, ARosterFileLinkedOutOfTheFolderIsToldAndNeverShownOrWrittenThrough)
{
    writeRoster(kOne, namesOf(3));
    const QString names = rosters::RosterFile(rosters::stem::Names, kOne);
    link(accounts, names);

    const BankBoard& board = boardOn(kOne);
    expectTold(names, QStringLiteral("only paths inside the program folder are allowed"));
    EXPECT_FALSE(board.visible()) << "the system's accounts are no students";

    // Called outside a dispatch, so the Failure reaches the test itself instead of being told.
    EXPECT_THROW(SaveListFile(names, {QStringLiteral("Ana")}), Failure);
    EXPECT_THROW(LoadListFileIfPresent(names), Failure) << "there, so never taken for missing";
    QFile outsideFile(accounts);
    ASSERT_TRUE(outsideFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(outsideFile.readAll(), accountLines);
    // A save that swapped the link for an ordinary file would leave the outside lines intact, yet
    // fail here.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/StudentRosters/Roster1/Roster1.txt")).isSymLink());
}

TEST_F(FilesNotOurs, ARosterFolderLinkedOutOfTheFolderIsToldAndNothingIsWrittenInIt)
{
    writeRoster(kOne, namesOf(3));
    // The whole roster folder, moved outside and linked back.
    const QString rosterFolder = pathOf(rosters::RosterFolder(kOne));
    const QString moved = outside.path() + QStringLiteral("/Roster1");
    QDir().mkpath(moved);
    // The copies are made before the folder is removed, and the removal has to come before the
    // link, which needs the name free.
    for (const QString& name : QDir(rosterFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(rosterFolder + QLatin1Char('/') + name, moved + QLatin1Char('/') + name));
    ASSERT_TRUE(QDir(rosterFolder).removeRecursively());
    ASSERT_TRUE(QFile::link(moved, rosterFolder));
    const QString counts = rosters::RosterFile(rosters::stem::BankAccount, kOne);

    const BankBoard& board = boardOn(kOne);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].message().contains(QStringLiteral("only paths inside the program folder are allowed")))
        << qPrintable(failures[0].message());
    // Only the folder is pinned, so the test does not depend on which roster file the board reads
    // first.
    EXPECT_TRUE(failures[0].failure.file().startsWith(rosters::RosterFolder(kOne), Qt::CaseInsensitive));
    failures.clear();
    EXPECT_FALSE(board.visible());

    const QStringList before = QDir(moved).entryList(QDir::Files);
    EXPECT_THROW(SaveListFile(counts, {QStringLiteral("9")}), Failure);
    // This file does not exist yet, so the refusal has to come from the folder on its path and not
    // from the file.
    EXPECT_THROW(SaveListFile(rosters::RosterFile(QStringLiteral("NewFile"), kOne), {QStringLiteral("9")}), Failure);
    // Neither of the two folders exists, so a check made only on the last one would come too late
    // to keep AbsentLists from being made outside.
    EXPECT_THROW(MakeFolders(rosters::RosterFolder(kOne) + QStringLiteral("\\AbsentLists\\More")), Failure);
    EXPECT_THROW(ListFolder(rosters::RosterFolder(kOne)), Failure);
    EXPECT_EQ(QDir(moved).entryList(QDir::Files), before);
    EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("/AbsentLists/More")));
}

TEST_F(FilesNotOurs, ALinkThatStaysInTheFolderIsReadAsItsFile)
{
    writeRoster(kOne, namesOf(3));
    const QString names = rosters::RosterFile(rosters::stem::Names, kOne);
    const QString kept = QStringLiteral("\\StudentRosters\\Roster1\\NamesKept.txt");
    ASSERT_TRUE(QFile::rename(pathOf(names), pathOf(kept)));
    // The target is a bare name, so it resolves within Roster1 and the link stays inside the
    // program folder.
    link(QStringLiteral("NamesKept.txt"), names);
    const BankBoard& board = boardOn(kOne);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(failures.empty()) << qPrintable(failures.front().message());
    EXPECT_TRUE(board.visible());
    // Slots count from 1 and the names from 0, so slot 2 shows namesOf(3)[1].
    EXPECT_EQ(panelOf(board, 2).StudentLBL.caption(), namesOf(3)[1]);
}

TEST_F(FilesNotOurs, AReadOnlyCountFileIsToldAtExitAndKeptAsItWas)
{
    writeRoster(kOne, namesOf(3));
    SaveListFile(rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), kOne), {QStringLiteral("OFF")});
    const QString counts = rosters::RosterFile(rosters::stem::BankAccount, kOne);
    // 0444 still allows reading, so the board opens as usual and only the save has something to
    // stop it.
    ASSERT_EQ(::chmod(QFile::encodeName(pathOf(counts)).constData(), 0444), 0);
    const QByteArray held = bytesOf(counts);

    BankBoard& board = boardOn(kOne);
    Click(board.Panel[0].Add1GREEN);
    Click(board.ExitButton);
    // Exactly one failure is expected over the point and the exit together.
    expectTold(counts, QStringLiteral("RosterBankAccount1.txt is read-only"));
    EXPECT_EQ(bytesOf(counts), held);
    // Catches a save that puts a new file in place of the old one, or loosens the mode to write,
    // even if the bytes came out the same.
    EXPECT_EQ(modeOf(pathOf(counts)), mode_t(0444));
}

} // namespace
} // namespace quillon::test
