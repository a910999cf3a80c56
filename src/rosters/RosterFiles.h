#pragma once
// Where a roster keeps its data: the folder \StudentRosters\Roster<n>\ and its files, each
// named by a stem, the roster number and ".txt". One line per student slot (31), per
// category (8) or a single value.
#include "common/Failure.h"
#include "common/SaveBatch.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace quillon::rosters {

inline constexpr int kRosterCount = 6;
inline constexpr int kSlotCount = 31;
inline constexpr int kCategoryCount = 8;

// The class name of a roster not in use, trailing blank included.
inline const QString kNewRosterName = QStringLiteral("NEW - Click To Add Students ");
inline const QString kRosterNumberFile = QStringLiteral("\\StudentRosters\\RosterNumber.txt");

// The stems of the thirteen roster files.
namespace stem {
inline const QString Names = QStringLiteral("Roster");
inline const QString StudentNumber = QStringLiteral("StudentNumberTXT");
inline const QString ClassName = QStringLiteral("ClassRosterName");
inline const QString BankAccount = QStringLiteral("RosterBankAccount");
inline const QString Avatars = QStringLiteral("AvatarFileNames");
inline const QString NameBacks = QStringLiteral("NameBackBannerColors");
inline const QString Birthdays = QStringLiteral("StudentBdays");
inline const QString GiveCategories = QStringLiteral("GivePointsCategories");
inline const QString GiveValues = QStringLiteral("GivePointsValues");
inline const QString GiveCount = QStringLiteral("GivePointsNumberOfCategories");
inline const QString TakeCategories = QStringLiteral("TakeAwayPointsCategories");
inline const QString TakeValues = QStringLiteral("TakeAwayPointsValues");
inline const QString TakeCount = QStringLiteral("TakeAwayPointsNumberOfCategories");
} // namespace stem

// "\StudentRosters\Roster<n>"
QString RosterFolder(const QString& rosterNum);
// "\StudentRosters\Roster<n>\<stem><n>.txt"
QString RosterFile(const QString& stem, const QString& rosterNum);
QString RosterFile(const QString& stem, int rosterNum);

// What each slot of a roster not in use holds, and what an emptied slot falls back to.
inline const QString kDefaultPoints = QStringLiteral("0");
inline const QString kDefaultBirthday = QStringLiteral("None");
inline const QString kDefaultAvatar = QStringLiteral("\\ResourceFiles\\Avatars\\BLANKAVATARSm.bmp");
// The name-back banner of slot index 0..30: six slots to a colour, the last seven red.
QString DefaultNameBack(int slotIndex);

// A cleared roster file: its stem and every line it holds.
struct ClearedFile {
    QString stem;
    QStringList lines;
};
// The thirteen files of a roster not in use, in the order a clear writes them.
const std::array<ClearedFile, 13>& ClearedRosterFiles();
// The thirteen cleared files of roster n, ready for a batch save.
std::vector<FileLines> ClearedRosterBatch(const QString& rosterNum);

// A per-student file read whole before a window changes: each slot starts at what a cleared
// roster holds there, so a short or empty file gives those values, never a window's
// placeholder. Throws Failure when the file is missing or unreadable.
using Slots = std::array<QString, kSlotCount>;
Slots ReadRosterSlots(const QString& stem, const QString& rosterNum);
// The same for a file whose absence means nothing was entered yet (the birthdays): a missing
// file gives the cleared values; one that exists but cannot be read still throws.
Slots ReadRosterSlotsOrCleared(const QString& stem, const QString& rosterNum);
// Stores one slot's value (slot 1 to 31) in a per-student file: the file is read afresh and
// only that line replaced, so what others wrote for the other students stays; a short or
// missing file is filled up with the cleared roster's values (the roster folder must exist).
// Throws Failure when the file cannot be read or written, and then leaves it as it was.
void SaveRosterSlot(const QString& stem, const QString& rosterNum, int slot, const QString& value);
// What a one-value count file holds: its last item ("" when it has none) and, when that item is
// a whole number from 0 to `highest` (blanks and leading zeros aside), the count. Throws Failure
// when the file is missing or unreadable.
struct StoredCount {
    QString held;
    std::optional<int> count;
};
StoredCount ReadStoredCount(const QString& relative, int highest);
// The failure of a count file holding no count from 0 to `highest`: it names the file and what it
// holds instead. `counted` names what it counts ("students").
Failure CountFileFailure(const QString& relative, const QString& held, int highest, const QString& counted);
// The failure of a file line that holds no whole number where a count or value is kept (line 1
// and up): it names the file, the line, whose line it is when `whose` is given (a student's
// name), what the line holds and what it should hold (`expected`: "a whole number of points").
Failure CountLineFailure(const QString& relative, int line, const QString& whose, const QString& held,
                         const QString& expected);
// The count of a one-value count file. Throws Failure naming the file when it is missing, empty
// or holds anything but a count ("abc", "-5", "2.5", a number past `highest`), so nothing is
// ever shown by a count the file does not hold.
int ReadCountFile(const QString& relative, int highest, const QString& counted);

// The students of roster n as every tool shows them: the count from StudentNumberTXT<n>.txt
// and the names of the slots up to it. A name on file past the count is no student (the editor
// keeps it for when the count goes up again), so its slot reads empty. Throws Failure naming the
// file when the count or the names cannot be read.
struct ClassRoster {
    int count = 0;
    Slots names;
};
ClassRoster ReadClassRoster(const QString& rosterNum);
int ReadStudentCount(const QString& rosterNum);

// A roster is in use when its class name, trimmed, is not empty and is not the name a clear
// writes (compared without regard to case), so "Grade 2 Students" counts.
bool IsRosterInUse(const QString& className);
// The class name of roster n as its file gives it back; empty for a file without items.
// Throws Failure when the file is missing or unreadable.
QString ReadClassName(const QString& rosterNum);
// The six class names; a roster whose class name cannot be read has none (not in use).
std::array<QString, kRosterCount> ReadClassNamesOrNone();
// The rosters in use among six class names, and the highest one in use (0 when none is).
int CountInUse(const std::array<QString, kRosterCount>& classNames);
int HighestInUse(const std::array<QString, kRosterCount>& classNames);
// The rosters in use, counted afresh from the six class-name files.
int CountRostersInUse();
// The roster the tools open on when one roster is in use: the first in use by its class name
// (rosters in use need not be the first ones); when the class names show none, the first whose
// class name cannot be read (its opening tells the teacher why), and otherwise "1".
QString TheRosterInUse();

// The number of rosters in use as the count file holds it, "0" to "6". A missing, empty or
// unreadable file, or one holding anything else, is reported once and the count is taken
// afresh from the six class names; `recounted` tells which.
struct StoredRosterCount {
    QString count;
    bool recounted = false;
};
StoredRosterCount ReadRosterNumberFile();
// True for the texts the count file may hold: "0" to "6" exactly.
bool IsRosterNumberText(const QString& count);

// Runs a step whose failure must not stop the rest (a window that opens with what it could
// read): a failure is reported as happening while `doing`, with `outcome` saying how the
// program carried on, and false returned.
bool ReportAndGoOn(const QString& doing, const QString& outcome, const std::function<void()>& step);

// The count as the roster tools read it: "0" and "1" by their exact text; Several when the
// number the text begins with is above 1 and at most 6; Other for everything else ("", "7").
enum class RosterCount { None, One, Several, Other };
RosterCount ReadRosterCount(const QString& count);

} // namespace quillon::rosters
