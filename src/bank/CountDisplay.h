#pragma once
// How a panel shows a student's count: a whole number from 0 to 100 as its number picture,
// anything else as its text.
#include <QFont>
#include <QString>
#include <optional>

namespace forms {
class Container;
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

// Places a panel's count text, shown where a count has no picture, over the count pictures'
// tile (915 x 720 twips at 0, 480): white bold figures. A caption hangs from the top of its
// box, so the box starts lower than the tile and the figures stand in the tile's middle, as
// the pictures' figures do.
void PlaceCountText(forms::Label& label, forms::Container& panel, const QString& name);

// The font of a count shown as text: bold Arial 24 like the pictures' figures, smaller only
// where a long count ("1000", "-12.5") must fit the tile.
QFont CountTextFont(const QString& text);

} // namespace quillon::bank
