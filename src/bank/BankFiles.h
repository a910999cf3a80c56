#pragma once
// What the bank board holds of one roster, read from the roster's files in one go and written
// back at the board's save points.
#include "rosters/RosterFiles.h"

#include <QString>
#include <array>
#include <optional>

namespace quillon::bank {

inline constexpr int kSlots = rosters::kSlotCount;

inline const QString kOn = QStringLiteral("ON");
inline const QString kOff = QStringLiteral("OFF");

// The two switch files of a roster's board.
inline const QString kPointMenuStem = QStringLiteral("PointMenuOnorOff");
inline const QString kShowPointsStem = QStringLiteral("ShowPoints");

struct BankStudent {
    QString name;
    // The points as read from the roster's points file: a whole number for every student of
    // the class. A slot past the class whose line holds no number has none, and keeps that
    // line's text (`unread`) so the board's save writes it back as it found it.
    std::optional<int> points = 0;
    QString unread;
    QString countText() const;
    QString avatarPath;
    QString nameBackPath;
};

// One roster as the board shows it.
struct BankRoster {
    QString rosterNum;
    QString studentNum; // the count as the board holds it, "0" to "31"
    std::array<BankStudent, kSlots> students;
    QString pointMenu;  // the point-menu switch as read, "ON" or any other text
    QString showPoints; // the show-points switch as read
};

// The switch texts a board holds; a switch file without items leaves them as they are.
struct BankSwitches {
    QString pointMenu = kOn;
    QString showPoints = kOn;
};

// Reads every file the board shows of roster n. Each slot starts from what a cleared roster
// holds (no name, "0", the blank avatar, the slot's banner), so a short file never leaves
// another roster's values behind; items past the 31st are ignored. The names are the class's
// (rosters::ReadClassRoster): a slot past the count has none. A switch file that is missing
// reads as "ON". Throws Failure when any other file is missing, the count is no count, or the
// points line of a student of the class holds no whole number that fits an int ("1e3", "3.5",
// "", "+5"; the failure names the line and its student): nothing is half-read, and no count is
// ever changed that was not read as a number.
BankRoster LoadBankRoster(const QString& rosterNum, const BankSwitches& current);

// The board's three saves: the counts, the name-back banners and the point-menu switch, as
// one batch: all are replaced or none.
struct BankSave {
    QString rosterNum;
    QStringList counts;
    QStringList nameBacks;
    QString pointMenu;
};
void SaveBank(const BankSave& save);

// The show-points switch, written at once whenever it changes.
void SaveShowPoints(const QString& rosterNum, const QString& showPoints);

} // namespace quillon::bank
