#include "forms/CaptionFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace forms {
namespace {

const QChar kEllipsis(0x2026);

// The pieces between `type` boundaries, each with its trailing blanks.
QStringList piecesOf(const QString& text, QTextBoundaryFinder::BoundaryType type)
{
    QTextBoundaryFinder finder(type, text);
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        pieces.append(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

// The pixels a line covers, its last letter's overhang too (the label draws the hook of an "f").
int widthOf(const QString& line, const QFontMetricsF& metrics)
{
    const qreal overhang = line.isEmpty() || line.back().isSurrogate() ? 0 : std::max<qreal>(0, -metrics.rightBearing(line.back()));
    return int(std::ceil(metrics.horizontalAdvance(line) + overhang));
}

// The toolkit sets each line below the last by the line spacing rounded up.
int heightOf(qsizetype lines, const QFontMetricsF& metrics)
{
    return int(std::ceil(metrics.height() + double(lines - 1) * std::ceil(metrics.height() + metrics.leading())));
}

// One at least.
qsizetype linesIn(int height, const QFontMetricsF& metrics)
{
    qsizetype lines = 1;
    while (heightOf(lines + 1, metrics) <= height)
        ++lines;
    return lines;
}

// A line, its pixels, and the text it was cut from (blanks kept), for what follows a cut.
struct Line {
    QString text;
    int width = 0;
    QString source;
};

// `pieces` on lines no wider than `width` (one piece may be wider), each as full as it can be
// and measured once.
std::vector<Line> fill(const QStringList& pieces, const QFontMetricsF& metrics, int width)
{
    std::vector<Line> lines;
    QString line;
    int lineWidth = -1;
    const auto close = [&] {
        const QString text = line.trimmed();
        lines.push_back({text, lineWidth >= 0 ? lineWidth : widthOf(text, metrics), line});
    };
    for (const QString& piece : pieces) {
        if (!line.isEmpty()) {
            const int longer = widthOf((line + piece).trimmed(), metrics);
            if (longer > width) {
                close();
                line.clear();
                lineWidth = -1;
            } else {
                lineWidth = longer;
            }
        }
        line += piece;
    }
    close();
    return lines;
}

// The letters, each with the marks after it: a hyphen or an apostrophe never begins a line.
QStringList lettersOf(const QString& text)
{
    QStringList letters;
    for (const QString& piece : piecesOf(text, QTextBoundaryFinder::Grapheme)) {
        const bool mark = !piece.front().isLetterOrNumber() && !piece.front().isSpace();
        if (mark && !letters.isEmpty())
            letters.back() += piece;
        else
            letters.append(piece);
    }
    return letters;
}

QStringList wordsOf(const QString& paragraph)
{
    QStringList words;
    for (const QString& piece : piecesOf(paragraph, QTextBoundaryFinder::Line)) {
        if (!words.isEmpty() && !words.back().back().isSpace())
            words.back() += piece;
        else
            words.append(piece);
    }
    return words;
}

// LongWords, at the smallest size only, breaks inside a part of a word too long for a line.
enum class Breaks { Words, LongWords };

// The words; a word wider than the line in its parts after hyphens; with long words broken, a
// part wider than the line in as many letters as a line holds.
QStringList piecesToFill(const QString& paragraph, const QFontMetricsF& metrics, int width, Breaks breaks)
{
    const auto tooWide = [&](const QString& piece) { return widthOf(piece.trimmed(), metrics) > width; };
    QStringList pieces;
    for (const QString& word : wordsOf(paragraph)) {
        if (!tooWide(word)) {
            pieces.append(word);
            continue;
        }
        for (const QString& part : piecesOf(word, QTextBoundaryFinder::Line)) {
            if (breaks == Breaks::LongWords && tooWide(part)) {
                for (const Line& letters : fill(lettersOf(part), metrics, width))
                    pieces.append(letters.source);
            } else {
                pieces.append(part);
            }
        }
    }
    return pieces;
}

QString cutToFit(const QString& text, const QFontMetricsF& metrics, int width)
{
    QStringList letters = lettersOf(text.simplified());
    while (!letters.isEmpty()) {
        const QString shown = letters.join(QString()).trimmed() + kEllipsis;
        if (widthOf(shown, metrics) <= width)
            return shown;
        letters.removeLast();
    }
    return QString(kEllipsis);
}

struct FitRequest {
    QString caption;
    QFont font;
    int smallestPixels = 0;
    QSize box;
    bool wrap = false;
};

// The caption at one size, and the factor it could grow by (below 1: must shrink) to just fit.
struct Trial {
    std::vector<Line> lines;
    bool fits = false;
    double scale = 1;
};

QString textOf(const std::vector<Line>& lines)
{
    QStringList texts;
    for (const Line& line : lines)
        texts.append(line.text);
    return texts.join(QLatin1Char('\n'));
}

class Fitter {
public:
    explicit Fitter(const FitRequest& request) : request_(request), paragraphs_(request.caption.split(QLatin1Char('\n')))
    {
        for (QString& paragraph : paragraphs_)
            paragraph = paragraph.trimmed();
    }

    QFont fontAt(int pixels) const
    {
        QFont font = request_.font;
        font.setPixelSize(pixels);
        return font;
    }

    Trial at(int pixels, Breaks breaks = Breaks::Words) const
    {
        const QFontMetricsF metrics(fontAt(pixels));
        const QSize& box = request_.box;
        // A box too low for more lines than the caption's own holds it on those or not at all.
        const bool breaksHelp = request_.wrap && heightOf(paragraphs_.size() + 1, metrics) <= box.height();
        Trial trial;
        int widestOwn = 0;
        for (const QString& paragraph : paragraphs_) {
            // The common case: a name that fits.
            const int width = widthOf(paragraph, metrics);
            widestOwn = std::max(widestOwn, width);
            if (width <= box.width() || !breaksHelp) {
                trial.lines.push_back({paragraph, width, paragraph + QLatin1Char(' ')});
                continue;
            }
            for (Line& line : fill(piecesToFill(paragraph, metrics, box.width(), breaks), metrics, box.width()))
                trial.lines.push_back(std::move(line));
            trial.lines.back().source += QLatin1Char(' ');
        }
        int widest = 0;
        for (const Line& line : trial.lines)
            widest = std::max(widest, line.width);
        const int high = heightOf(qsizetype(trial.lines.size()), metrics);
        trial.fits = widest <= box.width() && high <= box.height();
        // It fits where its own lines or those it broke into would.
        const auto scaleFor = [&](int wide, int tall) { return std::min(wide > 0 ? double(box.width()) / wide : 1.0, double(box.height()) / tall); };
        trial.scale = std::max(scaleFor(widestOwn, heightOf(paragraphs_.size(), metrics)), scaleFor(widest, high));
        return trial;
    }

    // Most fit at their own size; otherwise the room their lines needed there points where to
    // look, and as smaller type never needs more room, the sizes between are halved.
    FittedCaption fit(int own) const
    {
        const int smallest = std::max(1, request_.smallestPixels);
        const int largest = std::max(own, smallest);
        const Trial first = at(largest);
        if (first.fits)
            return {fontAt(largest), textOf(first.lines)};
        int fits = smallest - 1;
        int tooLarge = largest;
        std::optional<QString> fitted;
        const auto tryAt = [&](int pixels) {
            if (pixels <= fits || pixels >= tooLarge)
                return;
            const Trial trial = at(pixels);
            if (trial.fits) {
                fits = pixels;
                fitted = textOf(trial.lines);
            } else {
                tooLarge = pixels;
            }
        };
        const int guess = std::clamp(int(largest * first.scale), smallest, largest - 1);
        tryAt(guess);
        tryAt(fits == guess ? guess + 1 : guess - 1);
        while (tooLarge - fits > 1)
            tryAt(fits + (tooLarge - fits) / 2);
        if (fitted)
            return {fontAt(fits), *fitted};
        const Trial broken = at(smallest, Breaks::LongWords);
        if (broken.fits)
            return {fontAt(smallest), textOf(broken.lines)};
        return {fontAt(smallest), cut(broken.lines, QFontMetricsF(fontAt(smallest)))};
    }

private:
    // The lines the box holds, the last showing what it can of the rest; a line wider than the
    // box showing what it can of itself.
    QString cut(std::vector<Line> lines, const QFontMetricsF& metrics) const
    {
        const int width = request_.box.width();
        const std::size_t kept = std::min(lines.size(), std::size_t(linesIn(request_.box.height(), metrics)));
        if (kept < lines.size()) {
            QString rest;
            for (std::size_t i = kept - 1; i < lines.size(); ++i)
                rest += lines[i].source;
            lines.resize(kept);
            lines.back().text = rest.simplified();
            lines.back().width = width + 1;
        }
        for (Line& line : lines) {
            if (line.width > width && widthOf(line.text, metrics) > width)
                line.text = cutToFit(line.text, metrics, width);
        }
        return textOf(lines);
    }

    const FitRequest& request_;
    QStringList paragraphs_;
};

int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

FittedCaption FitCaption(const QString& caption, const QFont& font, int smallestPixels, const QSize& box, bool wrap)
{
    const FitRequest request{caption, font, smallestPixels, box, wrap};
    return Fitter(request).fit(pixelSizeOf(font));
}

int SmallestCaptionPixels(const DrawScale& scale, double points)
{
    return std::max(kSmallestReadablePixels, pixelSizeOf(scale.font(DesignFont(QStringLiteral("Arial"), points))));
}

} // namespace forms
