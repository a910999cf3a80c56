#include "common/SaveBatch.h"

#include "common/Failure.h"
#include "common/ListFiles.h"
#include "common/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quillon {
namespace {

// The journal: a header line, one line per target (relative to the program folder, "/"
// between parts), and, once every new file is synced, a last line "complete". A new file is
// its target's path with kNewSuffix added.
const QString kJournalName = QStringLiteral("QuillonSaves.journal");
const QString kNewSuffix = QStringLiteral(".quillon-new");
const QByteArray kJournalHeader = "Quillon save journal 1";
const QByteArray kCompleteLine = "complete";

SaveStepHook& stepHook()
{
    static SaveStepHook hook;
    return hook;
}

void reached(SaveStep step, const QString& relative = QString())
{
    if (stepHook())
        stepHook()(step, relative);
}

QString journalPath()
{
    return ProgramFolder() + QLatin1Char('/') + kJournalName;
}

QString journalDraftPath()
{
    return journalPath() + kNewSuffix;
}

// A file of the batch: the path shown in failures, the target's absolute path, and the
// target as the journal names it.
struct Target {
    QString relative;
    QString path;
    QString journalName;
    QByteArray bytes;
    QString newPath() const { return path + kNewSuffix; }
};

Failure writeFailure(const QString& relative, const QString& reason)
{
    return Failure(Failure::Action::Write, relative, reason.isEmpty() ? QStringLiteral("the disk refused it") : reason);
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void syncFolders(const QStringList& paths)
{
    QSet<QString> done;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).path();
        if (!done.contains(folder)) {
            done.insert(folder);
            syncFolder(folder);
        }
    }
}

// Writes the bytes to `path`, replacing what is there, and waits until the disk holds them.
void writeSynced(const QString& path, const QByteArray& bytes, const QIODevice::OpenMode mode, const QString& relative)
{
    QFile file(path);
    if (!file.open(mode | QIODevice::Unbuffered))
        throw writeFailure(relative, file.errorString());
    if (file.write(bytes) != bytes.size() || ::fsync(file.handle()) != 0)
        throw writeFailure(relative, file.errorString());
}

// Replaces `target` with `source` in one step, whether or not the target exists.
void replace(const QString& source, const QString& target, const QString& relative)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        throw writeFailure(relative, QStringLiteral("the new file could not take the old one's place"));
}

std::vector<Target> resolveTargets(const std::vector<FileLines>& files)
{
    const QDir root(ProgramFolder());
    std::vector<Target> targets;
    for (const FileLines& file : files) {
        const QString path = ResolvePath(file.relative, PathUse::NewOrExisting);
        // Found now, not once the journal is complete and nothing can be taken back.
        if (QFileInfo(path).isDir())
            throw writeFailure(file.relative, QStringLiteral("it is a folder"));
        Target target{file.relative, path, root.relativeFilePath(path), ListFileBytes(file.lines)};
        // A file named twice keeps its last values, as two saves one after the other would.
        const auto same = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.path == path; });
        if (same != targets.end())
            *same = std::move(target);
        else
            targets.push_back(std::move(target));
    }
    return targets;
}

void writeJournal(const std::vector<Target>& targets)
{
    QByteArray journal = kJournalHeader + '\n';
    for (const Target& target : targets)
        journal += target.journalName.toUtf8() + '\n';
    // Written whole under another name first, so a journal is never half there.
    writeSynced(journalDraftPath(), journal, QIODevice::WriteOnly | QIODevice::Truncate, kJournalName);
    replace(journalDraftPath(), journalPath(), kJournalName);
    syncFolder(ProgramFolder());
}

void removeJournal()
{
    QFile::remove(journalPath());
    syncFolder(ProgramFolder());
}

// Before the journal is complete, a failure takes back what was written.
void takeBack(const std::vector<Target>& targets)
{
    for (const Target& target : targets)
        QFile::remove(target.newPath());
    QFile::remove(journalDraftPath());
    removeJournal();
}

void replaceAll(const std::vector<Target>& targets)
{
    QStringList paths;
    for (const Target& target : targets) {
        replace(target.newPath(), target.path, target.relative);
        paths.append(target.path);
        reached(SaveStep::FileReplaced, target.relative);
    }
    syncFolders(paths);
    removeJournal();
    reached(SaveStep::Finished);
}

struct Journal {
    QStringList targets; // absolute paths, only ones inside the program folder
    bool complete = false;
};

Journal readJournal()
{
    Journal journal;
    QFile file(journalPath());
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Failure::Action::Read, kJournalName, file.errorString());
    QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != kJournalHeader)
        return journal;
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    journal.complete = lines.size() > 1 && lines.last() == kCompleteLine;
    const qsizetype end = journal.complete ? lines.size() - 1 : lines.size();
    for (qsizetype i = 1; i < end; ++i) {
        // A journal is a file like any other: a name that would lead outside is ignored.
        try {
            const QStringList parts = SplitRelativePath(QString::fromUtf8(lines[i]));
            journal.targets.append(ProgramFolder() + QLatin1Char('/') + parts.join(QLatin1Char('/')));
        } catch (const Failure&) {
        }
    }
    return journal;
}

} // namespace

void SaveBatch(const std::vector<FileLines>& files)
{
    if (files.empty())
        return;
    const std::vector<Target> targets = resolveTargets(files);
    // A batch an earlier failure left complete is finished first, so it cannot undo this one.
    if (QFileInfo::exists(journalPath()))
        RecoverInterruptedSaves();
    try {
        writeJournal(targets);
        reached(SaveStep::JournalStarted);
        for (const Target& target : targets) {
            writeSynced(target.newPath(), target.bytes, QIODevice::WriteOnly | QIODevice::Truncate, target.relative);
            reached(SaveStep::FileWritten, target.relative);
        }
        writeSynced(journalPath(), kCompleteLine + '\n', QIODevice::WriteOnly | QIODevice::Append, kJournalName);
    } catch (const Failure&) {
        takeBack(targets);
        throw;
    }
    reached(SaveStep::JournalComplete);
    // From here the new files are the saved state; a failure leaves the journal, and the next
    // start finishes the job.
    replaceAll(targets);
}

void RecoverInterruptedSaves()
{
    QFile::remove(journalDraftPath());
    if (!QFileInfo::exists(journalPath()))
        return;
    const Journal journal = readJournal();
    for (const QString& target : journal.targets) {
        const QString newFile = target + kNewSuffix;
        if (!QFileInfo::exists(newFile))
            continue; // already in place, or never written
        if (journal.complete)
            replace(newFile, target, QDir(ProgramFolder()).relativeFilePath(target));
        else
            QFile::remove(newFile);
    }
    syncFolders(journal.targets);
    removeJournal();
}

void SetSaveStepHook(SaveStepHook hook)
{
    stepHook() = std::move(hook);
}

} // namespace quillon
