// One copy of Quillon on a program folder: a second start finds the folder held, brings the
// running copy to the front and ends; a lock that cannot be taken stops the start; a copy that
// was killed holds nothing; no other user's process drives the program or passes for it.
#include "app/StartUp.h"
#include "common/RunningCopy.h"
#include "common/SystemFiles.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillon::test {
namespace {

class RunningCopy : public ProgramFixture {
protected:
    // The fixture links what the built folder holds besides data; a lock file a copy run there
    // left is that copy's, not this test's.
    RunningCopy() { QFile::remove(folder + QStringLiteral("/Quillon.lock")); }
    ~RunningCopy() override
    {
        systemfiles::SetSaveCallFault(nullptr);
        LetGoOfProgramFolder();
        otherCopyLetsGo();
    }

    QString lockPath() const { return folder + QStringLiteral("/Quillon.lock"); }
    // The folder's mode for this user, and the same refusal by the system-file layer, which
    // stops a test run by the superuser (whom no mode stops) as the mode stops a teacher.
    void folderReadOnly(bool on)
    {
        QFile::setPermissions(folder, on ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void refuse(std::function<bool(systemfiles::SaveCall call, const QString& path)> refused)
    {
        systemfiles::SetSaveCallFault([refused = std::move(refused)](systemfiles::SaveCall call, const QString& path) {
            return refused(call, path) ? EACCES : 0;
        });
    }

    // Another copy's hold on the folder: a lock of its own on the folder's lock file.
    void anotherCopyHoldsTheFolder()
    {
        otherCopy_ = ::open(QFile::encodeName(folder + QStringLiteral("/Quillon.lock")).constData(), O_RDWR | O_CREAT, 0644);
        ASSERT_EQ(::flock(otherCopy_, LOCK_EX | LOCK_NB), 0);
    }
    void otherCopyLetsGo()
    {
        if (otherCopy_ >= 0)
            ::close(std::exchange(otherCopy_, -1));
    }
    void answerCounting()
    {
        AnswerLaterStarts([this] { ++cameForward; });
    }
    // Runs the events a later start's call brings.
    bool cameForwardOnce()
    {
        return QTest::qWaitFor([this] { return cameForward > 0; }, 5000) && cameForward == 1;
    }

    int cameForward = 0;

private:
    int otherCopy_ = -1;
};

TEST_F(RunningCopy, TheFolderHeldByAnotherCopyIsRefusedAndAKilledCopyHoldsNothing)
{
    anotherCopyHoldsTheFolder();
    EXPECT_EQ(HoldProgramFolder(), FolderHolder::AnotherCopy);

    // A copy that holds the folder and is killed: its lock goes with it.
    otherCopyLetsGo();
    EXPECT_EXIT(
        {
            if (HoldProgramFolder() == FolderHolder::ThisCopy)
                std::raise(SIGKILL);
            std::_Exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(HoldProgramFolder(), FolderHolder::ThisCopy);
}

// A lock that cannot be taken is told, naming the folder, and this copy does not run on it.
TEST_F(RunningCopy, ALockThatCannotBeTakenIsToldAndTheCopyDoesNotRunOnTheFolder)
{
    using systemfiles::SaveCall;
    pid_t holder = -1;
    const struct {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
        QString told;
    } cases[] = {
        {"a lock file of mode 000 (another user's, or the superuser's)",
         [&] {
             QFile lock(lockPath());
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             lock.setPermissions(QFileDevice::Permissions());
             refuse([&](SaveCall call, const QString& path) {
                 return (call == SaveCall::OpenOrMake || call == SaveCall::OpenToRead) && path == lockPath();
             });
         },
         [&] {
             QFile::setPermissions(lockPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             QFile::remove(lockPath());
         },
         QStringLiteral("Quillon.lock cannot be opened (Permission denied)")},
        {"a folder this user may not write in, with no lock file yet",
         [&] {
             folderReadOnly(true);
             refuse([&](SaveCall call, const QString& path) { return call == SaveCall::OpenOrMake && path == lockPath(); });
         },
         [&] { folderReadOnly(false); }, QStringLiteral("Quillon.lock cannot be made in the folder (Permission denied)")},
        {"a lock another process holds, not answering",
         [&] {
             int ready[2];
             ASSERT_EQ(::pipe(ready), 0);
             holder = ::fork();
             if (holder == 0) {
                 const int fd = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT, 0644);
                 const char byte = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
                 static_cast<void>(::write(ready[1], &byte, 1));
                 ::pause();
                 std::_Exit(0);
             }
             char byte = 0;
             ASSERT_EQ(::read(ready[0], &byte, 1), 1);
             ASSERT_EQ(byte, 1);
             ::close(ready[0]);
             ::close(ready[1]);
         },
         [&] {
             ::kill(holder, SIGKILL);
             ::waitpid(holder, nullptr, 0);
         },
         QStringLiteral("open already")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const bool runs = TakeTheProgramFolder();
        c.undo();
        systemfiles::SetSaveCallFault(nullptr);

        EXPECT_FALSE(runs);
        EXPECT_FALSE(QFile::exists(RunningCopySocket())) << "no later start is answered";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(c.told)) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(folder)) << messages[0].text.toStdString();
        messages.clear();
        // Nothing of it is held: once the lock can be taken, the next start runs.
        ASSERT_TRUE(TakeTheProgramFolder());
        LetGoOfProgramFolder();
        QFile::remove(lockPath());
        EXPECT_TRUE(messages.empty());
        messages.clear();
    }
}

// A folder owned by another (a lock file it left, which this user may read, locks all the same)
// that this user may not write in: Quillon starts, and says once that nothing can be saved.
TEST_F(RunningCopy, AFolderThatCannotBeWrittenIsToldOnceAtTheStart)
{
    using systemfiles::SaveCall;
    {
        QFile lock(lockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(lockPath(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    folderReadOnly(true);
    refuse([&](SaveCall call, const QString& path) {
        return (call == SaveCall::OpenOrMake && path == lockPath()) || (call == SaveCall::WriteIn && path == folder);
    });

    const bool runs = TakeTheProgramFolder();
    folderReadOnly(false);

    EXPECT_TRUE(runs);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("the folder %1 cannot be written").arg(folder)))
        << messages[0].text.toStdString();
}

TEST_F(RunningCopy, ALaterStartBringsTheRunningCopyForwardAndEnds)
{
    // This process is the later start; the running copy holds the folder and answers.
    anotherCopyHoldsTheFolder();
    answerCounting();
    EXPECT_FALSE(TakeTheProgramFolder());
    EXPECT_TRUE(cameForwardOnce());
    EXPECT_TRUE(messages.empty()) << "the running copy shows itself; nothing more is said";

    // A running copy that does not answer: the later start says so, and still ends.
    LetGoOfProgramFolder();
    EXPECT_FALSE(QFile::exists(RunningCopySocket())) << "the socket goes with its copy";
    EXPECT_FALSE(TakeTheProgramFolder());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("open already"))) << messages[0].text.toStdString();
}

TEST_F(RunningCopy, TheCopyHoldingTheFolderAnswersEachLaterStartOfItsUser)
{
    ASSERT_TRUE(TakeTheProgramFolder());
    answerCounting();
    EXPECT_TRUE(AskRunningCopyToComeForward());
    EXPECT_TRUE(cameForwardOnce());
    const QFileInfo socket(RunningCopySocket());
    EXPECT_EQ(socket.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions()) << "readable and writable by its user alone";
}

// Run as root, so a process of another user can be made: its call brings nothing forward, even on
// a socket anyone may reach, and a socket of its own where this user's copy would answer is not
// taken for the running copy.
TEST_F(RunningCopy, AnotherUsersProcessNeitherDrivesTheProgramNorPassesForIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    constexpr uid_t kNobody = 65534;
    // The socket in a folder the other user may reach and write in.
    const QTemporaryDir shared(QStringLiteral("/dev/shm/quillon-socket-XXXXXX"));
    ASSERT_TRUE(shared.isValid());
    ::chmod(QFile::encodeName(shared.path()).constData(), 01777);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared.path()));
    const QByteArray path = QFile::encodeName(RunningCopySocket());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const auto asAnotherUser = [&](auto&& act) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                std::_Exit(3);
            act();
        }
        return child;
    };

    ASSERT_TRUE(TakeTheProgramFolder());
    answerCounting();
    ::chmod(path.constData(), 0777);
    const pid_t asking = asAnotherUser([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        std::_Exit(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : 1);
    });
    int status = 0;
    ::waitpid(asking, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0) << "it reached the socket";
    QTest::qWait(200);
    EXPECT_EQ(cameForward, 0);

    LetGoOfProgramFolder();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t squatting = asAnotherUser([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::chmod(address.sun_path, 0777);
        ::listen(fd, 4);
        const char byte = 1;
        static_cast<void>(::write(ready[1], &byte, 1));
        ::pause();
        std::_Exit(0);
    });
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_FALSE(AskRunningCopyToComeForward());
    ::kill(squatting, SIGKILL);
    ::waitpid(squatting, &status, 0);
    ::unlink(path.constData());
    ::close(ready[0]);
    ::close(ready[1]);
    qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace
} // namespace quillon::test
