#include "common/SaveBatch.h"

#include "common/Failure.h"
#include "common/ListFiles.h"
#include "common/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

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

// The files of a complete batch whose new files could not take their places yet (absolute
// paths): nothing reads or saves them before the batch is finished.
QSet<QString>& unfinished()
{
    static QSet<QString> paths;
    return paths;
}

// Each folder of the targets once, a failure naming the first target saved in it.
void syncFolders(const std::vector<Target>& targets)
{
    QSet<QString> done;
    for (const Target& target : targets) {
        const QString folder = QFileInfo(target.path).path();
        if (!done.contains(folder)) {
            done.insert(folder);
            writer::SyncFolder(folder, target.relative);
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

// The journal is the program's own: a failure writing it names the first file being saved.
const QString& shownFor(const std::vector<Target>& targets)
{
    return targets.empty() ? kJournalName : targets.front().relative;
}

void writeJournal(const std::vector<Target>& targets)
{
    QByteArray journal = kJournalHeader + '\n';
    for (const Target& target : targets)
        journal += target.journalName.toUtf8() + '\n';
    // Written whole under another name first, so a journal is never half there.
    const QString& shown = shownFor(targets);
    writer::WriteSynced(journalDraftPath(), journal, shown);
    writer::Replace(journalDraftPath(), journalPath(), shown);
    writer::SyncFolder(ProgramFolder(), shown);
}

void removeJournal(const std::vector<Target>& targets)
{
    writer::RemoveFile(journalPath());
    writer::SyncFolder(ProgramFolder(), shownFor(targets));
}

// Before the journal is complete, a failure takes back what was written. What went wrong first
// is what is told: a journal whose removal is not on the disk yet is an incomplete one, which
// the next start takes back again.
void takeBack(const std::vector<Target>& targets)
{
    for (const Target& target : targets)
        writer::RemoveFile(target.newPath());
    writer::RemoveFile(journalDraftPath());
    try {
        removeJournal(targets);
    } catch (const Failure&) {
    }
}

void replaceAll(const std::vector<Target>& targets)
{
    try {
        for (const Target& target : targets) {
            writer::Replace(target.newPath(), target.path, target.relative);
            writer::Reached(SaveStep::FileReplaced, target.relative);
        }
    } catch (const Failure&) {
        // A new file that was refused its place is tried again at once, with the rest; when it
        // still cannot take it, the batch is held, and finished before its files are read again.
        writer::RecoverJournal();
        writer::Reached(SaveStep::Finished);
        return;
    }
    // A folder sync that fails is not tried again: a second try may pass without the disk
    // holding the entries. It is told, and the journal stays for the next save or start.
    syncFolders(targets);
    removeJournal(targets);
    writer::Reached(SaveStep::Finished);
}

// Of the batch's files, those whose bytes would change; one of them read-only stops the batch
// before anything is written.
std::vector<Target> changing(std::vector<Target> targets)
{
    std::erase_if(targets, [](const Target& target) { return writer::HoldsAlready(target.path, target.bytes); });
    for (const Target& target : targets)
        writer::RefuseReadOnly(target.path, target.relative);
    return targets;
}

struct Journal {
    std::vector<Target> targets; // only ones inside the program folder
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
            const QString relative = SplitRelativePath(QString::fromUtf8(lines[i])).join(QLatin1Char('/'));
            journal.targets.push_back(Target{relative, ProgramFolder() + QLatin1Char('/') + relative, relative, {}});
        } catch (const Failure&) {
        }
    }
    return journal;
}

// Finishes a complete journal, or takes back an incomplete one.
void actOn(const Journal& journal)
{
    std::vector<Target> inFolders; // a name whose folder is not there was never saved
    for (const Target& target : journal.targets) {
        if (QFileInfo::exists(target.newPath())) {
            if (journal.complete)
                writer::Replace(target.newPath(), target.path, target.relative);
            else
                writer::RemoveFile(target.newPath());
        }
        if (QFileInfo(QFileInfo(target.path).path()).isDir())
            inFolders.push_back(target);
    }
    // The renames made before (this journal's first try, or the run a kill stopped) are on the
    // disk before the journal goes.
    syncFolders(inFolders);
    removeJournal(journal.targets);
}

// The files of a complete journal whose new files still wait to take their places.
QSet<QString> waitingIn(const Journal& journal)
{
    QSet<QString> waiting;
    for (const Target& target : journal.targets) {
        if (journal.complete && QFileInfo::exists(target.newPath()))
            waiting.insert(target.path);
    }
    return waiting;
}

} // namespace

void SaveBatch(const std::vector<FileLines>& files)
{
    if (files.empty())
        return;
    std::vector<Target> targets = resolveTargets(files);
    // A batch an earlier failure left complete is finished first, so it cannot undo this one.
    if (QFileInfo::exists(journalPath()))
        writer::RecoverJournal();
    targets = changing(std::move(targets));
    if (targets.empty())
        return;
    try {
        writeJournal(targets);
        writer::Reached(SaveStep::JournalStarted);
        for (const Target& target : targets) {
            writer::WriteSynced(target.newPath(), target.bytes, target.relative);
            writer::Reached(SaveStep::FileWritten, target.relative);
        }
        writer::WriteSynced(journalPath(), kCompleteLine + '\n', shownFor(targets), true);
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
    if (!QFileInfo::exists(journalPath())) {
        unfinished() = {};
        return;
    }
    const Journal journal = readJournal();
    try {
        actOn(journal);
    } catch (const Failure&) {
        unfinished() = waitingIn(journal);
        throw;
    }
    unfinished() = {};
}

namespace {

// Finishes the held batch; a failure is told as the step on the held file that it stops.
void finishHeld(Failure::Action stopped)
{
    try {
        writer::RecoverJournal();
    } catch (const Failure& failure) {
        throw Failure(stopped, failure.file(),
                      QStringLiteral("its last save could not be finished: %1").arg(failure.reason()));
    }
}

} // namespace

void writer::FinishSaveOf(const QString& path)
{
    if (unfinished().contains(path))
        finishHeld(Failure::Action::Read);
}

void FinishSavesIn(const QString& relativeFolder)
{
    const std::optional<QString> folder = FindPath(relativeFolder);
    if (!folder)
        return;
    const QSet<QString>& held = unfinished();
    if (std::any_of(held.begin(), held.end(), [&](const QString& path) { return QFileInfo(path).path() == *folder; }))
        finishHeld(Failure::Action::Delete);
}

bool writer::WaitsOnUnfinishedSave(const QString& path)
{
    return unfinished().contains(path);
}

} // namespace quillon
