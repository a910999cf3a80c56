// Colour families: one per tool, flat colours.
#pragma once

#include <QColor>
#include <QString>

namespace assetgen {

// Words must stand out from their ground at least this much (WCAG contrast ratio), so a class
// can read them from the back of the room.
constexpr double kReadableContrast = 4.5;

// A button's face must stand out at least this much from the ground it sits on, and its words
// and icons from its face (WCAG's ratio for large text and for the parts of a picture).
constexpr double kStandsOutContrast = 3.0;

struct Family {
    QColor base;   // the tool's colour
    QColor dark;   // borders, shadows, text on pale ground
    QColor light;  // highlights, patterns
    QColor pale;   // grounds of cards and panels
    QColor ink;    // text on the base colour
};

// A family name ("blue", "gold" ...) or "#rrggbb"; unknown names give grey.
Family family(const QString& name);

// The relative luminance of an opaque colour, 0 (black) to 1 (white).
double luminanceOf(const QColor& c);

// The WCAG contrast ratio of two opaque colours, 1 to 21.
double contrast(const QColor& a, const QColor& b);

// A colour of the same hue, deepened where needed until white words laid over it (by a window)
// can be read on it.
QColor groundForWhiteWords(const QColor& colour);

}  // namespace assetgen
