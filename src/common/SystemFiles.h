#pragma once
// The system's own calls on files, shared by the one reader (ListFiles, Pictures) and the one
// writer (FileWriter): the toolkit's file object asks the system for a file's kind and size
// around each open and read, several calls more than a whole file needs.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quillon::systemfiles {

// A full path as the system spells it.
QByteArray NameOf(const QString& path);
// The system's reason for the last call that failed ("Permission denied").
QString LastReason();

// Holds a file descriptor open until the end of its scope; negative when the open failed.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// The file at the full `path`, opened to read. A file a batch of saves could not finish is
// finished first (SaveBatch.h), so no reader sees some of the batch new and the rest old; when it
// still cannot be finished, the open throws that Failure.
int OpenToRead(const QString& path);
// Up to `size` bytes from the open file into `into`, fewer only at its end: how many were
// read, or nothing when a read fails.
std::optional<qsizetype> ReadUpTo(int fd, char* into, qsizetype size);
// The open file's size; nothing when it is no plain file.
std::optional<qint64> SizeOf(int fd);
// The rest of the open file, read to its end in pieces that double from 16 KiB; nothing when a
// read fails (LastReason says why: "Is a directory" for a folder).
std::optional<QByteArray> ReadToEnd(int fd);
// The whole file at the full `path`; nothing when it cannot be opened or read (LastReason says
// why).
std::optional<QByteArray> ReadFile(const QString& path);

// The calls that make a save last, each false with the system's reason (LastReason) when it
// fails: the open file's bytes onto the disk, a folder's entries onto the disk, and one name put
// in the place of another in one step.
bool Sync(int fd, const QString& path);
bool SyncFolder(const QString& folder);
bool Rename(const QString& from, const QString& to);

// The file at the full `path` opened to read and write, made (0644) when missing; negative with
// the system's reason (LastReason) when it cannot be.
int OpenOrMake(const QString& path);
// Whether this process may make, replace and delete files in the folder; false with the
// system's reason (LastReason).
bool MayWriteIn(const QString& folder);

// Tests fail those calls as a full or failing disk, or a file or folder this user may not use,
// would (a test run by the superuser, whom no file's mode stops): the hook gives the error a
// call on `path` fails with (ENOSPC, EIO, EACCES), or 0 to make it. An empty hook removes it.
enum class SaveCall { Sync, SyncFolder, Rename, OpenToRead, OpenOrMake, WriteIn };
using SaveCallFault = std::function<int(SaveCall call, const QString& path)>;
void SetSaveCallFault(SaveCallFault fault);

} // namespace quillon::systemfiles
