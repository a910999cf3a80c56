#pragma once
// Captions fitted to their boxes (labels and list boxes that shrink to fit): the largest type
// down to the smallest legible in which a caption fits, else cut at its end with an ellipsis.
#include "forms/Units.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace forms {

struct FittedCaption {
    QFont font;
    QString text; // the caption in the lines it is shown in
};

// The smallest type any caption is drawn in on every screen, windows drawn smaller included:
// read from the back of a classroom (8 points at full size).
inline constexpr int kSmallestReadablePixels = 11;

// `caption` in `font`, else the largest smaller size down to `smallestPixels` (raised to that),
// that fits `box`. When `wrap`, lines break between words, then after the hyphens of a word too
// long for a line, and, at the smallest size only, inside a part too long. What the box cannot
// hold even so is cut: its last line ends in an ellipsis.
FittedCaption FitCaption(const QString& caption, const QFont& font, int smallestPixels, const QSize& box, bool wrap);

// `points` at a window's scale, never under kSmallestReadablePixels.
int SmallestCaptionPixels(const DrawScale& scale, double points);

} // namespace forms
