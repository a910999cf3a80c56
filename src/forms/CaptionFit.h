#pragma once
// Captions shown whole in their boxes: the largest type, from the design's down to the smallest
// legible, in which a caption fits its box, broken into lines where it wraps. Labels and list
// boxes that shrink their captions to fit use it.
#include "forms/Units.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

namespace forms {

struct FittedCaption {
    QFont font;
    QString text; // the caption in the lines it is shown in
};

// `caption` in `font` where it fits `box`, else in the largest smaller size down to
// `smallestPixels`; wrapped between words (and after hyphens) when `wrap`. At the smallest size
// a word too long for a line is broken inside, in parts of about even widths. Fits are
// remembered: the same caption, font, box and smallest size cost a lookup.
FittedCaption FitCaption(const QString& caption, const QFont& font, int smallestPixels, const QSize& box, bool wrap);

// The lines a fit may measure of one-line captions (names): each whole, and each run of the
// pieces it may break into, without the blanks at their ends. Captions of several lines are
// left out.
QStringList LinesFittedFrom(const QStringList& captions);

// Measures `texts` in `font` now, so the first fit of any of them in that font finds its width
// (the class's names, a size of their font at a time, while the program waits for the teacher).
void MeasureAhead(const QFont& font, const QStringList& texts);

// The pixel size of the smallest type a caption shrinks to, `points` at a window's scale.
int SmallestCaptionPixels(const DrawScale& scale, double points);

} // namespace forms
