#include "common/FileWriter.h"

#include "common/Failure.h"
#include "common/ProgramFolder.h"
#include "common/SystemFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon {
namespace {

// Every file the writer makes is readable by all, as the shipped files are.
constexpr mode_t kFileMode = 0644;
const QString kTemporarySuffix = QStringLiteral(".quillon-new");

SaveStepHook& stepHook()
{
    static SaveStepHook hook;
    return hook;
}

Failure writeFailure(const QString& relative, const QString& reason)
{
    return Failure(Failure::Action::Write, relative, reason.isEmpty() ? QStringLiteral("the disk refused it") : reason);
}

using systemfiles::Descriptor;
using systemfiles::LastReason;
using systemfiles::NameOf;
using systemfiles::OpenToRead;

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Makes the open file readable by all and waits until the disk holds it.
void settle(int fd, const QString& path, const QString& relative)
{
    if (::fchmod(fd, kFileMode) != 0 || !systemfiles::Sync(fd, path))
        throw writeFailure(relative, LastReason());
}

// A temporary that has been filled is put in place; a failure on the way takes it away again.
void putInPlace(const QString& temporary, const QString& target, const QString& relative)
{
    try {
        writer::Reached(SaveStep::FileWritten, relative);
        writer::Replace(temporary, target, relative);
    } catch (const Failure&) {
        writer::RemoveFile(temporary);
        throw;
    }
    writer::SyncFolder(QFileInfo(target).path(), relative);
    writer::Reached(SaveStep::FileReplaced, relative);
}

} // namespace

namespace writer {

// Writing the bytes again would change nothing (the count a window writes as it opens, a switch
// set as it was, the dock's count at Exit), whatever the file's mode: a file the teacher made
// read-only, or a folder that cannot be written, stops no one who changed nothing. Syncing a
// file costs a classroom computer milliseconds.
bool HoldsAlready(const QString& path, const QByteArray& bytes)
{
    const Descriptor file(OpenToRead(path));
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != bytes.size())
        return false;
    const std::optional<QByteArray> held = systemfiles::ReadToEnd(file.fd);
    return held && *held == bytes;
}

void RefuseReadOnly(const QString& path, const QString& relative)
{
    const QByteArray name = NameOf(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return; // a new file
    // The owner's write bit is the read-only mark, whoever runs the program (the system's
    // administrator may write any file).
    if ((status.st_mode & S_IWUSR) == 0 || ::access(name.constData(), W_OK) != 0)
        throw writeFailure(relative, QStringLiteral("it is read-only"));
}

QString TargetPath(const QString& relative)
{
    const QString path = ResolvePath(relative, PathUse::NewOrExisting);
    if (QFileInfo(path).isDir())
        throw writeFailure(relative, QStringLiteral("it is a folder"));
    return path;
}

QString TemporaryOf(const QString& path)
{
    return path + kTemporarySuffix;
}

void WriteSynced(const QString& path, const QByteArray& bytes, const QString& relative, bool append)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    const Descriptor file(::open(NameOf(path).constData(), flags, kFileMode));
    if (file.fd < 0 || !writeAll(file.fd, bytes))
        throw writeFailure(relative, LastReason());
    settle(file.fd, path, relative);
}

void Replace(const QString& source, const QString& target, const QString& relative)
{
    if (!systemfiles::Rename(source, target))
        throw writeFailure(relative,
                           QStringLiteral("the new file could not take the old one's place (%1)").arg(LastReason()));
}

void SyncFolder(const QString& folder, const QString& relative)
{
    if (!systemfiles::SyncFolder(folder))
        throw writeFailure(relative, QStringLiteral("its folder could not be written to the disk (%1)").arg(LastReason()));
}

void RemoveFile(const QString& path)
{
    std::remove(NameOf(path).constData());
}

void Reached(SaveStep step, const QString& relative)
{
    if (stepHook())
        stepHook()(step, relative);
}

} // namespace writer

void SaveFileBytes(const QString& relative, const QByteArray& bytes)
{
    const QString target = writer::TargetPath(relative);
    if (writer::HoldsAlready(target, bytes))
        return;
    writer::RefuseReadOnly(target, relative);
    const QString temporary = writer::TemporaryOf(target);
    try {
        writer::WriteSynced(temporary, bytes, relative);
    } catch (const Failure&) {
        writer::RemoveFile(temporary);
        throw;
    }
    putInPlace(temporary, target, relative);
}

void SaveFileThrough(const QString& relative, const std::function<void(const QString& path)>& fill)
{
    const QString target = writer::TargetPath(relative);
    writer::RefuseReadOnly(target, relative);
    const QString temporary = writer::TemporaryOf(target);
    try {
        writer::RemoveFile(temporary);
        fill(temporary);
        const Descriptor file(OpenToRead(temporary));
        if (file.fd < 0)
            throw writeFailure(relative, QStringLiteral("nothing was written"));
        settle(file.fd, temporary, relative);
    } catch (...) {
        writer::RemoveFile(temporary);
        throw;
    }
    putInPlace(temporary, target, relative);
}

void FinishInterruptedSaves()
{
    writer::RecoverJournal();
}

// Every temporary in the program folder, in its folders too (not those the folder links to).
void RemoveLeftoverTemporaries()
{
    QDirIterator it(ProgramFolder(), {QLatin1Char('*') + kTemporarySuffix}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString temporary = it.next();
        // The new file of a batch that could not finish is its saved state.
        if (!writer::WaitsOnUnfinishedSave(temporary.chopped(kTemporarySuffix.size())))
            writer::RemoveFile(temporary);
    }
}

void RecoverInterruptedSaves()
{
    FinishInterruptedSaves();
    RemoveLeftoverTemporaries();
}

void SetSaveStepHook(SaveStepHook hook)
{
    stepHook() = std::move(hook);
}

} // namespace quillon
