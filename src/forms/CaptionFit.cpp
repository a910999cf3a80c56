#include "forms/CaptionFit.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace forms {
namespace {

// The places a line may end: where the language allows (after a blank, after a hyphen). Each
// piece keeps its trailing blanks.
QStringList linePiecesOf(const QString& text, QTextBoundaryFinder::BoundaryType type)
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

// The part of a line's last letter that reaches past the letter's advance (the foot of an "r",
// the hook of an "f"): the label draws that too.
qreal overhangOf(const QString& line, const QFontMetricsF& metrics)
{
    if (line.isEmpty() || line.back().isSurrogate())
        return 0;
    return std::max<qreal>(0, -metrics.rightBearing(line.back()));
}

// The least and most width a line can have, in whole pixels.
struct WidthRange {
    double least = 0;
    double most = 0;
};

// The advances of lines measured at other sizes, for a caption of the font's own letters in a
// font whose letters advance by the design's widths, scaled to the size and not rounded to whole
// pixels: a line's advance at one size then bounds its advance at any other, each letter's
// advance and kerning rounded to a 64th of a pixel at either size.
class WidthsAcrossSizes {
public:
    // The advance of `line` at `pixels`, the latest size it was measured at.
    void note(const QString& line, int pixels, qreal advance) { advances_.insert(line, {pixels, advance}); }

    // Its width at `pixels`, with `overhang` its last letter's there.
    std::optional<WidthRange> range(const QString& line, int pixels, qreal overhang) const
    {
        const auto known = advances_.constFind(line);
        if (known == advances_.cend())
            return std::nullopt;
        const auto [measuredAt, advance] = *known;
        const double scale = double(pixels) / measuredAt;
        const double rounding = double(line.size()) / 32 * (1 + scale) + 1.0 / 64;
        return WidthRange{std::ceil(advance * scale - rounding + overhang), std::ceil(advance * scale + rounding + overhang)};
    }
    bool knows(const QString& line) const { return advances_.contains(line); }

private:
    QHash<QString, std::pair<int, qreal>> advances_;
};

// What a fit measures of a line in a font: its advance, and the part of its last letter that
// reaches past it.
struct MeasuredLine {
    qreal advance = 0;
    qreal overhang = 0;
};

// The lines measured ahead in a font (the class's names, while the program waits for the
// teacher's first click), by text.
using KnownLines = QHash<QString, MeasuredLine>;
std::shared_ptr<const KnownLines> knownLinesIn(const QFont& font);

// Texts measured as a label's box must hold them: in whole pixels, any part of one counted.
class TextMeasure {
public:
    // With `across`, advances are noted there, and a line whose advance there settles whether
    // it is wider than a limit is not measured at this size.
    explicit TextMeasure(const QFont& font, WidthsAcrossSizes* across = nullptr)
        : metrics_(font), pixels_(font.pixelSize()), across_(across), known_(knownLinesIn(font))
    {
    }
    // The width of one line, its last letter's overhang counted. Filling lines and parts asks
    // for the same texts again; each is measured once.
    int width(const QString& line) const
    {
        if (const auto known = widths_.constFind(line); known != widths_.cend())
            return *known;
        const MeasuredLine measured = measuredOf(line);
        if (across_)
            across_->note(line, pixels_, measured.advance);
        return *widths_.insert(line, int(std::ceil(measured.advance + measured.overhang)));
    }
    // Whether the line is wider than `limit`.
    bool wider(const QString& line, int limit) const
    {
        if (across_ && !widths_.contains(line)) {
            if (const std::optional<WidthRange> range = across_->range(line, pixels_, overhangOfLine(line))) {
                if (range->least > limit)
                    return true;
                if (range->most <= limit)
                    return false;
            }
        }
        return width(line) > limit;
    }
    // The room the text needs in lines as given, from the box's top left.
    QSize needed(const QString& text, const QSize& box) const
    {
        const QRectF room(QPointF(0, 0), QSizeF(box));
        return metrics_.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, text).toAlignedRect().size();
    }

