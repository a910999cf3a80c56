#pragma once
// The program folder and the relative paths under it ("\StudentRosters\RosterNumber.txt").
// Every component is found whatever its letter case; "..", drive forms and control characters
// are refused, and so is a data file (".txt") or a folder whose real location, through symbolic
// links, lies outside the program folder (a roster linked to a system file is never read as a
// roster), and a file written into such a folder.
#include "common/Failure.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quillon {

// The folder that holds the executable, without a trailing separator.
QString ProgramFolder();
// Tests and tools point the program at another folder.
void SetProgramFolder(const QString& folder);

enum class PathUse {
    Existing,   // the file or folder must exist
    NewOrExisting, // the folder must exist; the last component may be new (written files)
};

// The absolute path of a relative program path. Throws Failure when the path is refused, or
// when what `use` requires does not exist.
QString ResolvePath(const QString& relative, PathUse use = PathUse::Existing);

// ResolvePath for a step that reports its failures as `action` (showing a picture, listing a
// folder), with the same file and reason.
QString ResolvePathFor(Failure::Action action, const QString& relative, PathUse use = PathUse::Existing);

// A data file (".txt") or a folder whose real location lies outside the program folder is
// refused, and so is a file written into such a folder; a name not there yet is judged by its
// folder. A picture or a sound may be a link (the development and test folders link them from
// the build): it is only shown or played, and a save replaces a link, never writes through it.
// Throws, as ResolvePath does for `relative`, when the data file open at `fd` (opened at the
// absolute path `path`) lies outside.
void RefuseDataFileOutsideProgramFolder(int fd, const QString& path, const QString& relative);

// Makes every missing folder of a relative folder path (existing ones are found whatever
// their letter case). Throws Failure when the path is refused or a folder cannot be made.
void MakeFolders(const QString& relativeFolder);

// The absolute path of a relative path as it is spelled, letter case unchanged, whether or not
// it exists: the path to try first. Throws Failure when the path is refused.
QString SpelledPath(const QString& relative);

// The absolute path of an existing file, or nothing. Refused paths give nothing too; a data file
// that is there but lies outside the program folder throws, as ResolvePath does: it is told,
// never taken for missing.
std::optional<QString> FindPath(const QString& relative);

// The components of a relative path; throws Failure for "..", ".", "~", a drive form or a
// control character in any component.
QStringList SplitRelativePath(const QString& relative);

// File names in a program folder, in the folder's order; throws Failure when it is missing.
QStringList ListFolder(const QString& relativeFolder);

// Deletes a file of the program folder, clearing its read-only mark first. Throws Failure
// when the file is missing or cannot be deleted.
void DeleteProgramFile(const QString& relative);

} // namespace quillon
