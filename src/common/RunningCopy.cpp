#include "common/RunningCopy.h"

#include "common/ProgramFolder.h"
#include "common/SystemFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <utility>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quillon {
namespace {

using systemfiles::NameOf;

const QString kLockName = QStringLiteral("Quillon.lock");

struct Held {
    int lock = -1;
    int listening = -1;
    QByteArray socketPath;
    QPointer<QSocketNotifier> notifier; // the application's, so it goes before the toolkit
    std::function<void()> comeForward;
};

Held& held()
{
    static Held state;
    return state;
}

// In the user's own runtime folder (or the temporary folder, under the user's number), named
// after the program folder as the system finds it, so two spellings of one folder meet.
std::optional<sockaddr_un> socketAddress()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    const QString found = QFileInfo(ProgramFolder()).canonicalFilePath();
    const QString folder = found.isEmpty() ? ProgramFolder() : found;
    const QByteArray name = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QByteArray path = NameOf(base) + "/quillon-" + QByteArray::number(::getuid()) + '-' + name + ".socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

const sockaddr* asAddress(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

// Whether the process at the other end of a connected socket is this user's.
bool sameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// A later start has connected: the connection is the whole request.
void answer()
{
    const systemfiles::Descriptor asking(::accept4(held().listening, nullptr, nullptr, SOCK_CLOEXEC));
    if (asking.fd >= 0 && sameUser(asking.fd) && held().comeForward)
        held().comeForward();
}

// The socket bound to the address, readable and writable by this user alone, and listening.
int listenAt(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // A socket a killed copy left: the folder is this copy's, so nobody answers there.
    ::unlink(address.sun_path);
    if (::bind(fd, asAddress(address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    if (::chmod(address.sun_path, 0600) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        ::unlink(address.sun_path);
        return -1;
    }
    return fd;
}

} // namespace

QString LockFileName()
{
    return kLockName;
}

FolderHolder HoldProgramFolder(QString* why)
{
    Held& state = held();
    if (state.lock >= 0)
        return FolderHolder::ThisCopy;
    const auto refused = [why](const QString& reason) {
        if (why)
            *why = reason;
        return FolderHolder::NoOne;
    };
    // Closed on every program this one starts, so no other process keeps the lock after it. A
    // lock file this user may only read locks all the same.
    const QString path = ProgramFolder() + QLatin1Char('/') + kLockName;
    int fd = systemfiles::OpenOrMake(path);
    if (fd < 0) {
        const QString notMade = systemfiles::LastReason();
        fd = systemfiles::OpenToRead(path);
        if (fd < 0 && errno == ENOENT)
            return refused(QStringLiteral("it cannot be made in the folder (%1)").arg(notMade));
        if (fd < 0)
            return refused(QStringLiteral("it cannot be opened (%1)").arg(systemfiles::LastReason()));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        const QString reason = systemfiles::LastReason();
        ::close(fd);
        return taken ? FolderHolder::AnotherCopy : refused(QStringLiteral("it cannot be locked (%1)").arg(reason));
    }
    state.lock = fd;
    return FolderHolder::ThisCopy;
}

QString WhyTheProgramFolderCannotBeWritten()
{
    return systemfiles::MayWriteIn(ProgramFolder()) ? QString() : systemfiles::LastReason();
}

void LetGoOfProgramFolder()
{
    Held& state = held();
    delete state.notifier;
    if (state.listening >= 0) {
        ::close(std::exchange(state.listening, -1));
        ::unlink(state.socketPath.constData());
    }
    if (state.lock >= 0)
        ::close(std::exchange(state.lock, -1));
    state.comeForward = nullptr;
}

bool AskRunningCopyToComeForward()
{
    const std::optional<sockaddr_un> address = socketAddress();
    if (!address)
        return false;
    const systemfiles::Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // The socket's owner is checked too: only this user's own copy is told anything.
    return socket.fd >= 0 && ::connect(socket.fd, asAddress(*address), sizeof *address) == 0 && sameUser(socket.fd);
}

void AnswerLaterStarts(std::function<void()> comeForward)
{
    Held& state = held();
    state.comeForward = std::move(comeForward);
    if (state.listening >= 0)
        return;
    const std::optional<sockaddr_un> address = socketAddress();
    if (!address)
        return;
    state.listening = listenAt(*address);
    if (state.listening < 0)
        return;
    state.socketPath = address->sun_path;
    state.notifier = new QSocketNotifier(state.listening, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(state.notifier, &QSocketNotifier::activated, [] { answer(); });
}

QString RunningCopySocket()
{
    const std::optional<sockaddr_un> address = socketAddress();
    return address ? QFile::decodeName(address->sun_path) : QString();
}

} // namespace quillon
