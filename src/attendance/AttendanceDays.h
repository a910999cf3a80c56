#pragma once
// The attendance record's files in a roster's AbsentLists folder: one day file per saved day
// ("3-15-2026.txt": the class name, the absent list and the present list) and the index of
// saved days, AttendanceDates.txt, one day-file name a line in the order of the saves.
#include <QDate>
#include <QString>
#include <QStringList>

namespace quillon {

// "\StudentRosters\Roster<n>\AbsentLists"
QString AbsentListsFolder(const QString& rosterNum);
// The roster's index of saved days.
QString AttendanceDatesFile(const QString& rosterNum);
// A file of the roster's AbsentLists folder by its name.
QString AbsentListsFile(const QString& rosterNum, const QString& name);

// "M-D-YYYY", month and day without leading zeros, whatever the system's language.
QString DayFileStem(const QDate& day);
// "M-D-YYYY.txt"
QString DayFileName(const QDate& day);
// Whether a name is one the save gives a day file (any letter case): only these are erased.
bool IsDayFileName(const QString& name);

// The lines of the day file of `stem`: the class name, the absent block and the present
// block, each under its header and between empty lines, and an empty line at the end.
QStringList DayFileLines(const QString& className, const QString& stem, const QStringList& absent,
                         const QStringList& present);

// The index's entries in file order. A missing index reads as empty: the next save makes it.
QStringList LoadAttendanceDates(const QString& rosterNum);

// What erasing a roster's saved days left.
struct ErasedDays {
    QStringList remaining;     // the index as rewritten: its entries whose files are still there
    QStringList notErased;     // day files that could not be deleted
    QString firstReason;       // why the first of them could not
};
// Deletes every day file of the roster's AbsentLists folder, read-only ones too, and nothing
// else; goes on past a file it cannot delete, then rewrites the index with the entries whose
// files remain. Throws Failure, having deleted nothing, when the folder is missing or a save of
// the folder's files that could not finish still cannot.
ErasedDays EraseSavedDays(const QString& rosterNum);

} // namespace quillon
