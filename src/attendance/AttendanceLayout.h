#pragma once
// Where the attendance screen puts its tiles, badges, sign-in box and date banners, in twips:
// plain rules of the class size and the language, which the screen applies.
#include <QString>

namespace quillon::attendancelayout {

struct Place {
    int left;
    int top;
};

inline constexpr int kTileWidth = 1995;
inline constexpr int kTileHeight = 1455;
inline constexpr int kSignInBoxTop = 3000;
inline constexpr int kBigBoxLeft = 3370;
inline constexpr int kSmallBoxLeft = 4560;
inline constexpr int kSideBarLeft = 11220;
// Tiles 1 to 19 of a class of 19 or fewer have places around the big box.
inline constexpr int kDefaultPlacementTiles = 19;

// Tile k (1 to 31) of a class of 22 or more: drawn close together, tiles 20 and 21 a second
// left column, 22 to 31 where the sidebar would stand.
Place Over21Place(int slot);
// Tile k (1 to 21) of a class of 21 or fewer: 1 to 19 around the big box, 20 and 21 a column
// between the left column and the small box.
Place SmallClassPlace(int slot);
// Where the name sits on tile k.
Place NameLabelPlace(int slot);
// Where badge i (0 to 30) stands on the sidebar: two columns of 15 and one badge below them.
Place BadgePlace(int index);

// The drop rule: a tile let go with its top-left corner strictly inside the drop window of
// the class size signs the student in.
bool InSignInWindow(double classSize, double left, double top);

// The Lefts of the date row: English reads weekday, month, day, year; French Le, weekday, day,
// month, year. The default row leaves room for the sidebar; the big-screen row is centred.
struct BannerLefts {
    int le, weekday, month, date, year, header;
};
BannerLefts BannerRow(bool bigScreen, bool french);
// The row a banner Le standing at `left` belongs to: 1 default, 2 big screen, 0 neither.
int FrenchRowOfLe(int left);

} // namespace quillon::attendancelayout
