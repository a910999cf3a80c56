#include "palette.h"

#include <QHash>
#include <QtMath>

namespace assetgen {

namespace {

// Words in a light ink, and the near-black ink of families too light for white.
const QColor kWhite(Qt::white);
const QColor kNearBlack("#121212");

Family make(const char* base, const char* dark, const char* light, const char* pale, const char* ink = "#ffffff") {
    return {QColor(base), QColor(dark), QColor(light), QColor(pale), QColor(ink)};
}

// Every base carries its ink at a readable contrast, and every dark colour reads on its pale one.
const QHash<QString, Family>& families() {
    static const QHash<QString, Family> table = {
        {"slate", make("#546e7a", "#263238", "#90a4ae", "#eceff1")},
        {"teal", make("#00796b", "#004d40", "#4db6ac", "#e0f2f1")},
        {"blue", make("#1565c0", "#0d3c7d", "#64b5f6", "#e3f2fd")},
        {"green", make("#2e7d32", "#194d1c", "#81c784", "#e8f5e9")},
        {"gold", make("#ffb300", "#bf360c", "#ffd54f", "#fff8e1", "#3e2723")},
        {"yellow", make("#fdd835", "#8d6e00", "#fff176", "#fffde7", "#3e2723")},
        {"orange", make("#fb8c00", "#bf360c", "#ffb74d", "#fff3e0", "#3e2723")},
        {"red", make("#d32f2f", "#8e0000", "#ef9a9a", "#ffebee")},
        {"pink", make("#d81b60", "#880e4f", "#f06292", "#fce4ec")},
        {"purple", make("#8e24aa", "#4a148c", "#ba68c8", "#f3e5f5")},
        {"violet", make("#7e57c2", "#311b92", "#b39ddb", "#ede7f6")},
        {"indigo", make("#3949ab", "#1a237e", "#7986cb", "#e8eaf6")},
        {"cyan", make("#00acc1", "#006064", "#4dd0e1", "#e0f7fa", "#212121")},
        {"sky", make("#0277bd", "#01467d", "#4fc3f7", "#e1f5fe")},
        {"brown", make("#795548", "#3e2723", "#bcaaa4", "#efebe9")},
        {"grey", make("#9e9e9e", "#424242", "#e0e0e0", "#f5f5f5", "#212121")},
        {"white", make("#ffffff", "#616161", "#eeeeee", "#ffffff", "#212121")},
        {"black", make("#263238", "#000000", "#546e7a", "#eceff1")},
    };
    return table;
}

}  // namespace

double luminanceOf(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

Family family(const QString& name) {
    const auto& table = families();
    if (const auto it = table.find(name); it != table.end()) return *it;
    const QColor c(name);
    if (!c.isValid()) return table.value(QStringLiteral("grey"));
    // A single colour: derive the rest of the family from it, the ink that reads best on it.
    const float hue = c.hslHueF() < 0 ? 0.0f : c.hslHueF();
    const float saturation = c.hslHueF() < 0 ? 0.0f : 0.6f;
    const QColor ink = contrast(kWhite, c) >= contrast(kNearBlack, c) ? kWhite : kNearBlack;
    return {c, c.darker(170), c.lighter(140), QColor::fromHslF(hue, saturation, 0.95f), ink};
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminanceOf(a), lb = luminanceOf(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor groundForWhiteWords(const QColor& colour) {
    QColor ground = colour;
    // A little beyond the bare ratio, so antialiased edges and stripes still read.
    while (contrast(kWhite, ground) < kReadableContrast + 0.2) ground = ground.darker(106);
    return ground;
}

}  // namespace assetgen
