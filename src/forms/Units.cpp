/*
 * Turns design measures into drawn ones: points into pixel-sized fonts, and twips, sizes, fonts
 * and pictures through a window's factor. At factor 1 the DrawScale methods scale nothing.
 */
#include "forms/Units.h"

#include "common/Pictures.h"

#include <algorithm>
#include <cmath>

namespace forms {

QFont DesignFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    // 96 pixels to 72 points: 12 points give 16 pixels, 8 give 11.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int DrawScale::pixels(int twips) const
{
    if (isOne())
        return TwipsToPixels(twips);
    // Rounded once, after scaling: 100 twips at 0.5 give 3, where halving the 7 whole pixels would
    // give 4.
    return static_cast<int>(std::lround(twips * factor_ / kTwipsPerPixel));
}

QSize DrawScale::size(QSize pixels) const
{
    if (isOne())
        return pixels;
    const auto scaled = [this](int length) { return std::max(1, static_cast<int>(std::lround(length * factor_))); };
    return QSize(scaled(pixels.width()), scaled(pixels.height()));
}

QFont DrawScale::font(const QFont& font) const
{
    if (isOne())
        return font;
    QFont scaled = font;
    // A QFont is sized in pixels or in points; the unit not in use reads -1.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor_))));
    else if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor_);
    return scaled;
}

QPixmap DrawScale::pixmap(const QPixmap& pixmap) const
{
    // A null picture must leave here, as size() would make its 0x0 into 1x1.
    if (isOne() || pixmap.isNull())
        return pixmap;
    return quillon::ScaledPixmap(pixmap, size(pixmap.size()));
}

} // namespace forms
