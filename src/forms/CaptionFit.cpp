#include "forms/CaptionFit.h"

#include <QCache>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>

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

// `pieces` put on lines no wider than `width`, each as full as it can be.
QStringList fill(const QStringList& pieces, const QFontMetricsF& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        if (!line.isEmpty() && widthOf((line + piece).trimmed(), metrics) > width) {
            lines.append(line.trimmed());
            line.clear();
        }
        line += piece;
    }
    lines.append(line.trimmed());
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
        if (breaks == Breaks::LongWords && widthOf(piece.trimmed(), metrics) > width)
            pieces += fill(lettersOf(piece), metrics, width);
        else
            pieces.append(piece);
    }
    return pieces;
}

// The caption in lines for a box `width` wide, broken at `breaks`. Nothing when a line is still
// too wide.
std::optional<QString> wrapped(const QString& caption, const QFontMetricsF& metrics, int width, Breaks breaks)
{
    QStringList lines;
    for (const QString& paragraph : caption.split(QLatin1Char('\n')))
        lines += fill(piecesToFill(paragraph.trimmed(), metrics, width, breaks), metrics, width);
    for (const QString& line : lines) {
        if (widthOf(line, metrics) > width)
            return std::nullopt;
    }
    return lines.join(QLatin1Char('\n'));
}

struct FitRequest {
    QString caption;
    QFont font;
    int smallestPixels = 0;
    QSize box;
    bool wrap = false;
    bool operator==(const FitRequest&) const = default;
};

size_t qHash(const FitRequest& request, size_t seed = 0)
{
    return qHashMulti(seed, request.caption, request.font, request.smallestPixels, request.box.width(),
                      request.box.height(), int(request.wrap));
}

class Fitter {
public:
    explicit Fitter(const FitRequest& request) : request_(request) {}

    QFont fontAt(int pixels) const
    {
        QFont font = request_.font;
        font.setPixelSize(pixels);
        return font;
    }

    // The caption's lines at `pixels` where they fit the box.
    std::optional<QString> at(int pixels, Breaks breaks = Breaks::Words) const
    {
        const QFontMetricsF metrics(fontAt(pixels));
        std::optional<QString> lines = request_.caption;
        if (request_.wrap) {
            lines = wrapped(request_.caption, metrics, request_.box.width(), breaks);
        } else {
            for (const QString& line : request_.caption.split(QLatin1Char('\n')))
                if (widthOf(line, metrics) > request_.box.width())
                    lines.reset();
        }
        if (!lines)
            return std::nullopt;
        const QRectF room(QPointF(0, 0), QSizeF(request_.box));
        if (metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, *lines).height() > request_.box.height())
            return std::nullopt;
        return lines;
    }

    // The largest size from the font's own down to the smallest at which the caption fits
    // (a caption never needs more room in smaller type, so the sizes are halved); at the
    // smallest, with a word too long for a line broken inside, or else broken after any letter
    // where whole words take more lines than the box holds.
    FittedCaption fit(int largest) const
    {
        const int smallest = std::min(request_.smallestPixels, largest);
        if (std::optional<QString> lines = at(largest))
            return {fontAt(largest), *lines};
        int fits = smallest - 1;
        int tooLarge = largest;
        std::optional<QString> fitted;
        while (tooLarge - fits > 1) {
            const int pixels = fits + (tooLarge - fits) / 2;
            if (std::optional<QString> lines = at(pixels)) {
                fits = pixels;
                fitted = std::move(lines);
            } else {
                tooLarge = pixels;
            }
        }
        if (fitted)
            return {fontAt(fits), *fitted};
        for (const Breaks breaks : {Breaks::LongWords, Breaks::Letters}) {
            if (std::optional<QString> lines = at(smallest, breaks))
                return {fontAt(smallest), *lines};
        }
        return {fontAt(smallest), request_.caption};
    }

private:
    const FitRequest& request_;
};

int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

FittedCaption FitCaption(const QString& caption, const QFont& font, int smallestPixels, const QSize& box, bool wrap)
{
    // Windows fit the same names in the same boxes at every opening.
    static QCache<FitRequest, FittedCaption> fits(4000);
    const FitRequest request{caption, font, smallestPixels, box, wrap};
    if (const FittedCaption* known = fits.object(request))
        return *known;
    auto* fitted = new FittedCaption(Fitter(request).fit(pixelSizeOf(font)));
    const FittedCaption result = *fitted;
    fits.insert(request, fitted);
    return result;
}

int SmallestCaptionPixels(const DrawScale& scale, double points)
{
    return pixelSizeOf(scale.font(DesignFont(QStringLiteral("Arial"), points)));
}

} // namespace forms
