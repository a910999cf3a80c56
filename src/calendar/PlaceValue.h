#pragma once
// The place-value board's rules, apart from its window: where a dropped piece counts, and
// which pieces are on the board.
#include <array>
#include <cstddef>

namespace quillon::calendar {

inline constexpr int kTenRods = 3;
inline constexpr int kOneCubes = 9;

// A piece counts when its top-left corner lies strictly inside the board's area (twips).
bool CountsOnBoard(int left, int top);

// Which stock pieces are counted onto the board. Each piece knows it, so a take-away returns
// a piece that really is on the board and the counts stay 0 to 3 tens and 0 to 9 ones.
class PlaceValueCount {
public:
    int tens() const { return countOf(tens_); }
    int ones() const { return countOf(ones_); }
    bool tenCounted(int rod) const { return tens_.at(static_cast<std::size_t>(rod - 1)); }
    bool oneCounted(int cube) const { return ones_.at(static_cast<std::size_t>(cube - 1)); }
    // Rods 1 to 3, cubes 1 to 9.
    void countTen(int rod) { tens_.at(static_cast<std::size_t>(rod - 1)) = true; }
    void countOne(int cube) { ones_.at(static_cast<std::size_t>(cube - 1)) = true; }
    // The highest-numbered counted piece of the kind, now back in the stock; 0 when none.
    int takeAwayTen() { return takeAway(tens_); }
    int takeAwayOne() { return takeAway(ones_); }
    void reset() { tens_ = {}; ones_ = {}; }

private:
    template <std::size_t N>
    static int countOf(const std::array<bool, N>& pieces)
    {
        int n = 0;
        for (bool counted : pieces)
            n += counted ? 1 : 0;
        return n;
    }
    template <std::size_t N>
    static int takeAway(std::array<bool, N>& pieces)
    {
        for (std::size_t i = N; i-- > 0;) {
            if (pieces[i]) {
                pieces[i] = false;
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }

    std::array<bool, kTenRods> tens_{};
    std::array<bool, kOneCubes> ones_{};
};

} // namespace quillon::calendar
