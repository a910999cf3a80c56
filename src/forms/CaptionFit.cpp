#include "forms/CaptionFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace forms {
namespace {

// The pieces a text breaks into at `type` boundaries: lines after a blank or a hyphen, or
// letters. Each piece keeps its trailing blanks.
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

// The pixels a line covers, its last letter's overhang counted (the foot of an "r", the hook
// of an "f": the label draws that too).
int widthOf(const QString& line, const QFontMetricsF& metrics)
{
    const qreal overhang = line.isEmpty() || line.back().isSurrogate() ? 0 : std::max<qreal>(0, -metrics.rightBearing(line.back()));
    return int(std::ceil(metrics.horizontalAdvance(line) + overhang));
}

// The height `lines` lines take: the toolkit sets each line below the last by the line
// spacing rounded up to whole pixels.
int heightOf(qsizetype lines, const QFontMetricsF& metrics)
{
    return int(std::ceil(metrics.height() + double(lines - 1) * std::ceil(metrics.height() + metrics.leading())));
}

// A line of a caption and the pixels it covers.
struct Line {
    QString text;
    int width = 0;
};

// `pieces` put on lines no wider than `width`, each as full as it can be; each line measured
// once (a line of one piece may still be wider).
std::vector<Line> fill(const QStringList& pieces, const QFontMetricsF& metrics, int width)
{
    std::vector<Line> lines;
    QString line;
    // Known once the line holds two pieces or more.
    int lineWidth = -1;
    const auto close = [&] {
        const QString text = line.trimmed();
        lines.push_back({text, lineWidth >= 0 ? lineWidth : widthOf(text, metrics)});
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

// The letters of a text, each with the marks after it: a hyphen or an apostrophe never
// begins a line.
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

// Where a caption's lines may break: between words and after hyphens; inside a word too long
// for a line as well; or after any letter, for the fewest lines.
enum class Breaks { Words, LongWords, Letters };

// The pieces of a paragraph that lines break between.
QStringList piecesToFill(const QString& paragraph, const QFontMetricsF& metrics, int width, Breaks breaks)
{
    if (breaks == Breaks::Letters)
        return lettersOf(paragraph);
    QStringList pieces;
    for (const QString& piece : piecesOf(paragraph, QTextBoundaryFinder::Line)) {
        if (breaks == Breaks::LongWords && widthOf(piece.trimmed(), metrics) > width) {
            for (const Line& part : fill(lettersOf(piece), metrics, width))
                pieces.append(part.text);
        } else {
            pieces.append(piece);
        }
    }
    return pieces;
}

struct FitRequest {
    QString caption;
    QFont font;
    int smallestPixels = 0;
    QSize box;
    bool wrap = false;
};

// The caption at one size: its lines where they fit, and the factor by which they could grow
// (below 1: must shrink) to just fit the box.
struct Trial {
    std::optional<QString> lines;
    double scale = 1;
};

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
        std::vector<Line> lines;
        int widestOwn = 0;
        for (const QString& paragraph : paragraphs_) {
            // A paragraph with room on one line is that line: a name that fits, the common case.
            const int width = widthOf(paragraph, metrics);
            widestOwn = std::max(widestOwn, width);
            if (width <= box.width() || !breaksHelp) {
                lines.push_back({paragraph, width});
                continue;
            }
            for (Line& line : fill(piecesToFill(paragraph, metrics, box.width(), breaks), metrics, box.width()))
                lines.push_back(std::move(line));
        }
        int widest = 0;
        QStringList texts;
        for (const Line& line : lines) {
            widest = std::max(widest, line.width);
            texts.append(line.text);
        }
        const int high = heightOf(qsizetype(lines.size()), metrics);
        const bool fits = widest <= box.width() && high <= box.height();
        // What the caption on its own lines, and in the lines it broke into, could grow by: it
        // fits where either would.
        const auto scaleFor = [&](int wide, int tall) { return std::min(wide > 0 ? double(box.width()) / wide : 1.0, double(box.height()) / tall); };
        const double scale = std::max(scaleFor(widestOwn, heightOf(paragraphs_.size(), metrics)), scaleFor(widest, high));
        return {fits ? std::optional(texts.join(QLatin1Char('\n'))) : std::nullopt, scale};
    }

    // The largest size from the font's own down to the smallest at which the caption fits. Most
    // fit at their own size; otherwise what their lines needed there points where to look, and
    // as a caption never needs more room in smaller type, the sizes between are halved. At the
    // smallest, a word too long for a line is broken inside, or else the caption after any
    // letter where whole words take more lines than the box holds.
    FittedCaption fit(int largest) const
    {
        const int smallest = std::min(request_.smallestPixels, largest);
        const Trial first = at(largest);
        if (first.lines)
            return {fontAt(largest), *first.lines};
        int fits = smallest - 1;
        int tooLarge = largest;
        std::optional<QString> fitted;
        const auto tryAt = [&](int pixels) {
            if (pixels <= fits || pixels >= tooLarge)
                return;
            if (std::optional<QString> lines = at(pixels).lines) {
                fits = pixels;
                fitted = std::move(lines);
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
        for (const Breaks breaks : {Breaks::LongWords, Breaks::Letters}) {
            if (std::optional<QString> lines = at(smallest, breaks).lines)
                return {fontAt(smallest), *lines};
        }
        return {fontAt(smallest), request_.caption};
    }

private:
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
    return pixelSizeOf(scale.font(DesignFont(QStringLiteral("Arial"), points)));
}

} // namespace forms