    // Its last letter's overhang.
    qreal overhangOfLine(const QString& line) const
    {
        if (const MeasuredLine* known = knownLine(line))
            return known->overhang;
        return overhangOf(line, metrics_);
    }

private:
    const MeasuredLine* knownLine(const QString& line) const
    {
        if (!known_)
            return nullptr;
        const auto known = known_->constFind(line);
        return known == known_->cend() ? nullptr : &*known;
    }

    MeasuredLine measuredOf(const QString& line) const
    {
        if (const MeasuredLine* known = knownLine(line))
            return *known;
        return {metrics_.horizontalAdvance(line), overhangOf(line, metrics_)};
    }

    QFontMetricsF metrics_;
    int pixels_;
    WidthsAcrossSizes* across_;
    std::shared_ptr<const KnownLines> known_;
    mutable QHash<QString, int> widths_;
};

// A word in parts no wider than `width`, each as long as it can be.
QStringList fillParts(const QStringList& letters, const TextMeasure& measure, int width)
{
    QStringList parts;
    QString part;
    for (const QString& letter : letters) {
        if (!part.isEmpty() && measure.wider((part + letter).trimmed(), width)) {
            parts.append(part);
            part.clear();
        }
        part += letter;
    }
    parts.append(part);
    return parts;
}

// A word too wide for a line, in as few parts as a line holds, of about even widths: two
// halves read better than a full line and a stub. The narrowest width that keeps that few parts
// is found by halving, as a narrower width never needs fewer parts.
QStringList chopWord(const QString& word, const TextMeasure& measure, int width)
{
    const QStringList letters = linePiecesOf(word, QTextBoundaryFinder::Grapheme);
    QStringList narrowest = fillParts(letters, measure, width);
    const qsizetype fewest = narrowest.size();
    // No width below an even share of the word holds it in that few parts.
    int tooNarrow = measure.width(word.trimmed()) / int(fewest) - 1;
    int enough = width;
    while (enough - tooNarrow > 1) {
        const int even = tooNarrow + (enough - tooNarrow) / 2;
        QStringList parts = fillParts(letters, measure, even);
        if (parts.size() <= fewest) {
            enough = even;
            narrowest = std::move(parts);
        } else {
            tooNarrow = even;
        }
    }
    return narrowest;
}

// A paragraph of a caption with the pieces a line may end after, found once for every size the
// caption is tried at.
struct Paragraph {
    QString line; // the whole paragraph on one line, without the blanks at its ends
    QStringList pieces;
};

// One paragraph in lines no wider than `width`, each as full as it can be. A word wider than a
// line is broken inside when `inWords`; otherwise the paragraph does not fit.
std::optional<QStringList> fillLines(const Paragraph& paragraph, const TextMeasure& measure, int width, bool inWords)
{
    // A paragraph with room on one line is that line: the name that fits, the common case.
    if (!measure.wider(paragraph.line, width))
        return QStringList{paragraph.line};
    if (!inWords) {
        // Each line as full as it can be; a line is measured as it is drawn, whole, and a piece
        // alone only where it stands on a line of its own.
        QStringList lines;
        QString line;
        const auto close = [&] {
            lines.append(line.trimmed());
            return !measure.wider(lines.back(), width);
        };
        for (const QString& piece : paragraph.pieces) {
            if (!line.isEmpty() && measure.wider((line + piece).trimmed(), width)) {
                if (!close())
                    return std::nullopt;
                line.clear();
            }
            line += piece;
        }
        if (!close())
            return std::nullopt;
        return lines;
    }
    QStringList pieces;
    for (const QString& piece : paragraph.pieces) {
        if (!measure.wider(piece.trimmed(), width))
            pieces.append(piece);
        else if (inWords)
            pieces += chopWord(piece, measure, width);
        else
            return std::nullopt;
    }
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        if (!line.isEmpty() && measure.wider((line + piece).trimmed(), width)) {
            lines.append(line.trimmed());
            line.clear();
        }
        line += piece;
    }
    lines.append(line.trimmed());
    return lines;
}

// The height `lines` lines of a font's own letters take, up to a few lines (remembered: it
// depends on the font alone).
inline constexpr int kLinesMeasured = 4;
std::optional<int> linesHeight(const QFont& font, qsizetype lines);
// Whether the font's letters advance by the design's widths, scaled to the size and not
// rounded to whole pixels: a text's width then grows in proportion to the type, within a
// rounding of each letter (remembered for each face).
bool growsWithType(const QFont& font);

