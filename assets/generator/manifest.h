// The asset manifest: one TSV per tool, one row per file or pattern of files.
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace assetgen {

enum class Kind { Picture, Design, Sound, Effect };

// One file to make, after the row's patterns are expanded.
struct Asset {
    QString path;        // relative to the program folder ("ResourceFiles/...") or ":/design/..."
    Kind kind = Kind::Picture;
    QSize pixels;        // pictures only
    double longest = 0;  // phrases only: the most seconds it may last, 0 for no limit
    QString style;       // how to draw it, or which effect to make
    QString colour;      // colour family or #rrggbb (a+b for two colours)
    QString icon;        // emoji or shape word, "" for none
    QString lang;        // EN, FR or ""
    QString text;        // what the picture shows or the phrase to speak
    QString source;      // manifest file and line, for messages
    qint64 sourceTime = 0;  // when that manifest file last changed (ms since epoch), or its ground's
    QList<QColor> sitsOn;   // a button: the colours of the ground beneath it, when known
    QStringList rowTexts;   // the texts of every file its manifest row makes, its own included

    bool inDesignResource() const { return path.startsWith(QLatin1String(":/")); }
    // Where the program finds it: a design picture is packed (common/PackedPixels.h) under its
    // name with ".pixels" for ".png"; anything else under its own path.
    QString resourcePath() const;
};

struct Manifest {
    QList<Asset> assets;
    QStringList errors;
};

// Named lists (lists.tsv): name, then the items separated by "|".
using Lists = QMap<QString, QStringList>;

Lists readLists(const QString& file, QStringList& errors);

// Reads every *.tsv of the folder except lists.tsv and expands the patterns.
Manifest readManifest(const QString& folder);

// "{0..100}", "{@month}" and "{a|b|c}" expand in step: item i of every pattern in a row.
QList<QStringList> expandRow(const QStringList& cells, const Lists& lists, QString& error);

// "915x720tw" or "61x48px" in pixels (15 twips = 1 pixel); an invalid size on error.
QSize parseSize(const QString& text);

// A phrase's size: "-" for no limit (0) or the most it may last, "0.9s"; nothing on error.
std::optional<double> parseLongest(const QString& text);

}  // namespace assetgen
