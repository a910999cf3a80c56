#pragma once
// Captions shown whole in their boxes: the largest type, from the design's down to the smallest
// legible, in which a caption fits its box, broken into lines where it wraps. Labels and list
// boxes that shrink their captions to fit use it.
#include "forms/Units.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace forms {

struct FittedCaption {
    QFont font;
    QString text; // the caption in the lines it is shown in
};

// `caption` in `font` where it fits `box`, else in the largest smaller size down to
// `smallestPixels`; wrapped between words (and after hyphens) when `wrap`. At the smallest size
// a word too long for a line is broken inside, and a caption whose words take more lines than
// the box holds is broken after any letter.
FittedCaption FitCaption(const QString& caption, const QFont& font, int smallestPixels, const QSize& box, bool wrap);

// The pixel size of the smallest type a caption shrinks to, `points` at a window's scale.
int SmallestCaptionPixels(const DrawScale& scale, double points);

} // namespace forms
