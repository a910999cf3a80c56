#include "forms/Toolkit.h"

#include "common/Failure.h"
#include "common/Pictures.h"
#include "forms/CaptionFit.h"
#include "forms/Message.h"
#include "forms/Units.h"

#include <cstdio>

#include <QApplication>
#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QHash>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace forms {
namespace {

// The dock is shown and painted before any of this starts.
constexpr int kWarmUpDelayMs = 300;

// The first caption drawn loads the font database and the font's glyphs; the first text box or
// list, the toolkit's own font and the faces that stand in for its missing letters.
void warmFonts()
{
    QImage scratch(160, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const bool bold : {false, true}) {
        painter.setFont(DesignFont(QStringLiteral("Arial"), 12, bold));
        painter.drawText(0, 24, QStringLiteral("Student Name 0123456789"));
    }
    painter.setFont(QApplication::font());
    painter.drawText(0, 24, QStringLiteral("Student Name 0123456789"));
}

// Each pointer the windows show (a text box's, a drag's, the arrow a drag ends with, the busy
// one) is read from the pointer theme's files the first time it is shown: the first text box
// the pointer rests on, or the first drag, would wait for them. Shown once on a window never
// put on the screen, each is kept by the toolkit from then on.
void warmPointers()
{
    QWindow window;
    window.create();
    for (const Qt::CursorShape shape : {Qt::IBeamCursor, Qt::SizeAllCursor, Qt::ArrowCursor, Qt::WaitCursor})
        window.setCursor(shape);
}

// Each size of a font is loaded the first time a caption is measured or drawn in it, a
// millisecond or so apiece: the designs' captions are bold from 10 to 40 pixels, a few titles
// and counts larger, and a caption shrunk to fit its box (a name, or a title from 72 points) is
// tried at sizes down from its own. The sizes names are drawn in have their letters drawn once
// too. The sizes most windows open with come first.
struct FontSize {
    bool bold;
    int pixels;
    bool drawn = false;
};

constexpr int kLargestNamePixels = 19;
// The lists, counts and titles that windows open with: 16, 18, 20, 22 and 24 points.
constexpr int kListAndCountPixels[] = {21, 24, 27, 29, 32};

std::vector<FontSize> designFontSizes()
{
    std::vector<FontSize> sizes;
    for (int pixels = 10; pixels <= 40; ++pixels) {
        const bool drawn = pixels <= kLargestNamePixels || std::ranges::find(kListAndCountPixels, pixels) != std::end(kListAndCountPixels);
        sizes.push_back({true, pixels, drawn});
    }
    // 36, 42, 48 and 72 points, then the sizes between.
    constexpr int kTitlePixels[] = {48, 56, 64, 96};
    for (int pixels : kTitlePixels)
        sizes.push_back({true, pixels});
    for (int pixels = 10; pixels <= 24; ++pixels)
        sizes.push_back({false, pixels});
    for (int pixels = 41; pixels < 96; ++pixels) {
        if (std::ranges::find(kTitlePixels, pixels) == std::end(kTitlePixels))
            sizes.push_back({true, pixels});
    }
    // Plain type of 20 to 27 points, and 48.
    for (int pixels : {27, 28, 32, 35, 36, 64})
        sizes.push_back({false, pixels});
    return sizes;
}

// The letters of names and captions: measuring them once loads each one's metrics at the size,
// which every later measure of a caption at that size then finds (loading a letter costs as
// much as measuring a whole name).
const QString kCommonLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 -'.,!?");

void loadFontSize(const FontSize& size)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size.pixels);
    font.setBold(size.bold);
    QFontMetricsF(font).horizontalAdvance(kCommonLetters);
    if (!size.drawn)
        return;
    // Letters land between pixels as well as on them, and each place is drawn apart.
    QImage scratch(8 * size.pixels * 8, 2 * size.pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(font);
    for (const double quarter : {0.0, 0.25, 0.5, 0.75})
        painter.drawText(QPointF(quarter, size.pixels), kCommonLetters);
}

