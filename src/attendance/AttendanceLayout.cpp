/*
 * Answers where the attendance screen's parts go, from fixed tables and a few thresholds, and
 * keeps no state. Tile slots count from 1 and badges from 0, so the tile lookups subtract one
 * before indexing. Tables are read with at(), so a slot outside its table throws std::out_of_range
 * instead of reading past the end.
 */
#include "attendance/AttendanceLayout.h"

#include "attendance/ClassSize.h"

#include <array>

namespace quillon::attendancelayout {
namespace {

// Entries stand in slot order, so moving one renumbers the tiles after it. Rows step by 1560
// against a tile height of 1455, leaving 105 between them; the columns from 120 to 6240 step by
// 2040 against a width of 1995, leaving 45.
constexpr std::array<Place, 31> kOver21Placement{{
    {120, 3000}, {120, 4560}, {120, 6120}, {120, 7680},
    {8520, 3000}, {8520, 4560}, {8520, 6120}, {8520, 7680},
    {2160, 6360}, {4200, 6360}, {6240, 6360},
    {2160, 7920}, {4200, 7920}, {6240, 7920},
    {120, 1440}, {2160, 1440}, {4200, 1440}, {6240, 1440}, {8520, 1440},
    {2160, 3000}, {2160, 4560},
    {10560, 1440}, {10560, 3000}, {10560, 4560}, {10560, 6120}, {10560, 7680},
    {12600, 1440}, {12600, 3000}, {12600, 4560}, {12600, 6120}, {12600, 7680},
}};

constexpr std::array<Place, 21> kSmallClassPlacement{{
    {120, 3000}, {120, 4560}, {120, 6120}, {120, 7680},
    {9000, 3000}, {9000, 4560}, {9000, 6120}, {9000, 7680},
    {2280, 6360}, {4560, 6360}, {6840, 6360},
    {2280, 7920}, {4560, 7920}, {6840, 7920},
    {120, 1440}, {2280, 1440}, {4560, 1440}, {6840, 1440}, {9000, 1440},
    {2160, 3000}, {2160, 4560},
}};

constexpr std::array<int, 15> kBadgeTops{1440, 1825, 2220, 2610, 3000, 3390, 3780, 4170,
                                         4560, 4950, 5340, 5730, 6120, 6510, 6900};

// The values follow BannerLefts' field order, month before date. French has month at 5760 and date
// at 4800, which puts the day first on screen.
constexpr BannerLefts kDefaultEnglish{1080, 1920, 4800, 7680, 8640, 660};
constexpr BannerLefts kDefaultFrench{1080, 1920, 5760, 4800, 8640, 660};
constexpr BannerLefts kBigEnglish{2880, 3720, 6600, 9480, 10440, 2520};
constexpr BannerLefts kBigFrench{2880, 3720, 7560, 6600, 10440, 2520};

} // namespace

Place Over21Place(int slot)
{
    return kOver21Placement.at(static_cast<std::size_t>(slot - 1));
}

Place SmallClassPlace(int slot)
{
    return kSmallClassPlacement.at(static_cast<std::size_t>(slot - 1));
}

Place NameLabelPlace(int slot)
{
    if (slot == 10)
        return {15, 0};
    if (slot <= 9 || slot == 13 || slot == 14)
        return {10, 30};
    return {15, 30};
}

Place BadgePlace(int index)
{
    if (index < 15)
        return {180, kBadgeTops.at(static_cast<std::size_t>(index))};
    // Badge 17 takes the second column's third top, 17 - 15 = 2, and so stands at {1825, 2220}.
    if (index < 30)
        return {1825, kBadgeTops.at(static_cast<std::size_t>(index - 15))};
    return {1000, 7290};
}

bool InSignInWindow(double classSize, double left, double top)
{
    // All bounds are strict: a top of exactly 3000 is outside. At top 4000, a left of 7500 counts
    // only with the small box's range; a class under 20 that does not use the big box has no
    // window at all.
    if (!(top > 3000 && top < 6240))
        return false;
    if (classsize::UsesBigSignInBox(classSize))
        return left > kBigBoxLeft && left < 7200;
    if (classSize >= 20)
        return left > kSmallBoxLeft && left < 8280;
    return false;
}

BannerLefts BannerRow(bool bigScreen, bool french)
{
    if (bigScreen)
        return french ? kBigFrench : kBigEnglish;
    return french ? kDefaultFrench : kDefaultEnglish;
}

int FrenchRowOfLe(int left)
{
    // Works in either language, because English and French share the same Le position within a
    // row: 1080 by default, 2880 on the big screen.
    return left == kDefaultFrench.le ? 1 : left == kBigFrench.le ? 2 : 0;
}

} // namespace quillon::attendancelayout
