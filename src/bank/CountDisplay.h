#pragma once
// How a panel shows a student's count: a whole number from 0 to 100 as its number picture,
// anything else as its text.
#include <QFont>
#include <QString>
#include <optional>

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

// The font of a count shown as text in a panel's count box (915 twips wide, over the count
// pictures' tile): bold Arial 24 like the pictures' figures, smaller only where a long count
// ("1000", "-12.5") must fit the box.
QFont CountTextFont(const QString& text);

} // namespace quillon::bank
