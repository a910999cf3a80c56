#include "common/SystemFiles.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon::systemfiles {

QByteArray NameOf(const QString& path)
{
    return QFile::encodeName(path);
}

QString LastReason()
{
    return qt_error_string(errno);
}

Descriptor::~Descriptor()
{
    if (fd >= 0)
        ::close(fd);
}

int OpenToRead(const QString& path)
{
    return ::open(NameOf(path).constData(), O_RDONLY | O_CLOEXEC);
}

std::optional<QByteArray> ReadToEnd(int fd)
{
    // Into the bytes kept, made as large as the file says it is and one more, so a file is read
    // in one piece and its end seen at the next read, with nothing copied as it grows; a file
    // that grows meanwhile, or tells no size, doubles the room each time it fills.
    struct stat status {};
    const bool sized = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
    QByteArray bytes(sized ? qsizetype(status.st_size) + 1 : qsizetype(16384), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(2 * bytes.size());
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += got;
    }
}

} // namespace quillon::systemfiles