// The room a text at one size has in a box: whether it fits, and the factor by which it could
// grow, or must shrink, to just fit.
struct Room {
    bool fits = false;
    double scale = 0;
};

Room roomOf(const QString& text, const TextMeasure& measure, const QSize& box)
{
    const QSize needed = measure.needed(text, box);
    const auto ratio = [](int room, int need) {
        return need > 0 ? double(room) / need : std::numeric_limits<double>::infinity();
    };
    return {needed.width() <= box.width() && needed.height() <= box.height(),
            std::min(ratio(box.width(), needed.width()), ratio(box.height(), needed.height()))};
}

// A caption to show whole in a box: in `font` where it fits, else in the largest smaller size
// down to `smallestPixels`.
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

// The caption at one size: its lines where they fit, and the most the lines tried could grow
// by (below 1: must shrink by) to just fit.
struct Trial {
    std::optional<QString> fitting;
    double scale = 0;
};

// Tries one caption in one box at one size after another.
class CaptionFitter {
public:
    explicit CaptionFitter(const FitRequest& request) : request_(request), asGiven_(request.caption)
    {
        if (!request.wrap)
            return;
        const QFontMetricsF metrics(request.font);
        ownLetters_ = std::all_of(request.caption.cbegin(), request.caption.cend(),
                                  [&](QChar c) { return !c.isSurrogate() && metrics.inFont(c); }) &&
                      !request.caption.contains(QLatin1Char('\n'));
        QStringList lines;
        for (const QString& paragraph : request.caption.split(QLatin1Char('\n'))) {
            paragraphs_.push_back({paragraph.trimmed(), linePiecesOf(paragraph, QTextBoundaryFinder::Line)});
            lines.append(paragraphs_.back().line);
        }
        asGiven_ = lines.join(QLatin1Char('\n'));
    }

    // Made once for each size: a font made afresh looks its face up again.
    QFont fontAt(int pixels) const
    {
        auto known = fonts_.find(pixels);
        if (known == fonts_.end()) {
            QFont font = request_.font;
            font.setPixelSize(pixels);
            known = fonts_.emplace(pixels, font).first;
        }
        return known->second;
    }

    // The caption at `pixels`; `scaled`, with the factor its lines could grow or must shrink by
    // (the first size tried points to the next), else only whether it fits.
    Trial at(int pixels, bool scaled = true) const
    {
        // Surely no wider than the box, by its width at a size measured: not measured again.
        if (const std::optional<WidthRange> width = widthFromMeasured(pixels); width && width->most <= request_.box.width())
            return onItsOwnLine(pixels);
        const TextMeasure measure(fontAt(pixels), across());
        // Unwrapped, or where each of its own lines fits the width (the common case), the
        // caption shows in its own lines: the room they need settles it.
        int widest = 0;
        bool ownLinesFit = true;
        if (request_.wrap && scaled) {
            widest = widestOwnLine(measure);
            ownLinesFit = widest <= request_.box.width();
        } else if (request_.wrap) {
            ownLinesFit = std::none_of(paragraphs_.cbegin(), paragraphs_.cend(),
                                       [&](const Paragraph& paragraph) { return measure.wider(paragraph.line, request_.box.width()); });
        }
        if (ownLinesFit) {
            if (ownLetters_)
                return onItsOwnLine(pixels);
            const Room own = roomOf(asGiven_, measure, request_.box);
            return {own.fits ? std::optional(asGiven_) : std::nullopt, own.scale};
        }
        const double ownScale = widest > 0 ? double(request_.box.width()) / widest : 0;
        // A box too low for two lines of the type holds the caption on its own line or not at
        // all: nothing to gain from breaking it.
        if (ownLetters_ && *linesHeight(fontAt(pixels), 2) > request_.box.height())
            return {std::nullopt, ownScale};
        const std::optional<QString> wrapped = lines(measure, false);
        if (!wrapped)
            return {std::nullopt, ownScale};
        // Lines of the font's own letters, each as wide as measured: their height settles it.
        if (const std::optional<int> high = ownLetters_ ? linesHeight(fontAt(pixels), wrapped->count(QLatin1Char('\n')) + 1) : std::nullopt) {
            return {*high <= request_.box.height() ? wrapped : std::nullopt,
                    std::max(ownScale, double(request_.box.height()) / *high)};
        }
        const Room room = roomOf(*wrapped, measure, request_.box);
        return {room.fits ? wrapped : std::nullopt, std::max(ownScale, room.scale)};
    }

