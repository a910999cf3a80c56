#pragma once
// The rules of a count going up or down by one, and the options panel's points line: text in,
// text out, so a test calls them without a board.
#include <QString>

namespace quillon::bank {

// The count one point higher, written back plainly ("007" gives "8"). The board holds only
// counts read as whole numbers; any other text ("abc", "2.5") is no count and comes back
// unchanged, so nothing is added to it. The largest int stays as it is.
QString PlusOne(const QString& count);

// The count one point lower. A step down from 0 stops at "0"; a count already below zero goes
// on down ("-3" gives "-4"), as teachers who take points below zero expect. A text that is no
// whole number comes back unchanged.
QString MinusOne(const QString& count);

// "Student currently has 7 points.": the count as it stands, never changed.
QString PointsLine(const QString& count);

// The slot 1..31 a selection text names exactly ("7"), or 0 for any other text (" 7", "07", "").
int SlotOf(const QString& selection);

} // namespace quillon::bank
