#pragma once
// Where a roster keeps its data: the folder \StudentRosters\Roster<n>\ and its files, each
// named by a stem, the roster number and ".txt". One line per student slot (31), per
// category (8) or a single value.
#include <QString>
#include <QStringList>

#include <array>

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

// A per-student file read whole before a window changes: each slot starts at what a cleared
// roster holds there, so a short or empty file gives those values, never a window's
// placeholder. Throws Failure when the file is missing or unreadable.
using Slots = std::array<QString, kSlotCount>;
Slots ReadRosterSlots(const QString& stem, const QString& rosterNum);
// A single-value file: its last item, or the cleared roster's value when it has none.
QString ReadRosterValue(const QString& stem, const QString& rosterNum);

// The in-use rule of the roster count: a class name, as read back, that is not empty and,
// upper-cased, does not contain "STUDENTS" (the name of a roster not in use does).
bool IsRosterInUse(const QString& classNameAsRead);
// The class name of roster n as its file gives it back; empty for a file without items.
QString ReadClassName(const QString& rosterNum);
// The rosters in use, counted afresh from the six class-name files.
int CountRostersInUse();

// The count as the roster tools read it: "0" and "1" by their exact text; Several when the
// number the text begins with is above 1 and at most 6; Other for everything else ("", "7").
enum class RosterCount { None, One, Several, Other };
RosterCount ReadRosterCount(const QString& count);

} // namespace quillon::rosters
