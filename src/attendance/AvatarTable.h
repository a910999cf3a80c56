#pragma once
// The avatar chooser's 45 ready-made avatars, in the grid's order row by row: each button's
// design name, the avatar name it records and its big preview picture.
#include <QString>
#include <array>

namespace quillon::avatars {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 5;
inline constexpr int kCount = kColumns * kRows;

struct AvatarButton {
    QString button;  // "CatAvatar"; the turtle's is "Turtle"
    QString name;    // what a choice records: "CatAvatar"
    QString preview; // program-folder path of the big picture
};

const std::array<AvatarButton, kCount>& AvatarButtons();

// The small picture of an avatar name, as the roster's avatar file stores it.
QString SmallAvatarPath(const QString& name);

} // namespace quillon::avatars
