#include "common/SaveBatch.h"

#include "common/Failure.h"
#include "common/ListFiles.h"
#include "common/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quillon {
namespace {

// The journal: a header line, one line per target (relative to the program folder, "/"
// between parts), and, once every new file is synced, a last line "complete". A new file is
// the writer's temporary beside its target.
const QString kJournalName = QStringLiteral("QuillonSaves.journal");
const QByteArray kJournalHeader = "Quillon save journal 1";
const QByteArray kCompleteLine = "complete";

QString journalPath()
{
    return ProgramFolder() + QLatin1Char('/') + kJournalName;
}

QString journalDraftPath()
{
    return writer::TemporaryOf(journalPath());
}

// A file of the batch: the path shown in failures, the target's absolute path, and the
// target as the journal names it.
struct Target {
    QString relative;
    QString path;
    QString journalName;
    QByteArray bytes;
    QString newPath() const { return writer::TemporaryOf(path); }
};

void syncFolders(const QStringList& paths)
{
    QSet<QString> done;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).path();
        if (!done.contains(folder)) {
            done.insert(folder);
            writer::SyncFolder(folder);
        }
    }
}

std::vector<Target> resolveTargets(const std::vector<FileLines>& files)
{
    const QDir root(ProgramFolder());
    std::vector<Target> targets;
    for (const FileLines& file : files) {
        // Found now, not once the journal is complete and nothing can be taken back.
        const QString path = writer::TargetPath(file.relative);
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
    writer::WriteSynced(journalDraftPath(), journal, kJournalName);
    writer::Replace(journalDraftPath(), journalPath(), kJournalName);
    writer::SyncFolder(ProgramFolder());
}

void removeJournal()
{
    writer::RemoveFile(journalPath());
    writer::SyncFolder(ProgramFolder());
}

// Before the journal is complete, a failure takes back what was written.
void takeBack(const std::vector<Target>& targets)
{
    for (const Target& target : targets)
        writer::RemoveFile(target.newPath());
    writer::RemoveFile(journalDraftPath());
    removeJournal();
}

void replaceAll(const std::vector<Target>& targets)
{
    QStringList paths;
    for (const Target& target : targets) {
        writer::Replace(target.newPath(), target.path, target.relative);
        paths.append(target.path);
        writer::Reached(SaveStep::FileReplaced, target.relative);
    }
    syncFolders(paths);
    removeJournal();
    writer::Reached(SaveStep::Finished);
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
        writer::RecoverJournal();
    try {
        writeJournal(targets);
        writer::Reached(SaveStep::JournalStarted);
        for (const Target& target : targets) {
            writer::WriteSynced(target.newPath(), target.bytes, target.relative);
            writer::Reached(SaveStep::FileWritten, target.relative);
        }
        writer::WriteSynced(journalPath(), kCompleteLine + '\n', kJournalName, true);
    } catch (const Failure&) {
        takeBack(targets);
        throw;
    }
    writer::Reached(SaveStep::JournalComplete);
    // From here the new files are the saved state; a failure leaves the journal, and the next
    // start finishes the job.
    replaceAll(targets);
}

void writer::RecoverJournal()
{
    writer::RemoveFile(journalDraftPath());
    if (!QFileInfo::exists(journalPath()))
        return;
    const Journal journal = readJournal();
    for (const QString& target : journal.targets) {
        const QString newFile = writer::TemporaryOf(target);
        if (!QFileInfo::exists(newFile))
            continue; // already in place, or never written
        if (journal.complete)
            writer::Replace(newFile, target, QDir(ProgramFolder()).relativeFilePath(target));
        else
            writer::RemoveFile(newFile);
    }
    syncFolders(journal.targets);
    removeJournal();
}

} // namespace quillon
