#include "common/SystemFiles.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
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
    // In large pieces, into the bytes kept: a data file or picture is read in one or two.
    constexpr qsizetype kPiece = 16384;
    QByteArray bytes;
    for (;;) {
        const qsizetype done = bytes.size();
        bytes.resize(done + kPiece);
        const ssize_t got = ::read(fd, bytes.data() + done, kPiece);
        if (got < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(done + got);
        if (got == 0)
            return bytes;
    }
}

} // namespace quillon::systemfiles
