#pragma once
// Files that belong together (a roster's files and its count, the bank board's saves) are saved
// as one unit: after a crash or a kill at any moment, every one of them is old or every one new.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace quillon {

// One list file of a batch: its relative program path and its values, written as SaveListFile
// writes them.
struct FileLines {
    QString relative;
    QStringList lines;
};

// Saves every file or none. Each new file is written and synced beside its target, a journal
// in the program folder names the targets and is then marked complete, the new files replace
// the old ones, and the journal is removed. A path that cannot be saved (refused, its folder
// missing) fails before anything is written. Throws Failure; before the journal is complete a
// failure leaves every old file as it was and nothing beside it. A file named twice is saved
// with its last values.
void SaveBatch(const std::vector<FileLines>& files);

// Finishes a batch a crash interrupted: a complete journal is rolled forward, an incomplete
// one rolled back, and the new files it names that were left behind are removed. The program
// calls it once at start-up, before any window reads a file. Throws Failure when a file
// cannot be put in place (the journal then stays for the next start).
void RecoverInterruptedSaves();

// The moments of a batch save, for tests that stop a save part-way as a kill would.
enum class SaveStep {
    JournalStarted, // the journal names every target; no new file yet
    FileWritten,    // one new file written and synced beside its target (`relative`)
    JournalComplete,
    FileReplaced,   // one target replaced by its new file (`relative`)
    Finished,       // the journal removed
};
// Called after each moment; an exception thrown from it leaves the files as a kill at that
// moment would (no tidying). An empty hook removes it.
using SaveStepHook = std::function<void(SaveStep step, const QString& relative)>;
void SetSaveStepHook(SaveStepHook hook);

} // namespace quillon