    // Whether the caption cannot fit at `pixels`, known without measuring it there: it is one
    // line of the font's own letters in a box too low for two, and its width there, from a size
    // measured, is surely wider than the box.
    bool surelyTooWideAt(int pixels) const
    {
        const std::optional<WidthRange> width = widthFromMeasured(pixels);
        return width && width->least > request_.box.width() && *linesHeight(fontAt(pixels), 2) > request_.box.height();
    }

    // The caption in lines at `pixels`, a word too long for a line broken inside.
    QString broken(int pixels) const { return lines(TextMeasure(fontAt(pixels), across()), true).value_or(request_.caption); }

private:
    // The widths measured at other sizes, where they bound a line's width at this one: for
    // lines of the font's own letters where they advance in proportion to the type.
    WidthsAcrossSizes* across() const
    {
        if (!ownLetters_)
            return nullptr;
        if (!grows_)
            grows_ = growsWithType(request_.font);
        return *grows_ ? &across_ : nullptr;
    }

    // The least and most width its own line can have at `pixels`, from a size measured.
    std::optional<WidthRange> widthFromMeasured(int pixels) const
    {
        const WidthsAcrossSizes* widths = across();
        if (!widths || !widths->knows(asGiven_))
            return std::nullopt;
        auto overhang = ownOverhangs_.find(pixels);
        if (overhang == ownOverhangs_.end())
            overhang = ownOverhangs_.emplace(pixels, TextMeasure(fontAt(pixels)).overhangOfLine(asGiven_)).first;
        return widths->range(asGiven_, pixels, overhang->second);
    }

    // One line of the font's own letters, no wider than the box: its height settles it.
    Trial onItsOwnLine(int pixels) const
    {
        const int high = *linesHeight(fontAt(pixels), 1);
        return {high <= request_.box.height() ? std::optional(asGiven_) : std::nullopt, double(request_.box.height()) / high};
    }

    int widestOwnLine(const TextMeasure& measure) const
    {
        int widest = 0;
        for (const Paragraph& paragraph : paragraphs_)
            widest = std::max(widest, measure.width(paragraph.line));
        return widest;
    }

    // The caption in lines for the box's width; without wrapping, its own lines only.
    std::optional<QString> lines(const TextMeasure& measure, bool inWords) const
    {
        if (!request_.wrap)
            return request_.caption;
        QStringList lines;
        for (const Paragraph& paragraph : paragraphs_) {
            const std::optional<QStringList> filled = fillLines(paragraph, measure, request_.box.width(), inWords);
            if (!filled)
                return std::nullopt;
            lines += *filled;
        }
        return lines.join(QLatin1Char('\n'));
    }

    const FitRequest& request_;
    // The caption on its own lines, each without the blanks at its ends.
    QString asGiven_;
    // One line of the font's own letters: the lines it would break into are as high as any.
    bool ownLetters_ = false;
    // The advances of its lines at the sizes measured, and its last letter's overhang at each
    // size tried.
    mutable WidthsAcrossSizes across_;
    mutable std::unordered_map<int, qreal> ownOverhangs_;
    mutable std::unordered_map<int, QFont> fonts_;
    // Whether its width grows in proportion to the type, once asked.
    mutable std::optional<bool> grows_;
    std::vector<Paragraph> paragraphs_;
};

