// The attendance history: the saved days of the roster it opened on, a day shown whole, and
// Erase, which deletes only that roster's day files, goes on past one it cannot delete and
// leaves the index listing what is left.
#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceLaunch.h"
#include "support/attendance_fixture.h"
#include "common/FileWriter.h"
#include "common/SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quillon::test {
namespace {

// Follows a roster's saved days through three places that have to agree: the day files in its
// folder, the index file that names them, and the list on the history form. The tests write the
// files, open the history, which fills its list from the index, and press Erase and then Yes,
// which deletes the day files found in the folder and rewrites the index. What went wrong is read
// from the fixture's failures and messages. One test holds a save unfinished through a fault hook,
// and another makes a file undeletable through the file system itself.
const QString kRoster1 = QStringLiteral("1");
const QString kRoster2 = QStringLiteral("2");

class AttendanceHistoryTest : public AttendanceFixture {
protected:
    // The fault hook is shared by the whole program and one test's hook refers to that test's
    // local variables. Clearing it here also covers a test that an assertion ended early.
    ~AttendanceHistoryTest() override { systemfiles::SetSaveCallFault(nullptr); }

    // The default bytes are enough where it matters only whether the file is there.
    void writeDay(const QString& roster, const QString& name, const QByteArray& bytes = "Room 4\r\n")
    {
        writeBytes(AbsentListsFile(roster, name), bytes);
    }
    bool exists(const QString& roster, const QString& name) const
    {
        return QFileInfo::exists(pathOf(AbsentListsFile(roster, name)));
    }
    // The lines of the index as it is on disk, which may differ from the list the open form shows.
    QStringList index(const QString& roster) const { return CrLfLines(bytesOf(AttendanceDatesFile(roster))); }

    // May return a form that is already open. On the same roster its list stays as it was; on
    // another roster it is filled anew.
    AttendanceHistory& openHistory(const QString& roster)
    {
        OpenAttendanceHistory(roster);
        return forms::the<AttendanceHistory>();
    }

