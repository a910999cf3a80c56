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
    // Into the bytes kept, in pieces that double: a data file is read in one, a picture of a
    // few hundred kilobytes in a few.
    QByteArray bytes;
    qsizetype piece = 16384;
    for (;;) {
        const qsizetype done = bytes.size();
        bytes.resize(done + piece);
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(piece));
        if (got < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(done + got);
        if (got == 0)
            return bytes;
        if (got == piece)
            piece *= 2;
    }
}

} // namespace quillon::systemfiles