// The sizes the boards fit names in: a name that fits its box is measured at that size alone.
std::vector<FontSize> nameFontSizes()
{
    std::vector<FontSize> sizes;
    for (const bool bold : {true, false}) {
        for (int pixels = kLargestNamePixels; pixels >= 10; --pixels)
            sizes.push_back({bold, pixels});
    }
    return sizes;
}

void measureNames(const FontSize& size, const QStringList& names)
{
    QFont font = DesignFont(QStringLiteral("Arial"), 12, size.bold);
    font.setPixelSize(size.pixels);
    MeasureAhead(font, names);
}

// The lines fits measure of the names: each name on one line, and its words where it wraps.
QStringList namesToMeasure(const std::function<QStringList()>& names)
{
    return LinesFittedFrom(names ? names() : QStringList());
}

// The picture of what `draw` draws, made in pieces of at most `piece`, each drawn whole into a
// picture of its own and translated there, where the toolkit's cost of one drawing grows faster
// than its area.
QPixmap drawnInPieces(const QSize& size, qreal ratio, const QSize& piece,
                      const std::function<void(QPainter&)>& draw)
{
    if (size.width() <= piece.width() && size.height() <= piece.height())
        return DrawnPicture(size, ratio, draw);
    return DrawnPicture(size, ratio, [&](QPainter& drawing) {
        for (int top = 0; top < size.height(); top += piece.height()) {
            for (int left = 0; left < size.width(); left += piece.width()) {
                const QSize part(std::min(piece.width(), size.width() - left),
                                 std::min(piece.height(), size.height() - top));
                drawing.drawPixmap(left, top, DrawnPicture(part, ratio, [&](QPainter& inPart) {
                                       inPart.translate(-left, -top);
                                       draw(inPart);
                                   }));
            }
        }
    });
}

// The toolkit's look, with the parts of it that cost most drawn once for their size and state
// and then copied: a text box's frame, a rounded outline drawn smooth, the costliest part of a
// text box (a roster holds thirty-one boxes of one size); and a scroll bar, shaded from end to
// end, which the toolkit shades on worker threads it waits for.
class LooksDrawnOnce : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameLineEdit || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        drawOnce(lookOf(element, *option, *painter), *option, painter, [&](const QStyleOption& placed, QPainter& drawing) {
            QProxyStyle::drawPrimitive(element, &placed, &drawing, widget);
        });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || option->rect.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Numbered past the primitive elements, so a scroll bar's look is never a frame's.
        Look look = lookOf(int(PE_CustomBase) + int(control), *option, *painter);
        look.bar = {int(bar->orientation), bar->minimum, bar->maximum, bar->sliderPosition, bar->pageStep,
                    bar->upsideDown, int(bar->subControls), int(bar->activeSubControls)};
        drawOnce(look, *option, painter, [&](const QStyleOption& placed, QPainter& drawing) {
            QStyleOptionSlider moved(*bar);
            moved.rect = placed.rect;
            QProxyStyle::drawComplexControl(control, &moved, &drawing, widget);
        });
    }