// The largest size from `smallest` to below `tooLarge` at which the caption fits, if any. As a
// caption never needs more room in smaller type, the sizes are searched: first the size `guess`
// and its neighbour across the likely edge, then by halving. The size found fits and the next
// one up does not.
std::optional<FittedCaption> largestFitting(const CaptionFitter& fitter, int smallest, int tooLarge, int guess)
{
    int fits = smallest - 1; // none yet
    std::optional<QString> fitted;
    const auto tryAt = [&](int pixels) {
        if (pixels <= fits || pixels >= tooLarge)
            return;
        if (fitter.surelyTooWideAt(pixels)) {
            tooLarge = pixels;
            return;
        }
        if (std::optional<QString> text = fitter.at(pixels, false).fitting) {
            fits = pixels;
            fitted = std::move(text);
        } else {
            tooLarge = pixels;
        }
    };
    tryAt(guess);
    tryAt(fits == guess ? guess + 1 : guess - 1);
    while (tooLarge - fits > 1)
        tryAt(fits + (tooLarge - fits) / 2);
    if (!fitted)
        return std::nullopt;
    return FittedCaption{fitter.fontAt(fits), *fitted};
}

// The largest size from `largest` down to the smallest at which the caption, in lines where it
// wraps, fits the box; at the smallest size, a word too long for a line is broken inside. Most
// captions fit at their own size, tried first; what the lines needed there points to the size
// to try next.
FittedCaption fitToBox(const FitRequest& request, int largest)
{
    const CaptionFitter fitter(request);
    const int smallest = request.smallestPixels;
    if (largest >= smallest) {
        const Trial first = fitter.at(largest);
        if (first.fitting)
            return {fitter.fontAt(largest), *first.fitting};
        if (largest > smallest) {
            const double scaled = std::clamp(largest * first.scale, double(smallest), double(largest - 1));
            const int guess = int(std::lround(scaled));
            if (std::optional<FittedCaption> fitted = largestFitting(fitter, smallest, largest, guess))
                return *fitted;
        }
    }
    return {fitter.fontAt(smallest), fitter.broken(smallest)};
}

// The fits made so far and the sizes fonts are drawn at: windows fit the same captions in the
// same boxes at every opening, and a label fits again at each change of its caption, font, box
// or scale. The longest unused fits are dropped past a few thousand; everything is forgotten
// when the fonts installed change, or the application that measured them ends.
class FitMemory {
public:
    static FitMemory& instance()
    {
        static FitMemory memory;
        if (memory.application_ != QCoreApplication::instance())
            memory.follow(QCoreApplication::instance());
        return memory;
    }

    FittedCaption fit(const FitRequest& request)
    {
        if (const FittedCaption* known = fits_.object(request))
            return *known;
        auto fitted = std::make_unique<FittedCaption>(fitToBox(request, pixelSizeOf(request.font)));
        FittedCaption result = *fitted;
        fits_.insert(request, fitted.release());
        return result;
    }

    std::optional<int> linesHeight(const QFont& font, qsizetype lines)
    {
        if (lines < 1 || lines > kLinesMeasured)
            return std::nullopt;
        LineHeights* heights = lineHeights_.object(font);
        if (!heights) {
            heights = new LineHeights{};
            lineHeights_.insert(font, heights);
        }
        int& height = (*heights)[std::size_t(lines - 1)];
        if (height == 0) {
            QStringList letters(lines, QStringLiteral("X"));
            height = TextMeasure(font).needed(letters.join(QLatin1Char('\n')), QSize(1000, 1000)).height();
        }
        return height;
    }

    bool growsWithType(const QFont& font)
    {
        QFont face = font;
        face.setPixelSize(12);
        if (const bool* known = grows_.object(face))
            return *known;
        // Hinted to whole pixels, every letter advances by a whole number of them.
        const QFontMetricsF metrics(face);
        const QString probe = QStringLiteral("aeoRWm");
        const bool grows = std::any_of(probe.cbegin(), probe.cend(), [&](QChar c) {
            const qreal advance = metrics.horizontalAdvance(c);
            return advance != std::floor(advance);
        });
        grows_.insert(face, new bool(grows));
        return grows;
    }

    std::shared_ptr<const KnownLines> knownLinesIn(const QFont& font) const
    {
        const auto known = measuredAhead_.constFind(font);
        return known == measuredAhead_.cend() ? nullptr : *known;
    }

