#pragma once
// The one writer of the program's files. Every data file, picture and workbook is written whole
// under a name of its own beside its target, synced, made readable by all (0644), and then put
// in place in one step: a kill at any moment leaves the old file or the new one, and at worst a
// temporary that the next start removes. Files that belong together go through SaveBatch.
#include <QByteArray>
#include <QString>

#include <functional>

namespace quillon {

// Replaces the file at the relative program path with the bytes; its folder must exist. A file
// that holds the bytes already is left as it is, whatever its mode; a read-only one that would
// change is not replaced. Throws Failure when it cannot, leaving the old file as it was and
// nothing beside it.
void SaveFileBytes(const QString& relative, const QByteArray& bytes);

// For a library that writes a file only by its name: `fill` writes the whole file at the path it
// is given (a temporary beside the target), and the file is then synced and put in place as
// SaveFileBytes does. Anything `fill` throws leaves the old file and no temporary.
void SaveFileThrough(const QString& relative, const std::function<void(const QString& path)>& fill);

// Once at start-up, before any window reads a file: a batch a kill interrupted is finished or
// taken back (SaveBatch.h). Throws Failure when a batch cannot be finished; its files then stay,
// and the batch is finished before any of them is read or saved again.
void FinishInterruptedSaves();
// Removes every temporary a kill left in the program folder. Nothing reads them, so the start
// does this once the dock is up; only after FinishInterruptedSaves, since until then a batch's
// new files are its saved state (those of a batch that could not finish stay).
void RemoveLeftoverTemporaries();
// Both, in order: the whole start-up step at once.
void RecoverInterruptedSaves();

// The moments of a save, for tests that stop one part-way as a kill would. A single file
// reaches FileWritten and FileReplaced; a batch reaches them all.
enum class SaveStep {
    JournalStarted, // the journal names every target; no new file yet
    FileWritten,    // one new file written and synced beside its target (`relative`)
    JournalComplete,
    FileReplaced,   // one target replaced by its new file (`relative`)
    Finished,       // the journal removed
};
// Called after each moment. A Failure thrown from it is taken as a write that failed there;
// anything else leaves the files as a kill at that moment would (no tidying). An empty hook
// removes it.
using SaveStepHook = std::function<void(SaveStep step, const QString& relative)>;
void SetSaveStepHook(SaveStepHook hook);

namespace writer {
// The pieces SaveBatch shares with the single-file writer.

// The absolute path a relative program path is saved to; refused paths, missing folders and
// folders in the way fail here, before anything is written.
QString TargetPath(const QString& relative);
// The temporary the writer fills beside a target; the start-up step knows its name.
QString TemporaryOf(const QString& path);
// Writes the bytes to `path` (replacing or, with `append`, adding to what is there), readable
// by all, and waits until the disk holds them.
void WriteSynced(const QString& path, const QByteArray& bytes, const QString& relative, bool append = false);
// Replaces `target` with `source` in one step, whether or not the target exists.
void Replace(const QString& source, const QString& target, const QString& relative);
// Waits until the disk holds the folder's entries (a rename in it); a failure names `relative`,
// the file saved there, as a failed sync of the file does.
void SyncFolder(const QString& folder, const QString& relative);
// Whether the file at `path` holds the bytes already: writing it would change nothing.
bool HoldsAlready(const QString& path, const QByteArray& bytes);
// Throws Failure when the file at `path` is there and read-only (or the program may not write
// it): a file the teacher kept from changes is told, never replaced by a writable one.
void RefuseReadOnly(const QString& path, const QString& relative);
void RemoveFile(const QString& path);
void Reached(SaveStep step, const QString& relative = QString());
// Finishes or takes back an interrupted batch (SaveBatch.cpp). When a complete batch cannot be
// finished, its files whose new file still waits are held: FinishSaveOf finishes the batch
// before one of them is read or saved.
void RecoverJournal();
// Before the file at `path` is opened: a batch that could not finish and waits on it is finished,
// or the Failure that stops it is thrown (as a read of the file that failed).
void FinishSaveOf(const QString& path);
// Whether a batch that could not finish waits on the file at `path`.
bool WaitsOnUnfinishedSave(const QString& path);
} // namespace writer

} // namespace quillon
