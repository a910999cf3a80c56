#pragma once
// Numbers are kept as text; only comparisons by size and arithmetic take their value.
#include <QString>

#include <optional>

namespace quillon {

// The leading number of a text, blanks ignored anywhere ("1 2" is 12, "12ab" is 12), correctly
// rounded however many digits it has; 0 when the text does not start with one. A number too
// large for a double is not a finite number and counts as text: 0 as well. The decimal point is
// "." whatever the locale. Never "-0", never infinite.
double TextToNumber(const QString& text);

// The text a number is stored as: digits, a leading "-" when negative, no blanks, no leading
// zeros; a fraction is written with "." and at most six decimals. Never "-0"; what is not a
// finite number is written "0", as the text it counts as reads.
QString NumberToText(double number);

// A text's number rounded to the nearest whole, an exact half to the even neighbour (2.5 is 2,
// 3.5 is 4); a text that is no number counts 0. How a count or value that should be whole is
// taken when a file holds a fraction.
double WholeNumberOf(const QString& text);

// True when the text is digits only, with an optional leading "-" ("12", "-1"; not " 12" or "1.5").
bool IsWholeNumberText(const QString& text);

// The number a text names exactly, "1" to `last` (no blanks, sign or leading zero); 0 for any
// other text. For texts that pick a slot, a row or a month.
int ExactNumberUpTo(const QString& text, int last);

// The whole number a stored count names, from `lowest` to `highest`: ASCII digits, with blanks
// around them and leading zeros allowed ("7", " 07 "), and a leading "-" where the range holds
// numbers below zero. Nothing for any other text: "", "abc", "+5", "2.5", "1e3", "0x10", "1 2",
// digits of other scripts, or a number out of the range ("-5" from 0 up).
std::optional<int> WholeNumberWithin(const QString& text, int lowest, int highest);

// A stored count that is added to or compared (points, a category's value, a limit): a whole
// number that fits an int, by the rule above. Nothing for any other text, so no count that was
// not read as a number is ever changed.
std::optional<int> StoredWholeNumber(const QString& text);

} // namespace quillon
