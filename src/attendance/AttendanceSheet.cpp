/*
 * Holds the state beneath the attendance screen: the names read give the class size, the size
 * picks the tile places, and a dragged tile's corner is tested against the sign-in window of that
 * size. The size is kept as text in the class and parsed at each use. Sign-ins live apart, in a
 * book looked up by roster number.
 */
#include "attendance/AttendanceSheet.h"

#include "attendance/AttendanceDays.h"
#include "attendance/AttendanceLayout.h"
#include "attendance/ClassSize.h"
#include "common/Clock.h"
#include "common/Failure.h"
#include "common/Numbers.h"

#include <algorithm>

namespace quillon {
namespace al = attendancelayout;

int SlotOfText(const QString& text)
{
    return ExactNumberUpTo(text, rosters::kSlotCount);
}

double AttendanceSheet::classSize() const
{
    return TextToNumber(theClass.StudentNum);
}

const ClassDay& AttendanceSheet::shownDay(const QString& rosterNum)
{
    // One shared empty day answers for a roster the book lacks, so readers need no null check.
    static const ClassDay none;
    const ClassDay* shown = TheSignInBook().find(rosterNum);
    return shown ? *shown : none;
}

ClassDay& AttendanceSheet::day(const QString& rosterNum)
{
    ClassDay* shown = TheSignInBook().find(rosterNum);
    if (!shown)
        throw Failure(Failure::Action::Internal, QString(), QStringLiteral("the attendance screen holds no class"));
    return *shown;
}

std::optional<EarlierDay> AttendanceSheet::takeToday(const QString& rosterNum, const std::optional<QString>& className,
                                                     const QString& classNameShown, const rosters::Slots& names) const
{
    return TakeTodaysDay(TheSignInBook(), rosterNum, Today(), date.day, className, classNameShown, names);
}

void AttendanceSheet::takeClass(const AttendanceOnFile& onFile)
{
    // Must run before theClass is replaced, since classSize still gives the previous size here.
    // Tiles the second laying does not reach keep these places: a new class of 20 lays 1 to 21 and
    // leaves 22 to 31.
    layTiles(classsize::ShowsSideBar(classSize()) ? 0 : classsize::kSmallestBigClass);
    theClass = onFile.theClass;
    art = onFile.art;
    // classSize reads this text back, so the count goes in before the final laying.
    theClass.StudentNum = NumberToText(theClass.namesCounted());
    layTiles(classSize());
}

void AttendanceSheet::setTile(int slot, int left, int top)
{
    tile(slot) = {static_cast<float>(left), static_cast<float>(top)};
}

void AttendanceSheet::layTiles(double size)
{
    // Up to 19 the tiles around the big box, 20 and 21 beside them too, from 22 every tile in
    // its place of a big class.
    const int small = classsize::UsesBigSignInBox(size) ? al::kDefaultPlacementTiles
        : classsize::PlacesTilesTwentyAndTwentyOne(size) ? 21
                                                          : 0;
    for (int slot = 1; slot <= small; ++slot)
        setTile(slot, al::SmallClassPlace(slot).left, al::SmallClassPlace(slot).top);
    for (int slot = 1; classsize::IsBigClass(size) && slot <= rosters::kSlotCount; ++slot)
        setTile(slot, al::Over21Place(slot).left, al::Over21Place(slot).top);
}

bool AttendanceSheet::placeTile(int slot)
{
    const double size = classSize();
    // The range is tested first because tile() indexes slot - 1 unchecked; slot 0 moves nothing
    // and gives false.
    if (classsize::ShowsSideBar(size) && slot >= 1 && slot <= classsize::kLargestWithSideBar)
        setTile(slot, al::SmallClassPlace(slot).left, al::SmallClassPlace(slot).top);
    else if (classsize::IsBigClass(size) && slot >= 1 && slot <= rosters::kSlotCount)
        setTile(slot, al::Over21Place(slot).left, al::Over21Place(slot).top);
    else
        return false;
    return true;
}

void AttendanceSheet::dragTile(int slot, double dx, double dy, double maxLeft, double maxTop)
{
    TilePlace& place = tile(slot);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With left 300 and dx -500, the sum -200 becomes 0.
    place.left = static_cast<float>(std::clamp(place.left + dx, 0.0, std::max(0.0, maxLeft)));
    place.top = static_cast<float>(std::clamp(place.top + dy, 0.0, std::max(0.0, maxTop)));
}

bool AttendanceSheet::dropsIn(int slot) const
{
    const TilePlace& place = tile(slot);
    return al::InSignInWindow(classSize(), place.left, place.top);
}

bool AttendanceSheet::birthdayToday(int slot)
{
    const QDate today = Today();
    // Just the birthday key is renewed; date.day keeps the set-up's day, which the day-change test
    // compares with today.
    date.StudentsBirthdayDAY = ShownDateOf(today).StudentsBirthdayDAY;
    return theClass.hasBirthdayOn(slot, today);
}

int AttendanceSheet::menuSlot(const QString& rosterNum) const
{
    return menuStudent.rosterNum == rosterNum ? menuStudent.slot : 0;
}

} // namespace quillon
