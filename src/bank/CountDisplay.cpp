/*
 * Chooses between a count's number picture and its text, and keeps just one of the two displays
 * visible. ShowCount asks NumberPictureOf for a file and PutCountPicture to load it; if either
 * gives nothing, ShowCountText takes over with a font sized by CountTextFont.
 */
#include "bank/CountDisplay.h"

#include "common/Numbers.h"
#include "common/Pictures.h"
#include "forms/Controls.h"
#include "forms/Units.h"

#include <QFontMetricsF>

namespace quillon::bank {

std::optional<QString> NumberPictureOf(const QString& count)
{
    const QString trimmed = count.trimmed();
    if (!IsWholeNumberText(trimmed))
        return std::nullopt;
    const int value = trimmed.toInt();
    if (value < 0 || value > 100)
        return std::nullopt;
    return kNumbersFolder + QString::number(value) + QStringLiteral(".bmp");
}

bool PutCountPicture(forms::Image& picture, const QString& file)
{
    // Every refresh of the board puts the same number pictures back.
    if (picture.picture().path == file)
        return true;
    // Shown at once: read once and decoded now.
    const std::optional<Picture> loaded = LoadStudentPicture(file, QStringLiteral("the count as text"), Decoding::Now);
    if (loaded)
        picture.setPicture(*loaded);
    return loaded.has_value();
}

void ShowCount(forms::Image& picture, forms::Label& text, const QString& count)
{
    // The text's caption is left alone on this path, so an absent mark in it is still there for a
    // later count without a picture.
    if (const std::optional<QString> file = NumberPictureOf(count); file && PutCountPicture(picture, *file)) {
        picture.setVisible(true);
        text.setVisible(false);
        return;
    }
    ShowCountText(text, picture, text.caption() == kAbsentMark ? kAbsentMark : count);
}

void ShowCountText(forms::Label& text, forms::Image& picture, const QString& caption)
{
    text.setCaption(caption);
    text.setFont(CountTextFont(caption));
    text.setVisible(true);
    picture.setVisible(false);
}

namespace {

constexpr int kTileWidth = 915;
constexpr double kPoints = 24;

} // namespace

void PlaceCountText(forms::Label& label, forms::Container& panel, const QString& name)
{
    constexpr int kTileTop = 480, kTileHeight = 720;
    constexpr int kLowered = 105;
    // What is added to the top is taken off the height, so the bottom stays level with the tile's:
    // 585 + 615 = 1200.
    label.place(panel, name, 0, kTileTop + kLowered, kTileWidth, kTileHeight - kLowered);
    label.setStyle(forms::WhiteBoldCentred(kPoints));
    label.setCaption(QStringLiteral("100"));
}

QFont CountTextFont(const QString& text)
{
    constexpr double kSmallestPoints = 12;
    // The box less a margin at each side, as the pictures keep one round their figures.
    const double room = forms::TwipsToPixels(kTileWidth - 2 * 45);
    // Tries 24, 23.25, 22.5 and so on. At 12 the font is returned even if the text is still too
    // wide, which is what ends the loop.
    for (double points = kPoints;; points -= 0.75) {
        const QFont font = forms::DesignFont(QStringLiteral("Arial"), points, true);
        if (points <= kSmallestPoints || QFontMetricsF(font).horizontalAdvance(text) <= room)
            return font;
    }
}

} // namespace quillon::bank
