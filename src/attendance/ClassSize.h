#pragma once
// How the attendance screen lays a class out by its size, the number its names count to. A
// size is a number as the screen reads it, so one between two whole numbers falls where these
// comparisons put it.
namespace quillon::classsize {

// Up to 19 students: the big sign-in box on the left and the roomy tile places.
inline constexpr int kLargestWithBigBox = 19;
// Up to 21 the sidebar shows from the start; from 22 every tile takes its place of the big class.
inline constexpr int kLargestWithSideBar = 21;
inline constexpr int kSmallestBigClass = 22;

inline bool UsesBigSignInBox(double size) { return size <= kLargestWithBigBox; }
inline bool UsesSmallSignInBox(double size) { return size > kLargestWithBigBox; }
inline bool ShowsSideBar(double size) { return size <= kLargestWithSideBar; }
inline bool IsBigClass(double size) { return size >= kSmallestBigClass; }
// Classes of 20 and 21 take the small-class places, tiles 20 and 21 included.
inline bool PlacesTilesTwentyAndTwentyOne(double size) { return size == 20 || size == 21; }

} // namespace quillon::classsize