    // Replaces what was measured ahead in `font` (a bounded few fonts: a size of the names'
    // font each), and measures the height of its lines.
    void measureAhead(const QFont& font, const QStringList& texts)
    {
        if (measuredAhead_.size() >= kFontsMeasuredAhead && !measuredAhead_.contains(font))
            return;
        auto lines = std::make_shared<KnownLines>();
        const QFontMetricsF metrics(font);
        for (const QString& text : texts)
            lines->insert(text, {metrics.horizontalAdvance(text), overhangOf(text, metrics)});
        measuredAhead_.insert(font, std::move(lines));
        // A name on its line, or wrapped on two, is held against their height.
        linesHeight(font, 1);
        linesHeight(font, 2);
    }

    // The pixel size a font is drawn at: the designs' fonts say it (their faces scale to any
    // size); finding the face of another, to learn its size, is slow.
    int pixelSizeOf(const QFont& font)
    {
        if (font.pixelSize() > 0)
            return font.pixelSize();
        if (const int* known = pixels_.object(font))
            return *known;
        const int pixels = QFontInfo(font).pixelSize();
        pixels_.insert(font, new int(pixels));
        return pixels;
    }

private:
    static constexpr int kFitsKept = 4000;
    static constexpr int kFontsKept = 200;
    static constexpr qsizetype kFontsMeasuredAhead = 40;

    FitMemory() : fits_(kFitsKept), pixels_(kFontsKept), lineHeights_(kFontsKept), grows_(kFontsKept) {}

    void follow(QCoreApplication* application)
    {
        forget();
        application_ = application;
        if (auto* gui = qobject_cast<QGuiApplication*>(application))
            QObject::connect(gui, &QGuiApplication::fontDatabaseChanged, gui, [this] { forget(); });
    }

    void forget()
    {
        fits_.clear();
        pixels_.clear();
        lineHeights_.clear();
        grows_.clear();
        measuredAhead_.clear();
    }

    QCache<FitRequest, FittedCaption> fits_;
    QCache<QFont, int> pixels_;
    // The heights of one line and more, 0 where not measured yet.
    using LineHeights = std::array<int, kLinesMeasured>;
    QCache<QFont, LineHeights> lineHeights_;
    QCache<QFont, bool> grows_;
    // Held by the measures using them, so forgetting them never pulls them from under one.
    QHash<QFont, std::shared_ptr<const KnownLines>> measuredAhead_;
    QPointer<QCoreApplication> application_;
};

std::optional<int> linesHeight(const QFont& font, qsizetype lines)
{
    return FitMemory::instance().linesHeight(font, lines);
}

bool growsWithType(const QFont& font)
{
    return FitMemory::instance().growsWithType(font);
}

std::shared_ptr<const KnownLines> knownLinesIn(const QFont& font)
{
    return FitMemory::instance().knownLinesIn(font);
}

} // namespace

FittedCaption FitCaption(const QString& caption, const QFont& font, int smallestPixels, const QSize& box, bool wrap)
{
    return FitMemory::instance().fit({caption, font, smallestPixels, box, wrap});
}

QStringList LinesFittedFrom(const QStringList& captions)
{
    constexpr qsizetype kMostPieces = 8;
    QStringList lines;
    QSet<QString> known;
    const auto add = [&](const QString& line) {
        if (!line.isEmpty() && !known.contains(line)) {
            known.insert(line);
            lines.append(line);
        }
    };
    for (const QString& caption : captions) {
        if (caption.contains(QLatin1Char('\n')))
            continue; // its lines are its own: another fit's
        const QString line = caption.trimmed();
        add(line);
        const QStringList pieces = linePiecesOf(line, QTextBoundaryFinder::Line);
        if (pieces.size() > kMostPieces)
            continue;
        for (qsizetype first = 0; first < pieces.size(); ++first) {
            QString run;
            for (qsizetype last = first; last < pieces.size(); ++last) {
                run += pieces[last];
                add(run.trimmed());
            }
        }
    }
    return lines;
}

void MeasureAhead(const QFont& font, const QStringList& texts)
{
    FitMemory::instance().measureAhead(font, texts);
}

int SmallestCaptionPixels(const DrawScale& scale, double points)
{
    return FitMemory::instance().pixelSizeOf(scale.font(DesignFont(QStringLiteral("Arial"), points)));
}

} // namespace forms
