// One copy of Quillon on a program folder: a second start finds the folder held, brings the
// running copy to the front and ends; a copy that was killed holds nothing; no other user's
// process drives the program or passes for it.
#include "app/StartUp.h"
#include "common/RunningCopy.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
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
        LetGoOfProgramFolder();
        otherCopyLetsGo();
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
