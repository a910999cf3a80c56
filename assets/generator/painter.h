// Draws one picture of the manifest: flat colours, large clear text.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "manifest.h"

namespace assetgen {

// Words as drawn on a picture, so they can be measured against the ground beneath them and
// against the controls a window lays over the picture.
struct Words {
    QString text;
    QRectF area;    // the laid-out lines, in the picture's pixels
    QColor colour;  // the letters' fill
    int pixelSize = 0;
    QImage mask;    // the letters with their outline, alone (alpha), at the picture's size
};

// The styles that paint() knows; a manifest row naming another style is an error.
const QStringList& pictureStyles();

// Whether a style paints to the picture's corners; the others leave them to the ground
// (transparent in a design picture, the named ground in a file).
bool fillsCorners(const QString& style);

// Draws the picture at its size. Design pictures keep transparency; files get a white ground.
// With `words`, also tells where every word went.
QImage paint(const Asset& asset, QList<Words>* words = nullptr);

// Registers the fonts the pictures use (Liberation Sans, Noto Color Emoji when present).
void loadFonts();

}  // namespace assetgen
