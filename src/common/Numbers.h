#pragma once
// Numbers are kept as text; only comparisons by size and arithmetic take their value.
#include <QString>

namespace quillon {

// The leading number of a text, blanks ignored anywhere ("1 2" is 12, "12ab" is 12); 0 when
// the text does not start with one. The decimal point is "." whatever the locale.
double TextToNumber(const QString& text);

// The text a number is stored as: digits, a leading "-" when negative, no blanks, no leading
// zeros; a fraction is written with ".".
QString NumberToText(double number);

// True when the text is digits only, with an optional leading "-" ("12", "-1"; not " 12" or "1.5").
bool IsWholeNumberText(const QString& text);

// The number a text names exactly, "1" to `last` (no blanks, sign or leading zero); 0 for any
// other text. For texts that pick a slot, a row or a month.
int ExactNumberUpTo(const QString& text, int last);

} // namespace quillon
