#include "forms/Units.h"

#include <cmath>

namespace forms {

QFont DesignFont(const QString& family, double points, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace forms
