#pragma once
// Files that belong together (a roster's files and its count, the bank board's saves) are saved
// as one unit: after a crash or a kill at any moment, every one of them is old or every one new.
#include "common/FileWriter.h"

#include <QString>
#include <QStringList>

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
// with its last values. The start-up step (RecoverInterruptedSaves, FileWriter.h) finishes a
// batch a kill interrupted: a complete journal is rolled forward, an incomplete one rolled back.
void SaveBatch(const std::vector<FileLines>& files);

// Before files of the folder (a relative program path) are deleted: a batch that could not
// finish and waits on a file in that folder is finished first; when it still cannot be, the
// Failure that stops it is thrown, as a delete of that file that failed, and nothing is to be
// deleted. A missing folder holds nothing.
void FinishSavesIn(const QString& relativeFolder);

} // namespace quillon
