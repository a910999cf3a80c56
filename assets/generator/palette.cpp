#include "palette.h"

#include <QHash>

namespace assetgen {

namespace {

Family make(const char* base, const char* dark, const char* light, const char* pale, const char* ink = "#ffffff") {
    return {QColor(base), QColor(dark), QColor(light), QColor(pale), QColor(ink)};
}

const QHash<QString, Family>& families() {
    static const QHash<QString, Family> table = {
        {"slate", make("#546e7a", "#263238", "#90a4ae", "#eceff1")},
        {"teal", make("#00897b", "#004d40", "#4db6ac", "#e0f2f1")},
        {"blue", make("#1e88e5", "#0d47a1", "#64b5f6", "#e3f2fd")},
        {"green", make("#43a047", "#1b5e20", "#81c784", "#e8f5e9")},
        {"gold", make("#ffb300", "#e65100", "#ffd54f", "#fff8e1", "#3e2723")},
        {"yellow", make("#fdd835", "#f57f17", "#fff176", "#fffde7", "#3e2723")},
        {"orange", make("#fb8c00", "#bf360c", "#ffb74d", "#fff3e0")},
        {"red", make("#e53935", "#b71c1c", "#ef9a9a", "#ffebee")},
        {"pink", make("#d81b60", "#880e4f", "#f06292", "#fce4ec")},
        {"purple", make("#8e24aa", "#4a148c", "#ba68c8", "#f3e5f5")},
        {"violet", make("#7e57c2", "#311b92", "#b39ddb", "#ede7f6")},
        {"indigo", make("#3949ab", "#1a237e", "#7986cb", "#e8eaf6")},
        {"cyan", make("#00acc1", "#006064", "#4dd0e1", "#e0f7fa")},
        {"sky", make("#039be5", "#01579b", "#4fc3f7", "#e1f5fe")},
        {"brown", make("#8d6e63", "#3e2723", "#bcaaa4", "#efebe9")},
        {"grey", make("#9e9e9e", "#424242", "#e0e0e0", "#f5f5f5", "#212121")},
        {"white", make("#ffffff", "#616161", "#eeeeee", "#ffffff", "#212121")},
        {"black", make("#263238", "#000000", "#546e7a", "#eceff1")},
    };
    return table;
}

}  // namespace

Family family(const QString& name) {
    const auto& table = families();
    if (const auto it = table.find(name); it != table.end()) return *it;
    const QColor c(name);
    if (!c.isValid()) return table.value(QStringLiteral("grey"));
    // A single colour: derive the rest of the family from it.
    const bool lightColour = c.lightnessF() > 0.6;
    const float hue = c.hslHueF() < 0 ? 0.0f : c.hslHueF();
    const float saturation = c.hslHueF() < 0 ? 0.0f : 0.6f;
    return {c, c.darker(170), c.lighter(140), QColor::fromHslF(hue, saturation, 0.95f),
            lightColour ? QColor("#212121") : QColor(Qt::white)};
}

}  // namespace assetgen
