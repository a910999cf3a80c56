// Makes the program folder: copies the shipped data files where missing, draws every picture and
// speaks every sound of the manifest, makes the literacy pick files, and bundles the design
// pictures into design.rcc. Only outputs older than their manifest file or this program are redone.
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrent>
#include <cstdio>
#include <unistd.h>
#include <zstd.h>

#include "checks.h"
#include "common/PackedPixels.h"
#include "manifest.h"
#include "painter.h"
#include "sound.h"

using namespace assetgen;

namespace {

struct Options {
    QString manifest, data, out, stage, rcc;
    SoundTools tools;
};

void say(const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); }

QStringList checkManifest(const Manifest& manifest) {
    QStringList errors = manifest.errors;
    QHash<QString, QString> seen;  // the resolver ignores letter case, so two spellings are one file
    for (const Asset& a : manifest.assets) {
        const QString key = a.path.toLower();
        if (seen.contains(key)) errors << QStringLiteral("%1: %2 is already made by %3").arg(a.source, a.path, seen[key]);
        seen.insert(key, a.source);
        const bool picture = a.kind == Kind::Picture || a.kind == Kind::Design;
        if (picture && !pictureStyles().contains(a.style))
            errors << QStringLiteral("%1: unknown picture style '%2'").arg(a.source, a.style);
        if (a.kind == Kind::Effect && !effectStyles().contains(a.style))
            errors << QStringLiteral("%1: unknown effect '%2'").arg(a.source, a.style);
        if (a.kind == Kind::Sound && a.text.isEmpty()) errors << QStringLiteral("%1: a sound needs a phrase").arg(a.source);
        const QString ext = QFileInfo(a.path).suffix().toLower();
        if (picture && !QStringList{"bmp", "jpg", "png"}.contains(ext))
            errors << QStringLiteral("%1: a picture is .bmp, .jpg or .png").arg(a.source);
        if (!picture && ext != QLatin1String("wav")) errors << QStringLiteral("%1: a sound is .wav").arg(a.source);
    }
    // A child tells a button from the ground it sits on at a glance.
    return errors + faceProblems(manifest);
}

// The file the program reads: for a design picture, its packed form in the stage.
QString targetOf(const Asset& a, const Options& o) {
    return a.inDesignResource() ? QDir(o.stage).filePath(a.resourcePath().mid(2)) : QDir(o.out).filePath(a.path);
}

bool isStale(const Asset& a, const QString& target, qint64 generatorTime) {
    const QFileInfo info(target);
    return !info.exists() || info.lastModified().toMSecsSinceEpoch() < std::max(a.sourceTime, generatorTime);
}

// Whether the picture is `tile` repeated from its top-left corner, pixel for pixel.
bool repeats(const QImage& image, const QImage& tile) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* tileRow = reinterpret_cast<const QRgb*>(tile.constScanLine(y % tile.height()));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != tileRow[x % tile.width()]) return false;
    }
    return true;
}

// A design picture in the program's packed form (common/PackedPixels.h); a window's ground that
// is `tile` repeated, as its header and the tile packed.
QByteArray packPixels(const QImage& drawn, const std::optional<QImage>& tile = std::nullopt) {
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    namespace packed = quillon::packed;
    packed::Header header{quint32(image.width()), quint32(image.height()), 0};
    QByteArray pixels(qsizetype(header.pixelBytes()), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(pixels.data());
    bool opaque = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 4) {
            packed::putWord(out, row[x]);
            opaque = opaque && qAlpha(row[x]) == 255;
        }
    }
    header.flags = opaque ? packed::kOpaque : 0;
    if (opaque && tile && repeats(image, tile->convertToFormat(QImage::Format_ARGB32_Premultiplied))) {
        header.flags |= packed::kTiled;
        QByteArray file(qsizetype(packed::kHeaderBytes), Qt::Uninitialized);
        packed::WriteHeader(header, reinterpret_cast<unsigned char*>(file.data()));
        const QByteArray packedTile = packPixels(*tile);
        return packedTile.isEmpty() ? QByteArray() : file + packedTile;
    }
    QByteArray file(qsizetype(packed::kHeaderBytes + ZSTD_compressBound(pixels.size())), Qt::Uninitialized);
    packed::WriteHeader(header, reinterpret_cast<unsigned char*>(file.data()));
    const size_t size = ZSTD_compress(file.data() + packed::kHeaderBytes, file.size() - packed::kHeaderBytes,
                                      pixels.constData(), pixels.size(), 19);
    if (ZSTD_isError(size)) return {};
    file.resize(qsizetype(packed::kHeaderBytes + size));
    return file;
}

