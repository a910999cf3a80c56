#pragma once
// The points bank of one roster, beneath its board: per student the name, the points, the
// avatar and banner, the look worn and the absent mark; the roster's two switches. It is read
// from the roster's files in one go and written back at the board's save points; the board,
// the point windows and the rewards show and change it.
#include "bank/PointAward.h"
#include "rosters/RosterFiles.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace quillon::bank {

inline constexpr int kSlots = rosters::kSlotCount;

inline const QString kOn = QStringLiteral("ON");
inline const QString kOff = QStringLiteral("OFF");

// The two switch files of a roster's board.
inline const QString kPointMenuStem = QStringLiteral("PointMenuOnorOff");
inline const QString kShowPointsStem = QStringLiteral("ShowPoints");

// The look a student's panel wears besides the student's own (never saved).
enum class Look { Own, Star, Birthday };

template <class T>
using PerSlot = std::array<T, kSlots>;

class BankModel {
public:
    BankModel();

    // ---- By StudentIndex 0..30 (student k at k - 1)
    // The roster number "1" to "6", the <n> of every bank file.
    QString RosterNumTXT = QStringLiteral("Roster Chosen");
    // The students of the class (0 to 31); slots past it hold nobody.
    int StudentNum = 0;
    // The class roster's names; empty where a slot holds no student.
    PerSlot<QString> names;
    // The points: a whole number for every student of the class. A slot past the class whose
    // line holds no number has none; its line is kept (keptLines) and saved back as found.
    PerSlot<std::optional<int>> PointCountLBL;
    PerSlot<QString> StudentAvatarPathTXT;
    PerSlot<QString> StudentNameBackPATHTxt;
    PerSlot<bool> AbsentText{};
    PerSlot<Look> looks{};
    // The switches as read: the point menu is on only at "ON"; the counts are shown at "ON" and
    // hidden at "OFF", any other text choosing neither.
    QString GivePointsONorOFFTXT = kOn;
    QString ShowPointsTXT = kOn;

    // Reads every file the board shows of roster n. Each slot starts from what a cleared roster
    // holds (no name, 0, the blank avatar, the slot's banner), so a short file never leaves
    // another roster's values behind; items past the 31st are ignored. The names and count are
    // the class's (rosters::ReadClassRoster). A switch file that is missing reads as "ON"; one
    // without items keeps `current`'s switch. Throws Failure when any other file is missing, the
    // count is no count, or the points line of a student of the class holds no whole number that
    // fits an int ("1e3", "3.5", "", "+5"; the failure names the line and its student): nothing
    // is half-read.
    static BankModel Load(const QString& rosterNum, const BankModel& current);

    // A new class: its roster's values, nobody absent, no look.
    void adopt(const BankModel& read);

    bool pointMenuOn() const { return GivePointsONorOFFTXT == kOn; }
    // Slot k (1..31) exactly, else nothing.
    static bool isSlot(int slot) { return slot >= 1 && slot <= kSlots; }
    int classSize() const { return StudentNum; }
    QStringList namesList() const;

    // The count as text: its number, or the kept line of a slot past the class.
    QString countText(int index) const;
    // "Student currently has 7 points."
    QString pointsLine(int index) const;

    // ---- Changes to one student's points; a slot without points is never changed.
    // One up; the largest int stays.
    void plusOne(int index);
    // One down, stopping at 0 from 0; a count below zero goes on down.
    void minusOne(int index);
    // An award of the give or take-away window (PointAward's rules).
    void award(int index, int amount, Floor floor);
    void setPoints(int index, int points);
    // Every slot, used or not, becomes 0, so the next save writes 31 zeros.
    void resetAll();

    // ---- Saves, each through one writer
    // The counts, banners and point-menu switch, as one batch: all are replaced or none.
    void saveBoard() const;
    // A store purchase: the banners with the counts that paid for them, as one batch.
    void saveBannersAndCounts() const;
    // The show-points switch, written at once whenever it changes.
    void saveShowPoints() const;

private:
    QStringList countLines() const;
    QStringList bannerLines() const;

    PerSlot<QString> keptLines;
};

} // namespace quillon::bank
