/*
 * Turns a folder of tab-separated files into the list of assets to make. readManifest loads the
 * named lists first, then takes each other file line by line: expandRow multiplies a line with
 * patterns into several rows, and the parse functions turn the cells into an Asset. Faults are
 * collected in manifest.errors with file and line instead of stopping the reading, so one run
 * shows them together; the caller must look there before using the assets. Once the files are
 * read, placeOnGrounds links buttons to their grounds.
 */
#include "manifest.h"

#include "checks.h"

#include "common/PackedPixels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace assetgen {

namespace {

// The order matters: readManifest takes cells by number (row[0] is the path, row[8] the text), so
// a column moved here must be moved there too.
const QStringList kColumns = {"path", "kind", "size", "sized", "style", "colour", "icon", "lang", "text", "note"};

QStringList readLines(const QString& file, QStringList& errors) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << QStringLiteral("%1: cannot read").arg(file);
        return {};
    }
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    while (!in.atEnd()) lines << in.readLine();
    return lines;
}

// The items of one pattern body: "a..b" (whole numbers), "@list" or "x|y|z".
QStringList patternItems(const QString& body, const Lists& lists, QString& error) {
    // Both ends are included and may be negative: "-1..2" gives -1, 0, 1, 2.
    static const QRegularExpression range(QStringLiteral("^(-?\\d+)\\.\\.(-?\\d+)$"));
    if (const auto m = range.match(body); m.hasMatch()) {
        const int from = m.captured(1).toInt();
        const int to = m.captured(2).toInt();
        QStringList items;
        for (int i = from; i <= to; ++i) items << QString::number(i);
        // A range that runs downwards, such as "5..3", yields nothing and is refused.
        if (items.isEmpty()) error = QStringLiteral("empty range {%1}").arg(body);
        return items;
    }
    if (body.startsWith(QLatin1Char('@'))) {
        const auto it = lists.find(body.mid(1));
        if (it == lists.end()) error = QStringLiteral("unknown list {%1}").arg(body);
        return it == lists.end() ? QStringList{} : *it;
    }
    // A body without "|" is a list of one item.
    return body.split(QLatin1Char('|'));
}

Kind parseKind(const QString& text, bool& ok) {
    ok = true;
    if (text == QLatin1String("picture")) return Kind::Picture;
    if (text == QLatin1String("design")) return Kind::Design;
    if (text == QLatin1String("sound")) return Kind::Sound;
    if (text == QLatin1String("effect")) return Kind::Effect;
    ok = false;
    // The kind returned with ok false is only a filler; the caller must report the fault.
    return Kind::Picture;
}

}  // namespace

QSize parseSize(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)(tw|px)$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return {};
    int w = m.captured(1).toInt();
    int h = m.captured(2).toInt();
    if (m.captured(3) == QLatin1String("tw")) {
        // Rounds to the nearest pixel at 15 tw each: 1000tw gives 1007 / 15 = 67. A side of 7tw or
        // less becomes 0 and makes the size invalid.
        w = (w + 7) / 15;
        h = (h + 7) / 15;
    }
    return (w > 0 && h > 0) ? QSize(w, h) : QSize();
}

std::optional<double> parseLongest(const QString& text) {
    // Zero comes only from "-", since "0s" is refused below; nullopt means the text is malformed.
    if (text == QLatin1String("-")) return 0.0;
    static const QRegularExpression form(QStringLiteral("^(\\d+(\\.\\d+)?)s$"));
    const auto m = form.match(text);
    if (!m.hasMatch() || m.captured(1).toDouble() <= 0) return std::nullopt;
    return m.captured(1).toDouble();
}

Lists readLists(const QString& file, QStringList& errors) {
    Lists lists;
    const QStringList lines = readLines(file, errors);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        // A line whose first cell is "name" is the heading and is skipped without an error,
        // however many cells it has.
        if (cells.size() != 2 || cells[0] == QLatin1String("name")) {
            if (cells[0] != QLatin1String("name"))
                errors << QStringLiteral("%1:%2: a list is a name and its items").arg(file).arg(i + 1);
            continue;
        }
        lists.insert(cells[0], cells[1].split(QLatin1Char('|')));
    }
    return lists;
}

// Patterns of a row advance together, not in every combination: "p{1..3}.png" beside "{x|y|z}"
// makes three rows, p1.png with x, p2.png with y and p3.png with z. The caller must pass an empty
// error, as any text in it ends the expansion.
QList<QStringList> expandRow(const QStringList& cells, const Lists& lists, QString& error) {
    static const QRegularExpression pattern(QStringLiteral("\\{([^{}]+)\\}"));
    int count = -1;
    QList<QList<QPair<QString, QStringList>>> perCell;  // each cell: (pattern text, items)
    for (const QString& cell : cells) {
        QList<QPair<QString, QStringList>> found;
        for (auto it = pattern.globalMatch(cell); it.hasNext();) {
            const auto m = it.next();
            const QStringList items = patternItems(m.captured(1), lists, error);
            if (!error.isEmpty()) return {};
            if (count >= 0 && items.size() != count) {
                error = QStringLiteral("patterns of one row differ in length (%1 and %2)").arg(count).arg(items.size());
                return {};
            }
            count = items.size();
            found.append({m.captured(0), items});
        }
        perCell.append(found);
    }
    // No cell held a pattern, so the row stands as it is.
    if (count < 0) return {cells};
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QStringList row;
        for (int c = 0; c < cells.size(); ++c) {
            QString value = cells[c];
            // Replaces every occurrence of the token in the cell, so a pattern written twice there
            // gets the same item in both places.
            for (const auto& [token, items] : perCell[c]) value.replace(token, items[i]);
            row << value;
        }
        rows << row;
    }
    return rows;
}

