// Colour families: one per tool, flat colours.
#pragma once

#include <QColor>
#include <QString>

namespace assetgen {

struct Family {
    QColor base;   // the tool's colour
    QColor dark;   // borders, shadows, text on pale ground
    QColor light;  // highlights, patterns
    QColor pale;   // grounds of cards and panels
    QColor ink;    // text on the base colour
};

// A family name ("blue", "gold" ...) or "#rrggbb"; unknown names give grey.
Family family(const QString& name);

}  // namespace assetgen
