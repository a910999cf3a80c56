// Draws one picture of the manifest: flat colours, large clear text.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// An icon (an emoji or a shape) as drawn on a picture: it counts as words, so its edge must
// stand out from the face around it.
struct Icon {
    QString icon;
    QImage layer;  // the icon alone (with any halo), at the picture's size
    QRect area;    // where on the picture it was drawn, with a margin
};

// The styles that paint() knows; a manifest row naming another style is an error.
const QStringList& pictureStyles();

// Whether a style paints to the picture's corners; the others leave them to the ground
// (transparent in a design picture, the named ground in a file).
bool fillsCorners(const QString& style);

// The tile a window's own picture (its Background, of style `background`) repeats from its
// top-left corner where nothing lies on its quilt: two of the quilt's squares by two, as
// drawn. Nothing for any other picture.
std::optional<QImage> groundTile(const Asset& asset);

// Draws the picture at its size. Design pictures keep transparency; files get a white ground.
// With `words`, also tells where every word went; with `icons`, every icon drawn with words.
QImage paint(const Asset& asset, QList<Words>* words = nullptr, QList<Icon>* icons = nullptr);

// The colour of a picture's face (its own fill, behind its words), for the styles that have
// one; an invalid colour for the others.
QColor faceOf(const Asset& asset);

// The colours of a window's ground that the pictures on it may sit on, for the grounds of one
// colour (a quilt, a flat ground, a plate); none for the others (a strip, a scene).
QList<QColor> groundColours(const Asset& ground);

// How far an icon's edge stands out from the face around it on the picture (the WCAG ratio of
// their mean luminances); 21 when it lies on a clear ground.
double iconContrast(const QImage& picture, const QImage& layer, const QRect& area);

// Registers the fonts the pictures use (Liberation Sans, Noto Color Emoji when present).
void loadFonts();

}  // namespace assetgen
