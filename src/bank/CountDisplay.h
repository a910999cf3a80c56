#pragma once
// How a panel shows a student's count: a whole number from 0 to 100 as its number picture,
// anything else as its text.
#include <QFont>
#include <QString>
#include <optional>

namespace forms {
class Container;
class Image;
class Label;
}

namespace quillon::bank {

inline const QString kNumbersFolder = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\");
inline const QString kQuestionPicture = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\Question.bmp");
inline const QString kAbsentPicture = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\Absent.bmp");
// The absent mark a panel's count text holds while the student is marked absent.
inline const QString kAbsentMark = QStringLiteral("A");

// The number picture of a count ("\ResourceFiles\BankArtwork\Numbers\7.bmp"), named by the
// count's value written plainly ("07" and " 7" show 7.bmp); nothing for a count that is not a
// whole number from 0 to 100 ("101", "-3", "2.5", "abc", "").
std::optional<QString> NumberPictureOf(const QString& count);

// Puts a count's picture (a number or the absent mark) on a panel's picture display: false when
// the file is missing or no picture, which is told once and leaves the display as it was, so the
// caller shows the count as text.
bool PutCountPicture(forms::Image& picture, const QString& file);
// Shows a count on a panel's two displays: its number picture, or its text (the panel's absent
// mark while the text holds it) where the count has no picture or its picture cannot be shown.
void ShowCount(forms::Image& picture, forms::Label& text, const QString& count);
// Shows `caption` on the text display in place of the picture.
void ShowCountText(forms::Label& text, forms::Image& picture, const QString& caption);

// Places a panel's count text, shown where a count has no picture, over the count pictures'
// tile (915 x 720 twips at 0, 480): white bold figures. A caption hangs from the top of its
// box, so the box starts lower than the tile and the figures stand in the tile's middle, as
// the pictures' figures do.
void PlaceCountText(forms::Label& label, forms::Container& panel, const QString& name);

// The font of a count shown as text: bold Arial 24 like the pictures' figures, smaller only
// where a long count ("1000", "-12.5") must fit the tile.
QFont CountTextFont(const QString& text);

} // namespace quillon::bank
