#pragma once
// The rules of a count going up or down by one, the options panel's points line and the
// selection's slot, so a test calls them without a board.
#include <QString>

namespace quillon::bank {

// One point up; the largest int stays as it is.
int PlusOne(int count);
// One point down. A step down from 0 stops at 0; a count already below zero goes on down (-3
// gives -4), as teachers who take points below zero expect.
int MinusOne(int count);

// "Student currently has 7 points.": the count as it stands, never changed.
QString PointsLine(const QString& count);

// The slot 1..31 a selection text names exactly ("7"), or 0 for any other text (" 7", "07", "").
int SlotOf(const QString& selection);

} // namespace quillon::bank
