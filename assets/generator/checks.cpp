/*
 * Finds the buttons among the manifest's pictures and measures how clearly they can be seen, in
 * two stages. Before painting, placeOnGrounds stores in each asset the colours it sits on, and
 * faceProblems compares those with the button's face colour, so it finds nothing until
 * placeOnGrounds has run. After painting, wordsProblems reads the finished pixels round the words
 * and icons. Both report contrast below kStandsOutContrast as lines of text, an empty list meaning
 * no complaint.
 */
#include "checks.h"

#include <QFileInfo>
#include <QHash>

#include "palette.h"

namespace assetgen {

bool isButton(const Asset& asset) {
    static const QStringList buttonStyles = {"button", "tile", "hover", "arrow"};
    if (asset.kind != Kind::Picture && asset.kind != Kind::Design) return false;
    // A meal's card (`split`) is no face of its own: the window builds its button of the card,
    // the words it lays over it and the panel it stands in.
    return buttonStyles.contains(asset.style) ||
           (QFileInfo(asset.path).completeBaseName().contains(QLatin1String("button"), Qt::CaseInsensitive) && faceOf(asset).isValid() &&
            asset.style != QLatin1String("split"));
}

namespace {

// ":/design/<Window>/<Control>.png" -> ":/design/<Window>/Background.png"; "" for a file.
QString windowGroundPath(const Asset& asset) {
    // The empty path returned here finds no ground when it is looked up, so other pictures get one
    // only from a named "@ground".
    if (!asset.inDesignResource()) return {};
    const int slash = asset.path.lastIndexOf(QLatin1Char('/'));
    return asset.path.left(slash) + QStringLiteral("/Background.png");
}

}  // namespace

QList<QColor> groundBeneath(const Asset& asset, const QHash<QString, const Asset*>& byPath) {
    // "red@blue" gives "blue"; without an "@" the section is empty and the window's picture
    // decides.
    const QString named = asset.colour.section(QLatin1Char('@'), 1, 1);
    if (!named.isEmpty()) return {family(named).base};
    const QString window = windowGroundPath(asset);
    // A window's Background.png is not its own ground.
    if (window.isEmpty() || window == asset.path) return {};
    const Asset* ground = byPath.value(window);
    return ground ? groundColours(*ground) : QList<QColor>();
}

void placeOnGrounds(Manifest& manifest) {
    // The map points into manifest.assets, so the list must not grow or shrink while it is in use.
    QHash<QString, const Asset*> byPath;
    for (const Asset& a : manifest.assets) byPath.insert(a.path, &a);
    // Everything is gathered before any asset is changed, so a ground's time is the one its
    // manifest row gave, whatever the order of the assets.
    QList<QPair<QList<QColor>, qint64>> placed;
    for (const Asset& a : manifest.assets) {
        const Asset* ground = byPath.value(windowGroundPath(a));
        placed.append({isButton(a) ? groundBeneath(a, byPath) : QList<QColor>(), ground ? ground->sourceTime : 0});
    }
    for (qsizetype i = 0; i < manifest.assets.size(); ++i) {
        Asset& a = manifest.assets[i];
        a.sitsOn = placed[i].first;
        // isStale compares the made file with sourceTime, so a newer ground gets the button
        // redrawn and checked again.
        if (!a.sitsOn.isEmpty()) a.sourceTime = std::max(a.sourceTime, placed[i].second);
    }
}

QStringList faceProblems(const Manifest& manifest) {
    QStringList problems;
    for (const Asset& a : manifest.assets) {
        if (!isButton(a)) continue;
        const QColor face = faceOf(a);
        if (!face.isValid()) continue;
        for (const QColor& ground : a.sitsOn) {
            if (const double c = contrast(face, ground); c < kStandsOutContrast) {
                problems << QStringLiteral("%1: the button %2 (%3) hardly stands out from its ground %4 (%5:1, less than %6:1)")
                                .arg(a.source, a.path, face.name(), ground.name())
                                .arg(c, 0, 'f', 2)
                                .arg(kStandsOutContrast);
                // One failing ground is enough; a button gives one line at most.
                break;
            }
        }
    }
    return problems;
}

QStringList wordsProblems(const Asset& asset, const QImage& painted, const QList<Words>& words, const QList<Icon>& icons) {
    QStringList problems;
    const QImage picture = painted.convertToFormat(QImage::Format_ARGB32);
    for (const Words& w : words) {
        // The face round the letters and between them, a pixel clear of them; a stray pixel (an
        // edge of the border) may fall short, the face may not.
        const QRect inside = w.area.toAlignedRect().intersected(picture.rect());
        int face = 0, short_ = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor ground = picture.pixelColor(x, y);
                bool nearLetters = false;
                // A pixel counts as near when any of the nine mask pixels round it has some alpha.
                // Positions outside the mask are passed over.
                for (int dy = -1; dy <= 1 && !nearLetters; ++dy)
                    for (int dx = -1; dx <= 1 && !nearLetters; ++dx)
                        nearLetters = w.mask.valid(x + dx, y + dy) && qAlpha(w.mask.pixel(x + dx, y + dy)) > 0;
                // A pixel that is not fully opaque has no final colour of its own yet, so it
                // cannot be judged.
                if (ground.alpha() < 255 || nearLetters) continue;
                ++face;
                short_ += contrast(w.colour, ground) < kStandsOutContrast;
            }
        // More than one pixel in 50 must fall short: of 1000 face pixels, 20 still pass and 21 are
        // reported. With no face pixels there is nothing to judge.
        if (face > 0 && short_ * 50 > face)
            problems << QStringLiteral("%1: the words \"%2\" of %3 hardly stand out from its face (%4 of %5 pixels under %6:1)")
                            .arg(asset.source, w.text, asset.path)
                            .arg(short_)
                            .arg(face)
                            .arg(kStandsOutContrast);
    }
    for (const Icon& icon : icons)
        if (const double c = iconContrast(picture, icon.layer, icon.area); c < kStandsOutContrast)
            problems << QStringLiteral("%1: the icon %2 of %3 hardly stands out from its face (%4:1, less than %5:1)")
                            .arg(asset.source, icon.icon, asset.path)
                            .arg(c, 0, 'f', 2)
                            .arg(kStandsOutContrast);
    return problems;
}

}  // namespace assetgen