private:
    // What a scroll bar shows besides its size and state.
    struct BarLook {
        int orientation = 0, minimum = 0, maximum = 0, position = 0, pageStep = 0;
        bool upsideDown = false;
        int parts = 0, active = 0;
        bool operator==(const BarLook&) const = default;
    };
    struct Look {
        int element;
        QSize size;
        int state;
        qint64 palette;
        int direction;
        qreal ratio;
        BarLook bar;
        bool operator==(const Look&) const = default;
    };
    friend size_t qHash(const Look& look, size_t seed = 0)
    {
        return qHashMulti(seed, look.element, look.size.width(), look.size.height(), look.state, look.palette,
                          look.direction, look.ratio, look.bar.orientation, look.bar.minimum, look.bar.maximum,
                          look.bar.position, look.bar.pageStep, look.bar.upsideDown, look.bar.parts, look.bar.active);
    }

    static Look lookOf(int element, const QStyleOption& option, const QPainter& painter)
    {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
        return Look{element, option.rect.size(), int(option.state), option.palette.cacheKey(), int(option.direction), ratio, {}};
    }

    // Draws through `draw` (the option placed at the picture's corner) into a picture kept for
    // `look`, and copies it to where the option says.
    void drawOnce(const Look& look, const QStyleOption& option, QPainter* painter,
                  const std::function<void(const QStyleOption&, QPainter&)>& draw) const
    {
        auto known = looks_.constFind(look);
        if (known == looks_.cend()) {
            // A few sizes and states in all; a window of odd sizes, or a scroll bar moved through
            // many places, starts the collection afresh.
            if (looks_.size() >= kLooksKept)
                looks_.clear();
            QStyleOption placed(option);
            placed.rect = QRect(QPoint(0, 0), option.rect.size());
            known = looks_.insert(look, drawnInBands(placed, look.ratio, draw));
        }
        // Copied at its own size, a picture is copied straight only without smoothing, which
        // the toolkit's scroll bar asks for.
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        if (smooth && painter->transform().type() <= QTransform::TxTranslate)
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(option.rect.topLeft(), *known);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }

    // The picture of what `draw` draws, made in bands of a few rows each drawn whole into a
    // picture of its own: the toolkit shades a taller area on worker threads it waits for, and
    // starts a dozen of them the first time.
    static QPixmap drawnInBands(const QStyleOption& placed, qreal ratio,
                                const std::function<void(const QStyleOption&, QPainter&)>& draw)
    {
        const QSize size = placed.rect.size();
        const int rows = std::max(1, int(kBandPixels / ratio));
        return drawnInPieces(size, ratio, QSize(size.width(), rows), [&](QPainter& drawing) { draw(placed, drawing); });
    }

    static constexpr qsizetype kLooksKept = 64;
    // Under the 96 rows of device pixels from which the toolkit shares out a fill.
    static constexpr int kBandPixels = 64;
    mutable QHash<Look, QPixmap> looks_;
};

} // namespace

QPixmap DrawnPicture(const QSize& size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    draw(painter);
    painter.end();
    return picture;
}

bool ClipsPieceByPiece(const QPainter& painter, const QRegion& region)
{
    return !painter.hasClipping() && region.rectCount() > 1;
}

void DrawPixmapWithin(QPainter& painter, QPoint at, const QPixmap& pixmap, const QRect& shown, const QRegion& region)
{
    const QRect picture = QRect(at, pixmap.size()) & shown;
    const bool pieced = ClipsPieceByPiece(painter, region);
    for (const QRect& part : region) {
        const QRect drawn = part & picture;
        if (drawn.isEmpty())
            continue;
        if (pieced)
            painter.setClipRect(drawn);
        painter.drawPixmap(drawn.topLeft(), pixmap, drawn.translated(-at));
    }
    if (pieced)
        painter.setClipping(false);
}

size_t qHash(const DrawnCaption& caption, size_t seed = 0)
{
    return qHashMulti(seed, caption.text, caption.font, caption.color, caption.flags, caption.box.width(),
                      caption.box.height(), caption.ratio, caption.enabled, int(caption.look));
}

namespace {

// Captions drawn again (a class's names at each opening of a window) are copied from a picture
// of them, a fraction of the work of laying out and drawing their letters. A caption is kept
// from its second drawing, so a count that changes at each click is not; one in type larger
// than the toolkit keeps letters for (64 pixels) is kept from its first, as its letters are
// drawn from their outlines each time, a thousand times the work. The least recently drawn
// leave first past eight megabytes.
class CaptionPictures {
public:
    static CaptionPictures& instance()
    {
        static CaptionPictures pictures;
        return pictures;
    }

