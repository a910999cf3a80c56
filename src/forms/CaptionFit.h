#pragma once
// Captions fitted to their boxes: the largest type, from the design's down to the smallest
// legible, in which a caption fits its box, broken into lines where it wraps; a caption that
// does not fit even so is cut at its end with an ellipsis. Labels and list boxes that shrink
// their captions to fit use it.
#include "forms/Units.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace forms {

struct FittedCaption {
    QFont font;
    QString text; // the caption in the lines it is shown in
};

// The smallest type any caption is drawn in, in pixels on every screen: a name in it can be
// read from the back of a classroom (8 points at full size; the windows drawn smaller for a
// small screen keep it).
inline constexpr int kSmallestReadablePixels = 11;

// `caption` in `font` where it fits `box`, else in the largest smaller size down to
// `smallestPixels` (`font` is raised to that where smaller). When `wrap`, lines break between
// words, then after the hyphens of a word too long for a line, and, at the smallest size only,
// inside a part of a word too long for a line. What the box cannot hold even so is cut at the
// caption's end: the last line the box holds ends in an ellipsis.
FittedCaption FitCaption(const QString& caption, const QFont& font, int smallestPixels, const QSize& box, bool wrap);

// The pixel size of the smallest type a caption shrinks to: `points` at a window's scale, never
// under kSmallestReadablePixels.
int SmallestCaptionPixels(const DrawScale& scale, double points);

} // namespace forms
