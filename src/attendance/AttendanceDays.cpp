/*
 * Names, builds, reads and erases the files that record a roster's saved attendance days. The name
 * helpers build on one another, from folder to file and from date to stem to file name, so the
 * save and the erase agree on what a day file is called. Erasing takes the folder's listing and
 * the index first, deletes the files recognised as days, then writes the index back from what is
 * left.
 */
#include "attendance/AttendanceDays.h"

#include "common/Failure.h"
#include "common/ListFiles.h"
#include "common/ProgramFolder.h"
#include "common/SaveBatch.h"
#include "rosters/RosterFiles.h"

#include <QRegularExpression>

namespace quillon {
namespace {

const QString kAbsentHeader = QStringLiteral("Absent Students Today - ");
const QString kPresentHeader = QStringLiteral("Present Students Today - ");
const QString kDayFileExtension = QStringLiteral(".txt");

} // namespace

QString AbsentListsFolder(const QString& rosterNum)
{
    return rosters::RosterFolder(rosterNum) + QStringLiteral("\\AbsentLists");
}

QString AbsentListsFile(const QString& rosterNum, const QString& name)
{
    return AbsentListsFolder(rosterNum) + QLatin1Char('\\') + name;
}

QString AttendanceDatesFile(const QString& rosterNum)
{
    return AbsentListsFile(rosterNum, QStringLiteral("AttendanceDates.txt"));
}

QString DayFileStem(const QDate& day)
{
    return QStringLiteral("%1-%2-%3").arg(day.month()).arg(day.day()).arg(day.year());
}

QString DayFileName(const QDate& day)
{
    return DayFileStem(day) + kDayFileExtension;
}

bool IsDayFileName(const QString& name)
{
    // The pattern refuses leading zeros, and the captures are then range-checked: "3-15-2026.TXT"
    // passes, "03-15-2026.txt" and "13-1-2026.txt" do not. The index's own name,
    // AttendanceDates.txt, cannot match, which keeps it out of the erase.
    static const QRegularExpression dayFile(QStringLiteral("^([1-9][0-9]?)-([1-9][0-9]?)-([0-9]{4})\\.txt$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = dayFile.match(name);
    return match.hasMatch() && match.captured(1).toInt() <= 12 && match.captured(2).toInt() <= 31;
}

QStringList DayFileLines(const QString& className, const QString& stem, const QStringList& absent,
                         const QStringList& present)
{
    // With one absent and two present students this gives 3 + 1 + 3 + 2 + 1 = 10 lines; with both
    // lists empty the headers still stand, in 7 lines.
    QStringList lines{className, kAbsentHeader + stem, QString()};
    lines += absent;
    lines += {QString(), kPresentHeader + stem, QString()};
    lines += present;
    lines += QString();
    return lines;
}

QStringList LoadAttendanceDates(const QString& rosterNum)
{
    return LoadListFileIfPresent(AttendanceDatesFile(rosterNum)).value_or(QStringList());
}

ErasedDays EraseSavedDays(const QString& rosterNum)
{
    const QString folder = AbsentListsFolder(rosterNum);
    // A day saved while the disk refused it its place is held: erasing its old file now would
    // let the held save bring the day back unlisted. The erase waits on it as a read does.
    FinishSavesIn(folder);
    const QStringList files = ListFolder(folder);
    // Read before the first delete, so an index that fails to load stops the erase while every day
    // file is still there.
    const QStringList listed = LoadAttendanceDates(rosterNum);

    ErasedDays erased;
    // Names still in the folder after the loop: files that are not day files and day files that
    // refused deletion. The index is filtered against it.
    QStringList left;
    for (const QString& name : files) {
        if (!IsDayFileName(name)) {
            left.append(name);
            continue;
        }
        try {
            DeleteProgramFile(AbsentListsFile(rosterNum, name));
        } catch (const Failure& failure) {
            // Tested before the append below, so only the first failure's reason is kept.
            if (erased.notErased.isEmpty())
                erased.firstReason = failure.reason();
            erased.notErased.append(name);
            left.append(name);
        }
    }
    // An entry survives only if its file does, whatever the letter case, so entries whose file was
    // already gone drop out too. If both 3-1-2026.txt and 3-2-2026.txt are listed and only the
    // second resists deletion, the index keeps just the second, in its old order.
    for (const QString& entry : listed) {
        if (left.contains(entry, Qt::CaseInsensitive))
            erased.remaining.append(entry);
    }
    SaveListFile(AttendanceDatesFile(rosterNum), erased.remaining);
    return erased;
}

} // namespace quillon