// Draws the picture into its file; what stands in the way, or of a button, the words and icons
// that hardly stand out from its face.
QStringList savePicture(const Asset& a, const QString& target) {
    QDir().mkpath(QFileInfo(target).absolutePath());
    QList<Words> words;
    QList<Icon> icons;
    const bool button = isButton(a);
    const QImage image = paint(a, button ? &words : nullptr, button ? &icons : nullptr);
    if (button)
        if (const QStringList problems = wordsProblems(a, image, words, icons); !problems.isEmpty()) return problems;
    const QString ext = QFileInfo(target).suffix().toLower();
    bool ok = false;
    if (a.inDesignResource()) {
        // A PNG of it stays in the stage beside the packed form, for people and the contact sheet.
        const QByteArray packed = packPixels(image, groundTile(a));
        QSaveFile file(target);
        ok = !packed.isEmpty() && image.save(target.chopped(int(qstrlen(quillon::packed::kSuffix))) + QStringLiteral(".png"), "PNG") &&
             file.open(QIODevice::WriteOnly) && file.write(packed) == packed.size() && file.commit();
    } else if (ext == QLatin1String("png"))
        ok = image.save(target, "PNG");
    else if (ext == QLatin1String("jpg"))
        ok = image.convertToFormat(QImage::Format_RGB888).save(target, "JPG", 90);
    else
        ok = image.convertToFormat(QImage::Format_RGB888).save(target, "BMP");
    return ok ? QStringList() : QStringList{QStringLiteral("%1: cannot write %2").arg(a.source, target)};
}

// Data files are the teacher's: copied only where the program folder has none.
int copyMissingData(const Options& o) {
    int copied = 0;
    QDirIterator it(o.data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = QDir(o.data).relativeFilePath(from);
        if (rel == QLatin1String(".keep")) continue;
        const QString to = QDir(o.out).filePath(rel);
        if (QFileInfo::exists(to)) continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (QFile::copy(from, to)) {
            QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther);
            ++copied;
        } else {
            say(QStringLiteral("cannot copy %1").arg(rel));
        }
    }
    return copied;
}

// Every roster, student slot and weekday has its (empty) literacy pick file; a roster's saved charts
// have their folder. The program creates no folders, so the tree must hold them.
int makeTrackerFolders(const Options& o) {
    static const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    int made = 0;
    for (int n = 1; n <= 6; ++n) {
        const QString roster = QDir(o.out).filePath(QStringLiteral("TrackerSettings/Roster%1").arg(n));
        QDir().mkpath(roster + QStringLiteral("/SavedTrackerCharts"));
        for (int k = 1; k <= 31; ++k) {
            const QString slot = roster + QStringLiteral("/StudentLiteracyStationPicks/Student%1").arg(k);
            QDir().mkpath(slot);
            for (const char* day : days) {
                QFile file(slot + QStringLiteral("/StudentPICK%1.txt").arg(QLatin1String(day)));
                if (file.exists()) continue;
                if (file.open(QIODevice::WriteOnly)) ++made;
            }
        }
    }
    return made;
}

// Writes `text` to `file` unless it holds it already; returns whether it changed.
bool writeIfChanged(const QByteArray& text, const QString& file) {
    QFile old(file);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == text) return false;
    old.close();
    QSaveFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(text);
        f.commit();
    }
    return true;
}

