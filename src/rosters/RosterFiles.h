#pragma once
// Where a roster keeps its data: the folder \StudentRosters\Roster<n>\ and its files, each
// named by a stem, the roster number and ".txt". One line per student slot (31), per
// category (8) or a single value.
#include <QString>
#include <QStringList>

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

} // namespace quillon::rosters