    void draw(QPainter& painter, const QPoint& at, const DrawnCaption& caption,
              const std::function<void(QPainter&, const QRect&)>& drawAfresh)
    {
        if (const QPixmap* known = pictures_.object(caption)) {
            painter.drawPixmap(at, *known);
            return;
        }
        if (caption.font.pixelSize() <= kLargestKeptLetterPixels && !drawnOnce_.contains(caption)) {
            if (drawnOnce_.size() >= kDrawnOnceKept)
                drawnOnce_.clear();
            drawnOnce_.insert(caption);
            drawAfresh(painter, QRect(at, caption.box));
            return;
        }
        drawnOnce_.remove(caption);
        const auto drawing = [&](QPainter& on) { drawAfresh(on, QRect(QPoint(0, 0), caption.box)); };
        // Letters drawn from their outlines are filled a strip of the caption at a time: filled
        // at once, a line of them costs the toolkit more than its width's share. Strips that
        // meet on device pixels' edges come out pixel for pixel the same.
        const bool outlined =
            caption.font.pixelSize() > kLargestKeptLetterPixels && caption.ratio == std::floor(caption.ratio);
        const QSize strip(kOutlinedStripPixels, caption.box.height());
        const QPixmap drawn = outlined ? drawnInPieces(caption.box, caption.ratio, strip, drawing)
                                       : DrawnPicture(caption.box, caption.ratio, drawing);
        painter.drawPixmap(at, drawn);
        // A picture larger than the whole store is not kept.
        pictures_.insert(caption, new QPixmap(drawn), qsizetype(drawn.width()) * drawn.height() * 4);
    }

private:
    static constexpr int kLargestKeptLetterPixels = 64;
    static constexpr int kOutlinedStripPixels = 200;
    static constexpr qsizetype kDrawnOnceKept = 4000;

    CaptionPictures() : pictures_(8 * 1024 * 1024) {}

    QCache<DrawnCaption, QPixmap> pictures_;
    QSet<DrawnCaption> drawnOnce_;
};

} // namespace

void DrawCaption(QPainter& painter, const QPoint& at, const DrawnCaption& caption,
                 const std::function<void(QPainter&, const QRect& box)>& draw)
{
    CaptionPictures::instance().draw(painter, at, caption, draw);
}

bool InitialiseToolkit(const QString& programFolder)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && !dynamic_cast<LooksDrawnOnce*>(QApplication::style()))
        QApplication::setStyle(new LooksDrawnOnce(QApplication::style()->name()));
    // Liberation Sans has Arial's metrics, so captions fit their designed boxes.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // A failure is told to the teacher in a message that never waits, and logged.
    quillon::SetFailureSink([](const quillon::Failure& failure, const QString& doing, const QString& outcome) {
        const QString message = quillon::FailureMessage(failure, doing, outcome);
        std::fprintf(stderr, "quillon: %s\n", qPrintable(message));
        ShowMessage(QStringLiteral("Quillon"), message, MessageKind::Warning);
    });
    return quillon::RegisterDesignPictures(programFolder + QStringLiteral("/design.rcc"));
}

void WarmUpNow(const std::function<QStringList()>& names)
{
    warmFonts();
    warmPointers();
    for (const FontSize& size : designFontSizes())
        loadFontSize(size);
    const QStringList measured = namesToMeasure(names);
    for (const FontSize& size : nameFontSizes())
        measureNames(size, measured);
}

void WarmUpWhenIdle(const std::function<QStringList()>& names)
{
    // A size per turn of the event loop, so a click meanwhile waits for one at most; the
    // fonts' sizes first, then the names at theirs.
    auto* ticks = new QTimer(QCoreApplication::instance());
    ticks->setInterval(0);
    QObject::connect(ticks, &QTimer::timeout, ticks,
                     [ticks, names, sizes = designFontSizes(), nameSizes = nameFontSizes(), measured = std::optional<QStringList>(),
                      next = std::size_t{0}]() mutable {
        if (next < sizes.size()) {
            loadFontSize(sizes[next++]);
            return;
        }
        if (!measured)
            measured = namesToMeasure(names);
        const std::size_t at = next++ - sizes.size();
        if (at < nameSizes.size() && !measured->isEmpty()) {
            measureNames(nameSizes[at], *measured);
            return;
        }
        ticks->stop();
        ticks->deleteLater();
    });
    QTimer::singleShot(kWarmUpDelayMs, ticks, [ticks] {
        warmFonts();
        QTimer::singleShot(0, ticks, [ticks] {
            warmPointers();
            ticks->start();
        });
    });
}

} // namespace forms
