/*
 * Wraps the POSIX calls that read files whole and make saves last. A read goes from path to
 * descriptor, then through a loop that fills one growing buffer; when it fails, the caller gets an
 * empty optional or a negative descriptor and errno keeps the reason for LastReason. The opens,
 * syncs, rename and folder check first ask one process-wide test hook, which can fail them before
 * the system is reached.
 */
#include "common/SystemFiles.h"

#include "common/FileWriter.h"

#include <QFile>

#include <cstdio>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon::systemfiles {

QByteArray NameOf(const QString& path)
{
    return QFile::encodeName(path);
}

// Reads errno, so ask right after the failed call, before another call overwrites it.
QString LastReason()
{
    return qt_error_string(errno);
}

Descriptor::~Descriptor()
{
    if (fd >= 0)
        ::close(fd);
}

std::optional<qsizetype> ReadUpTo(int fd, char* into, qsizetype size)
{
    qsizetype filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, into + filled, size_t(size - filled));
        // A signal that arrives before any byte is read is no failure: the same read is made
        // again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

std::optional<qint64> SizeOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return qint64(status.st_size);
}

std::optional<QByteArray> ReadToEnd(int fd)
{
    // Into the bytes kept: first a piece that holds a data file whole. A file that fills it is
    // asked its size once, and the rest read in one piece, with nothing copied as it grows;
    // a file that grows meanwhile, or tells no size, doubles the room each time it fills.
    constexpr qsizetype kFirstPiece = 16384;
    QByteArray bytes(kFirstPiece, Qt::Uninitialized);
    qsizetype filled = 0;
    bool sizeAsked = false;
    for (;;) {
        if (filled == bytes.size()) {
            qsizetype room = 2 * bytes.size();
            if (!sizeAsked) {
                // The extra byte lets the end show without another resize: a 20000-byte file fills
                // the first 16384, gets room for 20001, and the next 3616 bytes leave one free.
                if (const std::optional<qint64> size = SizeOf(fd); size && *size >= filled)
                    room = qsizetype(*size) + 1;
            }
            sizeAsked = true;
            bytes.resize(room);
        }
        const std::optional<qsizetype> got = ReadUpTo(fd, bytes.data() + filled, bytes.size() - filled);
        if (!got)
            return std::nullopt;
        filled += *got;
        // ReadUpTo stops short only at the end of the file, so free room means all is read; a full
        // buffer proves nothing and goes round again.
        if (filled < bytes.size()) {
            bytes.resize(filled);
            return bytes;
        }
    }
}

std::optional<QByteArray> ReadFile(const QString& path)
{
    const Descriptor file(OpenToRead(path));
    return file.fd < 0 ? std::nullopt : ReadToEnd(file.fd);
}

namespace {

SaveCallFault& saveCallFault()
{
    static SaveCallFault fault;
    return fault;
}

// Whether a test fails the call; errno then says why, as the system would.
bool failedByTest(SaveCall call, const QString& path)
{
    if (!saveCallFault())
        return false;
    const int error = saveCallFault()(call, path);
    errno = error;
    return error != 0;
}

} // namespace

int OpenToRead(const QString& path)
{
    // Must come before the open: finishing the batch renames a new file over this path, and a
    // descriptor opened earlier would still read the old one.
    writer::FinishSaveOf(path);
    if (failedByTest(SaveCall::OpenToRead, path))
        return -1;
    return ::open(NameOf(path).constData(), O_RDONLY | O_CLOEXEC);
}

int OpenOrMake(const QString& path)
{
    if (failedByTest(SaveCall::OpenOrMake, path))
        return -1;
    return ::open(NameOf(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

bool MayWriteIn(const QString& folder)
{
    // Making or removing a folder's entries takes both write and search permission.
    return !failedByTest(SaveCall::WriteIn, folder) && ::access(NameOf(folder).constData(), W_OK | X_OK) == 0;
}

bool Sync(int fd, const QString& path)
{
    return !failedByTest(SaveCall::Sync, path) && ::fsync(fd) == 0;
}

bool SyncFolder(const QString& folder)
{
    if (failedByTest(SaveCall::SyncFolder, folder))
        return false;
    const Descriptor dir(::open(NameOf(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

bool Rename(const QString& from, const QString& to)
{
    // The hook is given the name being replaced, not the temporary one.
    return !failedByTest(SaveCall::Rename, to) && std::rename(NameOf(from).constData(), NameOf(to).constData()) == 0;
}

void SetSaveCallFault(SaveCallFault fault)
{
    saveCallFault() = std::move(fault);
}

} // namespace quillon::systemfiles