    // Erase, then Yes, as the teacher answers.
    void erase(AttendanceHistory& report)
    {
        // Erase brings up the question that the next line answers, so the order of the two clicks
        // is fixed.
        Click(report.EraseButton);
        Click(forms::the<EraseHistoryQuestion>().YesButton);
    }
};

TEST_F(AttendanceHistoryTest, ListsTheSavedDaysAndShowsAChosenDayWhole)
{
    // The day file as a save leaves it, CR LF line ends included; the box has to give back the
    // same text, line ends and blank lines too.
    const QByteArray day = "Room 4\r\nAbsent Students Today - 3-13-2026\r\n\r\nBen\r\n\r\n"
                           "Present Students Today - 3-13-2026\r\n\r\nAnn\r\n\r\n";
    writeDay(kRoster1, QStringLiteral("3-13-2026.txt"), day);
    writeDay(kRoster1, QStringLiteral("3-14-2026.txt"));
    // The first day is in the index twice while its file exists once.
    SaveListFile(AttendanceDatesFile(kRoster1), {QStringLiteral("3-13-2026.txt"), QStringLiteral("3-14-2026.txt"),
                                                 QStringLiteral("3-13-2026.txt")});

    AttendanceHistory& report = openHistory(kRoster1);

    EXPECT_TRUE(report.visible());
    EXPECT_EQ(report.caption(), QStringLiteral("Attendance History - "));
    EXPECT_EQ(report.width(), 10920);
    EXPECT_EQ(report.height(), 8310);
    EXPECT_EQ(report.DateList.items(), (QStringList{QStringLiteral("3-13-2026.txt"), QStringLiteral("3-14-2026.txt"),
                                                    QStringLiteral("3-13-2026.txt")}));
    // A day saved twice is listed twice; either shows the one file.
    report.DateList.setListIndex(2);
    EXPECT_EQ(report.TXTFileName.text(), QStringLiteral("3-13-2026.txt"));
    EXPECT_EQ(report.ResultTXT.text(), QString::fromLatin1(day));
    // Shown, not edited: nothing typed there would be kept.
    EXPECT_TRUE(static_cast<QTextEdit*>(report.ResultTXT.widget())->isReadOnly());
}

TEST_F(AttendanceHistoryTest, AListedDayWithoutItsFileIsToldAndShowsNothing)
{
    SaveListFile(AttendanceDatesFile(kRoster1), {QStringLiteral("3-13-2026.txt"), QStringLiteral("3-14-2026.txt")});
    // The index names two days, but just the first gets a file.
    writeDay(kRoster1, QStringLiteral("3-13-2026.txt"));
    AttendanceHistory& report = openHistory(kRoster1);
    // Puts a day in the box first, so that the empty box checked at the end was emptied by the
    // failed choice and not merely left blank.
    report.DateList.setListIndex(0);

    report.DateList.setListIndex(1);

    ASSERT_EQ(failures.size(), 1u);
    // The report names the day file that is missing, not the index.
    EXPECT_TRUE(failures[0].failure.file().endsWith(QStringLiteral("3-14-2026.txt")));
    EXPECT_EQ(report.ResultTXT.text(), QString());
}

TEST_F(AttendanceHistoryTest, EraseDeletesOnlyTheDayFilesAndEmptiesTheIndex)
{
    // Month, day and four-figure year, one or two figures for the first two; the ending counts in
    // capitals too.
    const QStringList days{QStringLiteral("3-13-2026.txt"), QStringLiteral("12-1-2025.txt"),
                           QStringLiteral("3-14-2026.TXT")};
    for (const QString& day : days)
        writeDay(kRoster1, day);
    // A read-only day file goes like the others.
    QFile::setPermissions(pathOf(AbsentListsFile(kRoster1, days[1])), QFileDevice::ReadOwner);
    // Other files of the folder stay, whatever their names.
    const QStringList others{QStringLiteral("1-2-3.txt"), QStringLiteral("0-1-2026.txt"), QStringLiteral("-notes.txt"),
                             QStringLiteral("13-1-2026.txt"), QStringLiteral("3-13-2026.txt.bak"),
                             QStringLiteral("Zebra.txt")};
    // Near misses of a day's name: 1-2-3 has no four-figure year, 0 and 13 are no months, and .bak
    // comes after the .txt.
    for (const QString& other : others)
        writeDay(kRoster1, other);
    SaveListFile(AttendanceDatesFile(kRoster1), days);
    // Roster 2's days are no part of it.
    writeDay(kRoster2, QStringLiteral("3-13-2026.txt"));
    // The same day name as in roster 1, so an erase that went to the wrong folder would show.
    SaveListFile(AttendanceDatesFile(kRoster2), {QStringLiteral("3-13-2026.txt")});

    AttendanceHistory& report = openHistory(kRoster1);
    report.DateList.setListIndex(0);
    const QString shown = report.ResultTXT.text();
    erase(report);

    // The read-only file goes as well: on Linux, deleting needs write permission on the folder,
    // not on the file.
    for (const QString& day : days)
        EXPECT_FALSE(exists(kRoster1, day)) << day.toStdString();
    for (const QString& other : others)
        EXPECT_TRUE(exists(kRoster1, other)) << other.toStdString();
    // No bytes at all, not even an empty line.
    EXPECT_EQ(bytesOf(AttendanceDatesFile(kRoster1)), QByteArray());
    EXPECT_EQ(report.DateList.listCount(), 0);
    EXPECT_EQ(report.ResultTXT.text(), shown); // the day shown before stays in the box
    EXPECT_EQ(forms::find<EraseHistoryQuestion>(), nullptr);
    EXPECT_TRUE(exists(kRoster2, QStringLiteral("3-13-2026.txt")));
    EXPECT_EQ(index(kRoster2), QStringList{QStringLiteral("3-13-2026.txt")});
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(messages.empty());
}

// A day the system will not delete, as long as the guard lives. Marked immutable, which even the
// superuser cannot delete; a user who may not set the mark takes write permission from its folder
// instead, and then no day there can be deleted.
class Undeletable {
public:
    explicit Undeletable(QString path) : path_(std::move(path))
    {
        // The mark is tried first because it holds this one file and leaves its neighbours
        // deletable.
        marked_ = setImmutable(true);
        // Permission bits do not stop the superuser, so locking the folder would hold nothing for
        // that user; held() then stays false.
        if (!marked_ && ::geteuid() != 0) {
            folder_ = QFileInfo(path_).absolutePath();
            // Taken before the change, so that the destructor can put back exactly what was there.
            folderPermissions_ = QFile::permissions(folder_);
            // Read and search remain, so the files can still be listed and opened; without write
            // permission no name can be removed from the folder.
            lockedFolder_ = QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }
    // Undoes whichever of the two was done. Left in place, either would keep the file from being
    // deleted after the test as well.
    ~Undeletable()
    {
        if (marked_)
            setImmutable(false);
        if (lockedFolder_)
            QFile::setPermissions(folder_, folderPermissions_);
    }
    // False when neither way worked; a test has to ask before it relies on the file staying.
    bool held() const { return marked_ || lockedFolder_; }
    // True when the folder was locked, in which case its other files cannot be deleted either.
    bool wholeFolder() const { return lockedFolder_; }

private:
    // Sets or clears the immutable bit and returns whether it worked. It fails where the file
    // cannot be opened, the file system has no such flags, or the user may not change them.
    bool setImmutable(bool on)
    {
        // Opening for reading is enough for these calls, and an immutable file could not be opened
        // for writing when the mark is to be cleared.
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        // Just the one bit changes, so the file's other flags are written back as they were read.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Skipped when the flags could not be read; otherwise a made-up value would be written
        // over them.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    QString path_;
    bool marked_ = false;
    QString folder_;
    // Holds a real value only once the folder way has been tried; the destructor uses it only when
    // lockedFolder_ is set.
    QFileDevice::Permissions folderPermissions_;
    bool lockedFolder_ = false;
};

TEST_F(AttendanceHistoryTest, EraseGoesOnPastADayItCannotDeleteAndKeepsItListed)
{
    const QStringList days{QStringLiteral("3-10-2026.txt"), QStringLiteral("3-11-2026.txt"),
                           QStringLiteral("3-12-2026.txt")};
    for (const QString& day : days)
        writeDay(kRoster1, day);
    // The stuck day is listed a second time at the end, to see that both of its entries are kept.
    const QStringList listed = days + QStringList{QStringLiteral("3-11-2026.txt")};
    SaveListFile(AttendanceDatesFile(kRoster1), listed);
    // Made after the day files are written, since a locked folder would take no new ones.
    const Undeletable stuck(pathOf(AbsentListsFile(kRoster1, days[1])));
    if (!stuck.held())
        GTEST_SKIP() << "the superuser cannot set the immutable mark on this file system";
    // With the mark just the middle day stays; with a locked folder all three do.
    const QStringList kept = stuck.wholeFolder() ? days : QStringList{days[1]};

    erase(openHistory(kRoster1));

    for (const QString& day : days)
        EXPECT_EQ(exists(kRoster1, day), kept.contains(day)) << day.toStdString();
    // The index expected: the old one less the erased days, in its old order and with repeats.
    // With the mark set that is 3-11-2026.txt twice.
    QStringList left;
    for (const QString& entry : listed) {
        if (kept.contains(entry))
            left.append(entry);
    }
    EXPECT_EQ(index(kRoster1), left);
    EXPECT_EQ(forms::the<AttendanceHistory>().DateList.items(), left);
    // A day that cannot be deleted is told in one message naming the days kept, not reported as a
    // failure.
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(messages.size(), 1u);
    for (const QString& day : kept)
        EXPECT_TRUE(messages[0].text.contains(day)) << messages[0].text.toStdString();
}

// A day saved while the disk refuses its file a place is held. The erase waits on it as reads
// and saves do: refused while the save cannot finish, with nothing erased, and once the disk
// lets it finish the erase takes that day too, so no start brings it back.
TEST_F(AttendanceHistoryTest, EraseWaitsOnADaySaveThatCouldNotFinish)
{
    const QString today = QStringLiteral("3-15-2026.txt");
    const QString earlier = QStringLiteral("3-14-2026.txt");
    bool mended = false;
    // The hook returns an error number, or 0 to let the call through. It refuses the rename of
    // today's file, the step that puts a save in place, until mended is set; other files are not
    // touched.
    systemfiles::SetSaveCallFault([&](systemfiles::SaveCall call, const QString& path) {
        return !mended && call == systemfiles::SaveCall::Rename && path.endsWith(today) ? ENOSPC : 0;
    });
    // With an earlier save of today the old file has to survive the refusal; without one no file
    // may appear.
    for (const bool savedBefore : {true, false}) {
        // Lets saves through while the round is prepared; the fault is switched on again just
        // before the save under test.
        mended = true;
        SCOPED_TRACE(savedBefore ? "the day saved again" : "the day's first save");
        writeDay(kRoster1, earlier);
        SaveListFile(AttendanceDatesFile(kRoster1), {earlier});
        AttendanceScreen& screen = launchedClassOf(3);
        if (savedBefore)
            Click(screen.SaveAttendanceButton);
        // The index before the failing save, to compare with after the refused erase.
        const QStringList listed = index(kRoster1);
        const QByteArray dayOnFile = savedBefore ? bytesOf(AbsentListsFile(kRoster1, today)) : QByteArray();
        // Open before the save: a held index cannot be read until its save finishes.
        AttendanceHistory& report = openHistory(kRoster1);
        const QStringList shown = report.DateList.items();
        mended = false;
        // One more student signed in makes the new save differ from the one on file, so a day file
        // replaced too early would be noticed.
        dragTile(screen, 2, 5000, 4000);
        Click(screen.SaveAttendanceButton);
        ASSERT_EQ(failures.size(), 1u) << "the save is told as failed";
        // Cleared so that the count after the erase is of the erase alone.
        failures.clear();

        erase(report);

        ASSERT_EQ(failures.size(), 1u) << "the erase is refused";
        const QString told = failures[0].message();
        EXPECT_TRUE(told.startsWith(QStringLiteral("Quillon could not erase the saved attendance days: ")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("its last save could not be finished"))) << told.toStdString();
        failures.clear();
        // The earlier day could have been deleted, but the refusal comes before anything is
        // erased.
        EXPECT_TRUE(exists(kRoster1, earlier));
        EXPECT_EQ(savedBefore ? bytesOf(AbsentListsFile(kRoster1, today)) : QByteArray(), dayOnFile);
        EXPECT_EQ(index(kRoster1), listed);
        // The form's list is left alone too, so the teacher can press Erase again from the same
        // form.
        EXPECT_EQ(report.DateList.items(), shown);

        // The held save can finish now, so the second erase goes ahead and removes today's day
        // with the others.
        mended = true;
        erase(report);
        // Completes whatever is still noted as unfinished. If the erase had left the held save
        // behind, today's file would come back here.
        FinishInterruptedSaves(); // the next start
        // The message after the check is built only when the check fails, so failures[0] is not
        // read from an empty list.
        EXPECT_TRUE(failures.empty()) << failures[0].message().toStdString();
        EXPECT_FALSE(exists(kRoster1, earlier));
        EXPECT_FALSE(exists(kRoster1, today)) << "an erased day comes back";
        EXPECT_EQ(bytesOf(AttendanceDatesFile(kRoster1)), QByteArray());
        EXPECT_EQ(report.DateList.listCount(), 0);
        // Both forms are closed and pending work is settled, so the second round opens a new
        // screen and a new history.
        report.Close();
        forms::the<AttendanceScreen>().Close();
        settle();
        failures.clear();
    }
}

TEST_F(AttendanceHistoryTest, NoChangesNothing)
{
    writeDay(kRoster1, QStringLiteral("3-13-2026.txt"));
    SaveListFile(AttendanceDatesFile(kRoster1), {QStringLiteral("3-13-2026.txt")});
    AttendanceHistory& report = openHistory(kRoster1);

    // The click only raises the question; with No as the answer the file and the list stay as they
    // are.
    Click(report.EraseButton);
    EraseHistoryQuestion& confirm = forms::the<EraseHistoryQuestion>();
    EXPECT_EQ(confirm.caption(), QStringLiteral("Are you sure?"));
    EXPECT_TRUE(played.empty()); // read, not heard
    Click(confirm.NoButton);

    EXPECT_EQ(forms::find<EraseHistoryQuestion>(), nullptr);
    EXPECT_TRUE(exists(kRoster1, QStringLiteral("3-13-2026.txt")));
    EXPECT_EQ(report.DateList.listCount(), 1);
}

TEST_F(AttendanceHistoryTest, TheEraseStaysWithTheRosterTheHistoryOpenedOn)
{
    WriteRoster(1, {.names = ClassOf(5)});
    WriteRoster(2, {.names = ClassOf(5), .className = QStringLiteral("Room 2")});
    // Both rosters get the same day name, so a wrong roster could not hide behind a missing file.
    for (const QString& roster : {kRoster1, kRoster2}) {
        writeDay(roster, QStringLiteral("3-13-2026.txt"));
        SaveListFile(AttendanceDatesFile(roster), {QStringLiteral("3-13-2026.txt")});
    }
    OpenAttendanceOnRoster(kRoster1);
    AttendanceHistory& report = openHistory(kRoster1);
    // The question is now open for roster 1 and stays unanswered while the rest changes.
    Click(report.EraseButton);
    // Meanwhile the screen moves to roster 2 and the history is closed.
    OpenAttendanceOnRoster(kRoster2);
    Click(report.ExitButton);

    // The screen is on roster 2 by now and the history form has been closed, so the question
    // itself must have kept the roster it was asked for.
    Click(forms::the<EraseHistoryQuestion>().YesButton);

    EXPECT_FALSE(exists(kRoster1, QStringLiteral("3-13-2026.txt")));
    EXPECT_TRUE(index(kRoster1).isEmpty());
    EXPECT_TRUE(exists(kRoster2, QStringLiteral("3-13-2026.txt")));
    EXPECT_EQ(index(kRoster2), QStringList{QStringLiteral("3-13-2026.txt")});
}

TEST_F(AttendanceHistoryTest, OpeningOnAnotherRosterShowsThatRostersDays)
{
    // No day files are written: filling the list takes the index alone, and a day's file matters
    // when the day is chosen.
    SaveListFile(AttendanceDatesFile(kRoster1), {QStringLiteral("3-13-2026.txt")});
    SaveListFile(AttendanceDatesFile(kRoster2), {QStringLiteral("3-2-2026.txt"), QStringLiteral("3-3-2026.txt")});
    openHistory(kRoster1);
    // The same roster again only comes to the front: a save meanwhile shows next time.
    SaveListFile(AttendanceDatesFile(kRoster1), {QStringLiteral("3-13-2026.txt"), QStringLiteral("3-15-2026.txt")});
    // Still one entry although the index has two by now, because the form is already on this
    // roster.
    EXPECT_EQ(openHistory(kRoster1).DateList.listCount(), 1);

    AttendanceHistory& report = openHistory(kRoster2);

    // The form has changed rosters, so a later Erase from it would go to roster 2.
    EXPECT_EQ(report.rosterNum(), kRoster2);
    EXPECT_EQ(report.DateList.items(), (QStringList{QStringLiteral("3-2-2026.txt"), QStringLiteral("3-3-2026.txt")}));
}

TEST_F(AttendanceHistoryTest, AMissingIndexReadsAsEmptyAndEraseWritesAnEmptyOne)
{
    // The day file is there and nothing lists it.
    writeDay(kRoster1, QStringLiteral("3-13-2026.txt"));
    removeFile(AttendanceDatesFile(kRoster1));

    AttendanceHistory& report = openHistory(kRoster1);
    EXPECT_EQ(report.DateList.listCount(), 0);
    erase(report);

    // Deleted though the list was empty: the erase goes by the files in the folder, not by the
    // index or the form.
    EXPECT_FALSE(exists(kRoster1, QStringLiteral("3-13-2026.txt")));
    EXPECT_EQ(bytesOf(AttendanceDatesFile(kRoster1)), QByteArray());
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceHistoryTest, AMissingDayFolderIsToldAndNothingIsWritten)
{
    SaveListFile(AttendanceDatesFile(kRoster1), {QStringLiteral("3-13-2026.txt")});
    AttendanceHistory& report = openHistory(kRoster1);
    // Removed once the form is open, so its list still holds the one day when Erase is pressed.
    QDir(pathOf(AbsentListsFolder(kRoster1))).removeRecursively();

    erase(report);

    ASSERT_EQ(failures.size(), 1u);
    // The erase must not make the folder again on its way to failing.
    EXPECT_FALSE(QFileInfo::exists(pathOf(AbsentListsFolder(kRoster1))));
    // The list is emptied by a finished erase alone, so here the day is still shown.
    EXPECT_EQ(report.DateList.listCount(), 1);
}

} // namespace
} // namespace quillon::test
