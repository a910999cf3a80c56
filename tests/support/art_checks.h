#pragma once
// Measures words against the ground they are drawn on: a picture's own words (with the mask of
// their letters) and a window's captions laid over its art.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace forms {
class Control;
class Label;
}

namespace quillon::test {

// The contrast that words need to be read across a classroom (the WCAG ratio for text).
constexpr double kReadable = 4.5;

struct WordsContrast {
    int groundPixels = 0; // opaque pixels of the ground round and between the letters
    int unreadable = 0;   // of those, the ones the letters do not stand out from
    double worst = 21;
    QRect letters; // where the letters were drawn (a caption's, in its label)

    // A stray pixel (the edge of a border, a corner of an icon) may fall short; the ground may not.
    bool readable() const { return unreadable * 50 <= groundPixels; }
    QString describe() const;
};

// `letters` (alpha) marks the letters within `area` of `picture`; the rest of `area`, a pixel
// clear of them, is their ground.
WordsContrast ContrastOfWords(const QImage& picture, const QImage& letters, const QRect& area, const QColor& colour);

// A caption as its window shows it, over whatever lies beneath it: the window is drawn with the
// label and without it, and the label's letters are the pixels that differ.
WordsContrast ContrastOfCaption(forms::Label& label);

// How far a control's picture stands from the ground around it as its window shows it: the
// distance of the mean colours of the picture's pixels and of the ground beneath them, drawn
// with the control and without it.
double DistanceFromGround(forms::Control& control);

// The largest difference of the red, green, blue and alpha channels.
int ColourDistance(const QColor& a, const QColor& b);

} // namespace quillon::test