// The words each picture shows, one "path<TAB>words" line a picture, for the program to give to
// screen readers; returns whether they changed.
const QString kPictureWords = QStringLiteral("design/PictureWords.tsv");
bool writePictureWords(const Manifest& manifest, const QString& stage) {
    QByteArray text;
    for (const Asset& a : manifest.assets) {
        QString words = a.text;
        words.replace(QLatin1String("\\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if ((a.kind == Kind::Picture || a.kind == Kind::Design) && !words.trimmed().isEmpty())
            text += (a.resourcePath() + QLatin1Char('\t') + words.simplified() + QLatin1Char('\n')).toUtf8();
    }
    QDir().mkpath(QDir(stage).filePath(QStringLiteral("design")));
    return writeIfChanged(text, QDir(stage).filePath(kPictureWords));
}

// Writes the resource list; returns whether it changed.
bool writeQrc(const QList<Asset>& design, const QString& qrcFile) {
    QStringList paths{kPictureWords};
    for (const Asset& a : design) paths << a.resourcePath().mid(2);
    paths.sort();
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& p : paths) text += QStringLiteral("  <file alias=\"%1\">%1</file>\n").arg(p.toHtmlEscaped()).toUtf8();
    text += "</qresource>\n</RCC>\n";
    return writeIfChanged(text, qrcFile);
}

int runRcc(const Options& o, const QString& qrcFile) {
    const QString target = QDir(o.out).filePath(QStringLiteral("design.rcc"));
    QProcess rcc;
    rcc.setWorkingDirectory(o.stage);
    rcc.start(o.rcc, {"--binary", "--no-compress", "--format-version", "2", "-o", target, qrcFile});
    // Pictures are compressed already; compressing them again only costs time, and stored whole
    // the program reads them where the file is mapped.
    if (!rcc.waitForFinished(120000) || rcc.exitCode() != 0) {
        // Older rcc builds lack the options above: retry plainly.
        rcc.start(o.rcc, {"--binary", "-o", target, qrcFile});
        if (!rcc.waitForFinished(120000) || rcc.exitCode() != 0) {
            say(QStringLiteral("rcc failed: %1").arg(QString::fromLocal8Bit(rcc.readAllStandardError())));
            QFile::remove(qrcFile);  // so that the next run tries again
            return 1;
        }
    }
    return 0;
}

// A contact sheet of some made pictures, each with its name, for people to look at.
int writeContactSheet(const Options& o, const QString& sheetFile, const QStringList& paths) {
    const int width = 1400, gap = 14, captionH = 16;
    struct Item {
        QImage image;
        QString name;
    };
    QList<Item> items;
    for (const QString& path : paths) {
        const QString file = path.startsWith(QLatin1String(":/")) ? QDir(o.stage).filePath(path.mid(2)) : QDir(o.out).filePath(path);
        QImage image(file);
        if (image.isNull()) {
            say(QStringLiteral("contact sheet: cannot read %1").arg(path));
            return 1;
        }
        // Small pictures are shown larger, large ones smaller, so all can be seen at once.
        const qreal scale = std::min({2.0, 170.0 / image.height(), 440.0 / image.width()});
        items.append({image.scaled(image.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation), QFileInfo(path).fileName()});
    }
    QList<QList<Item>> rows(1);
    int x = gap;
    for (const Item& item : items) {
        if (x + item.image.width() + gap > width && !rows.last().isEmpty()) {
            rows.append(QList<Item>());
            x = gap;
        }
        rows.last().append(item);
        x += item.image.width() + gap;
    }
    int height = gap;
    for (const auto& row : rows) {
        int rowH = 0;
        for (const Item& item : row) rowH = std::max(rowH, item.image.height());
        height += rowH + captionH + gap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor("#f4f4f4"));
    QPainter p(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor("#555555"));
    int y = gap;
    for (const auto& row : rows) {
        int rowH = 0;
        for (const Item& item : row) rowH = std::max(rowH, item.image.height());
        int left = gap;
        for (const Item& item : row) {
            p.drawImage(left, y + rowH - item.image.height(), item.image);
            p.drawText(QRect(left - 4, y + rowH + 2, item.image.width() + 8, captionH), Qt::AlignHCenter | Qt::AlignTop,
                       QFontMetrics(font).elidedText(item.name, Qt::ElideMiddle, item.image.width() + 8));
            left += item.image.width() + gap;
        }
        y += rowH + captionH + gap;
    }
    p.end();
    return sheet.save(sheetFile) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder even offscreen; a build machine may have none.
        const QString runtime = QDir::temp().filePath(QStringLiteral("quillon-assetgen-%1").arg(getuid()));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes Quillon's program folder from the asset manifest."));
    parser.addHelpOption();
    const QCommandLineOption manifestOpt("manifest", "Folder of the manifest TSV files.", "dir");
    const QCommandLineOption dataOpt("data", "Folder of the shipped data files.", "dir");
    const QCommandLineOption outOpt("out", "The program folder to fill.", "dir");
    const QCommandLineOption stageOpt("stage", "Work folder for the design resource.", "dir");
    const QCommandLineOption rccOpt("rcc", "Qt's resource compiler.", "path", "rcc");
    const QCommandLineOption festivalOpt("festival", "Festival.", "path", "festival");
    const QCommandLineOption espeakOpt("espeak", "espeak-ng.", "path", "espeak-ng");
    const QCommandLineOption soxOpt("sox", "sox.", "path", "sox");
    const QCommandLineOption checkOpt("check", "Only check the manifest.");
    const QCommandLineOption sheetOpt("sheet", "After making the folder, draw the pictures named as arguments into a contact sheet.", "png");
    parser.addOptions({manifestOpt, dataOpt, outOpt, stageOpt, rccOpt, festivalOpt, espeakOpt, soxOpt, checkOpt, sheetOpt});
    parser.addPositionalArgument("pictures", "With --sheet: paths of made pictures (ResourceFiles/... or :/design/...).");
    parser.process(app);

    const Options o{parser.value(manifestOpt), parser.value(dataOpt), parser.value(outOpt), parser.value(stageOpt),
                    parser.value(rccOpt), {parser.value(festivalOpt), parser.value(espeakOpt), parser.value(soxOpt)}};
    if (o.manifest.isEmpty() || (!parser.isSet(checkOpt) && (o.out.isEmpty() || o.stage.isEmpty()))) {
        say(QStringLiteral("--manifest, --out and --stage are needed"));
        return 2;
    }

    loadFonts();
    const Manifest manifest = readManifest(o.manifest);
    if (const QStringList errors = checkManifest(manifest); !errors.isEmpty()) {
        for (const QString& e : errors) say(e);
        return 1;
    }
    if (parser.isSet(checkOpt)) return 0;

    QDir().mkpath(o.out);
    QDir().mkpath(o.stage);
    const int copied = o.data.isEmpty() ? 0 : copyMissingData(o);
    const int picks = makeTrackerFolders(o);

    const qint64 generatorTime = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toMSecsSinceEpoch();
    QList<Asset> stale, design;
    for (const Asset& a : manifest.assets) {
        if (a.inDesignResource()) design << a;
        if (isStale(a, targetOf(a, o), generatorTime)) stale << a;
    }

    QList<Asset> pictures;
    QList<SoundJob> sounds;
    for (const Asset& a : stale) {
        if (a.kind == Kind::Picture || a.kind == Kind::Design)
            pictures << a;
        else
            sounds << SoundJob{a, targetOf(a, o)};
    }
    QMutex lock;
    QStringList failures;
    int failed = 0;  // of the files to make
    // The pictures are drawn while the voices speak: most of a voice's time is spent waiting.
    QFuture<void> drawn = QtConcurrent::map(pictures, [&](const Asset& a) {
        const QStringList problems = savePicture(a, targetOf(a, o));
        if (!problems.isEmpty()) {
            QMutexLocker hold(&lock);
            failures << problems;
            ++failed;
        }
    });
    const QStringList unspoken = makeSounds(sounds, o.tools);
    drawn.waitForFinished();
    failures << unspoken;
    failed += int(unspoken.size());
    for (const QString& f : failures) say(f);

    const QString qrcFile = QDir(o.stage).filePath(QStringLiteral("design.qrc"));
    const bool wordsChanged = writePictureWords(manifest, o.stage);
    const bool listChanged = writeQrc(design, qrcFile) || wordsChanged;
    const bool designChanged = std::any_of(stale.begin(), stale.end(), [](const Asset& a) { return a.inDesignResource(); });
    int rccResult = 0;
    if (!design.isEmpty() &&
        (listChanged || designChanged || !QFileInfo::exists(QDir(o.out).filePath(QStringLiteral("design.rcc")))))
        rccResult = runRcc(o, qrcFile);

    say(QStringLiteral("program folder: %1 made, %2 up to date, %3 data files copied, %4 pick files made")
            .arg(stale.size() - failed)
            .arg(manifest.assets.size() - stale.size())
            .arg(copied)
            .arg(picks));
    const int sheetResult = parser.isSet(sheetOpt) ? writeContactSheet(o, parser.value(sheetOpt), parser.positionalArguments()) : 0;
    return failures.isEmpty() && rccResult == 0 && sheetResult == 0 ? 0 : 1;
}