Manifest readManifest(const QString& folder) {
    Manifest manifest;
    const QDir dir(folder);
    const Lists lists = readLists(dir.filePath(QStringLiteral("lists.tsv")), manifest.errors);
    const qint64 listsTime = QFileInfo(dir.filePath(QStringLiteral("lists.tsv"))).lastModified().toMSecsSinceEpoch();
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        if (name == QLatin1String("lists.tsv")) continue;
        const QString file = dir.filePath(name);
        // Any row may use a list, so a change to lists.tsv makes the assets of every file count as
        // changed.
        const qint64 fileTime = std::max(listsTime, QFileInfo(file).lastModified().toMSecsSinceEpoch());
        const QStringList lines = readLines(file, manifest.errors);
        for (int i = 0; i < lines.size(); ++i) {
            const QString where = QStringLiteral("%1:%2").arg(name).arg(i + 1);
            if (lines[i].isEmpty() || lines[i].startsWith(QLatin1Char('#'))) continue;
            QStringList cells = lines[i].split(QLatin1Char('\t'));
            if (cells.value(0) == kColumns[0]) continue;  // header
            // Expansion keeps the number of cells, so this check is what makes the fixed indexes
            // below valid.
            if (cells.size() != kColumns.size()) {
                manifest.errors << QStringLiteral("%1: %2 columns, expected %3").arg(where).arg(cells.size()).arg(kColumns.size());
                continue;
            }
            QString error;
            const QList<QStringList> rows = expandRow(cells, lists, error);
            if (!error.isEmpty()) {
                manifest.errors << QStringLiteral("%1: %2").arg(where, error);
                continue;
            }
            // Every asset expanded from one line receives the texts of all its rows, in row order,
            // with "-" as an empty text.
            QStringList rowTexts;
            for (const QStringList& row : rows)
                rowTexts << (row[8] == QLatin1String("-") ? QString() : row[8]);
            for (const QStringList& row : rows) {
                Asset a;
                a.rowTexts = rowTexts;
                bool kindOk = false;
                a.path = row[0];
                a.kind = parseKind(row[1], kindOk);
                a.style = row[4];
                a.colour = row[5];
                // "-" stands for an empty cell in icon, lang and text; style and colour keep
                // whatever is written.
                a.icon = row[6] == QLatin1String("-") ? QString() : row[6];
                a.lang = row[7] == QLatin1String("-") ? QString() : row[7];
                a.text = row[8] == QLatin1String("-") ? QString() : row[8];
                a.source = where;
                a.sourceTime = fileTime;
                if (!kindOk) manifest.errors << QStringLiteral("%1: unknown kind '%2'").arg(where, row[1]);
                if (a.kind == Kind::Picture || a.kind == Kind::Design) {
                    a.pixels = parseSize(row[2]);
                    if (!a.pixels.isValid())
                        manifest.errors << QStringLiteral("%1: size '%2' is not WxHtw or WxHpx").arg(where, row[2]);
                }
                if (a.kind == Kind::Sound) {
                    const std::optional<double> longest = parseLongest(row[2]);
                    a.longest = longest.value_or(0);
                    if (!longest) manifest.errors << QStringLiteral("%1: size '%2' is not - or seconds (0.9s)").arg(where, row[2]);
                }
                // The kind and the place must agree both ways: a design picture outside :/design/
                // is refused, and so is a plain picture or a sound inside it. Effects are exempt.
                if ((a.kind == Kind::Design) != a.inDesignResource() && a.kind != Kind::Effect)
                    manifest.errors << QStringLiteral("%1: design pictures and only they live under :/design/").arg(where);
                // Added even when a fault was noted, so that later checks still see the row;
                // checkManifest returns these errors and main stops before making anything.
                manifest.assets << a;
            }
        }
    }
    // Must come after the last file, because a button and its window's Background.png may stand in
    // different files.
    placeOnGrounds(manifest);
    return manifest;
}

QString Asset::resourcePath() const {
    // Swaps ".png" for the packed suffix and leaves any other path alone. The stage file, the
    // resource list and the picture words all take their name from here, so they agree;
    // savePicture chops the same suffix off to name the PNG beside it.
    if (inDesignResource() && kind == Kind::Design && path.endsWith(QLatin1String(".png")))
        return path.chopped(4) + QLatin1String(quillon::packed::kSuffix);
    return path;
}

}  // namespace assetgen
