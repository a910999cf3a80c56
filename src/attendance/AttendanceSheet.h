#pragma once
// What the attendance screen holds beneath its window: the class read from its roster, the
// date of its set-up and the date row's language, where each name tile stands, the student the
// side menu was opened on, and the roster's day of sign-ins in the program's book. Nothing here
// is a window; the screen shows it and changes it through these steps.
#include "attendance/AttendanceClass.h"
#include "attendance/DateBanners.h"
#include "attendance/SignInBook.h"
#include "rosters/LastSetUp.h"

#include <array>
#include <optional>

namespace quillon {

class AttendanceSheet {
public:
    // A tile's top-left corner in twips.
    struct TilePlace {
        float left;
        float top;
    };
    struct MenuStudent {
        QString rosterNum;
        int slot = 0; // 0 until the menu is first opened
        QString name;
    };

    AttendanceSheet() = default;
    AttendanceSheet(const AttendanceSheet&) = delete;
    AttendanceSheet& operator=(const AttendanceSheet&) = delete;

    // The design's fields: the roster set up and its class name; the record of the last set-up
    // by a launch; the student last chosen, by slot number and name; the prompts' language and
    // hot-lunch switch, which the launches and the prompts write; the roster's saved days.
    QString RosterNumTXT = QStringLiteral("1");
    QString ClassName = QStringLiteral("Class Name ");
    forms::Field PrevClassNameTXT{QStringLiteral("Previous Class")};
    LastSetUp lastSetUp{PrevClassNameTXT};
    QString StudentChosenTXT = QStringLiteral("StudentChosen Number");
    QString StudentNameTXT = QStringLiteral("Student Name");
    QString LanguageTXT = QStringLiteral("EN");
    QString HotLunchTXT = QStringLiteral("Hot Lunch?");
    QString AvatarChosenTXT = QStringLiteral("Avatar Chosen");
    QStringList DateList;

    AttendanceClass theClass;
    SignInArt art;
    ShownDate date;
    QString language = kEnglishBanners;
    std::array<TilePlace, rosters::kSlotCount> tiles{};
    // The tile of slot k (1 to 31).
    TilePlace& tile(int slot) { return tiles[static_cast<std::size_t>(slot - 1)]; }
    const TilePlace& tile(int slot) const { return tiles[static_cast<std::size_t>(slot - 1)]; }
    MenuStudent menuStudent;

    double classSize() const;
    // A launch's set-up that the roster editor has not overwritten since; of roster n.
    bool holdsCurrentSetUp() const { return lastSetUp.rosterNum() == RosterNumTXT; }
    bool holdsCurrentSetUpOf(const QString& rosterNum) const { return holdsCurrentSetUp() && RosterNumTXT == rosterNum; }
    // Roster n's day as the book keeps it: an empty one before the roster was first set up;
    // day() throws Failure then.
    static const ClassDay& shownDay(const QString& rosterNum);
    static ClassDay& day(const QString& rosterNum);

    // Roster n's day becomes today's on the names read, as TakeTodaysDay says, from the date
    // last set up; the earlier day to tell the teacher of, if any.
    std::optional<EarlierDay> takeToday(const QString& rosterNum, const std::optional<QString>& className,
                                        const QString& classNameShown, const rosters::Slots& names) const;
    // The class read takes the screen's places: the tiles laid first by the size the caller
    // expects, then by the number of names, which becomes the class size.
    void takeClass(const AttendanceOnFile& onFile);

    // Tiles in the places of a class of `size`: 1 to 19 or 21 of a small class, all of a big one.
    void layTiles(double size);
    // The slot's tile back in its place of the class size; false when the slot has none.
    bool placeTile(int slot);
    // The tile dragged by (dx, dy) twips, its corner kept within (0, 0) and (maxLeft, maxTop).
    void dragTile(int slot, double dx, double dy, double maxLeft, double maxTop);
    // The tile stands where its student signs in.
    bool dropsIn(int slot) const;

    // Today's birthday key taken afresh (a screen left open overnight greets on the right day);
    // true when it is the slot's student's birthday.
    bool birthdayToday(int slot);
    // The menu's slot when it was opened on roster n; 0 before, or on another roster.
    int menuSlot(const QString& rosterNum) const;

private:
    void setTile(int slot, int left, int top);
};

// The slot named by a text that is exactly "1" to "31"; 0 for any other text.
int SlotOfText(const QString& text);

} // namespace quillon
