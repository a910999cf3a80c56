#include "painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>
#include <cstdio>
#include <functional>

#include "palette.h"

namespace assetgen {

namespace {

const QString kTextFont = QStringLiteral("Liberation Sans");
const QString kEmojiFont = QStringLiteral("Noto Color Emoji");

// The words of the picture being painted on this thread, when someone asked for them.
thread_local QList<Words>* tWords = nullptr;
thread_local QList<Icon>* tIcons = nullptr;

struct Canvas {
    QPainter& p;
    const Asset& a;
    Family f;
    QRectF r;  // the whole picture
    QString text;
};

// `stretch` below 100 narrows the letters (a caption that must fit a small tile).
QFont textFont(qreal px, bool bold = true, int stretch = 100) {
    QFont font(kTextFont);
    font.setPixelSize(qMax(1, qRound(px)));
    font.setBold(bold);
    font.setStretch(stretch);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The largest font size, at most maxPx, at which the text fits the box (wrapping at words).
qreal fittedSize(const QString& text, const QRectF& box, qreal maxPx, int stretch = 100) {
    for (qreal px = maxPx; px > 5; px -= qMax<qreal>(0.5, px * 0.05)) {
        const QFontMetricsF fm(textFont(px, true, stretch));
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QRectF need = fm.boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text);
        if (need.width() <= box.width() + 0.5 && need.height() <= box.height() + 0.5) {
            // Word wrap never breaks inside a word: a word wider than the box does not fit.
            bool wordsFit = true;
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                wordsFit = wordsFit && fm.horizontalAdvance(word) <= box.width() + 0.5;
            if (wordsFit) return px;
        }
    }
    return 5;
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, qreal maxPx,
              int align = Qt::AlignCenter, const QColor& outline = QColor(), int stretch = 100) {
    if (text.isEmpty() || box.width() < 2 || box.height() < 2) return;
    const qreal px = fittedSize(text, box, maxPx, stretch);
    const QFont font = textFont(px, true, stretch);
    const int flags = align | Qt::TextWordWrap;
    // A soft outline keeps light letters readable on any ground.
    const qreal d = outline.isValid() ? qBound<qreal>(1.0, px / 24, 2.5) : 0;
    auto letters = [&](QPainter& on, const QColor& fill, const QColor& edge) {
        on.setFont(font);
        if (edge.isValid()) {
            on.setPen(edge);
            for (const QPointF off : {QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d)})
                on.drawText(box.translated(off), flags, text);
        }
        on.setPen(fill);
        on.drawText(box, flags, text);
    };
    letters(p, colour, outline);
    if (tWords) {
        QImage mask(p.device()->width(), p.device()->height(), QImage::Format_Alpha8);
        mask.fill(Qt::transparent);
        QPainter m(&mask);
        m.setRenderHints(p.renderHints());
        m.setTransform(p.transform());
        letters(m, Qt::black, outline.isValid() ? QColor(Qt::black) : QColor());
        m.end();
        const QRectF laid = QFontMetricsF(font).boundingRect(box, flags, text).intersected(box);
        tWords->append({text, p.transform().mapRect(laid), colour, qRound(px), mask});
    }
}

void drawEmoji(QPainter& p, const QRectF& box, const QString& emoji) {
    if (emoji.isEmpty() || box.width() < 2 || box.height() < 2) return;
    QFont font(kEmojiFont);
    const qreal px = qMin(box.width(), box.height()) * 0.86;
    font.setPixelSize(qMax(4, qRound(px)));
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, emoji);
    p.restore();
}

void roundedBox(QPainter& p, const QRectF& box, const QColor& fill, qreal radius, const QColor& border = QColor(),
                qreal borderWidth = 0) {
    p.setPen(border.isValid() && borderWidth > 0 ? QPen(border, borderWidth) : Qt::NoPen);
    p.setBrush(fill);
    const qreal inset = borderWidth / 2;
    p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
}

qreal radiusFor(const QRectF& r) { return qMin(r.width(), r.height()) * 0.16; }

// Light words get a dark outline; dark words need none.
QColor outlineFor(const Family& f) {
    return contrast(f.ink, Qt::black) > contrast(f.ink, Qt::white) ? f.dark : QColor();
}

// Shapes named in the icon column; anything else there is an emoji.
bool isShape(const QString& icon) {
    static const QStringList shapes = {"left", "right", "up", "down", "x", "tick"};
    return shapes.contains(icon);
}

void drawShape(QPainter& p, const QRectF& box, const QString& shape, const QColor& colour) {
    const qreal s = qMin(box.width(), box.height());
    const QRectF sq(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shape == QLatin1String("x") || shape == QLatin1String("tick")) {
        QPen pen(colour, s * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const QRectF in = sq.adjusted(s * 0.2, s * 0.2, -s * 0.2, -s * 0.2);
        if (shape == QLatin1String("x")) {
            p.drawLine(in.topLeft(), in.bottomRight());
            p.drawLine(in.topRight(), in.bottomLeft());
        } else {
            p.drawPolyline(QPolygonF({QPointF(in.left(), in.center().y()),
                                      QPointF(in.left() + in.width() * 0.38, in.bottom()), in.topRight()}));
        }
    } else {
        // A fat arrow pointing right, turned to its direction.
        static const QHash<QString, int> angle = {{"right", 0}, {"down", 90}, {"left", 180}, {"up", 270}};
        p.translate(sq.center());
        p.rotate(angle.value(shape));
        const qreal h = s * 0.42;
        QPolygonF arrow({QPointF(-h, -h * 0.38), QPointF(0, -h * 0.38), QPointF(0, -h), QPointF(h, 0), QPointF(0, h),
                         QPointF(0, h * 0.38), QPointF(-h, h * 0.38)});
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(arrow);
    }
    p.restore();
}

// The picture being painted, to look at what an icon will stand on.
const QImage* canvasOf(const QPainter& p) { return dynamic_cast<const QImage*>(p.device()); }

// An emoji's colours are its own: where its edge hardly stands out from the face beneath it (a
// pale cloud on a pale card, a yellow sun on a gold button), a halo in the words' colour (or
// whichever of white and near-black stands out more) rings it, as an outline rings light letters.
QImage haloed(const QImage& layer, const QImage& under, const QRect& area, const QColor& ink, qreal width) {
    if (iconContrast(under, layer, area) >= kStandsOutContrast) return layer;
    double beneath = 0;
    int count = 0;
    const QImage outside = under.convertToFormat(QImage::Format_ARGB32);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(layer.pixel(x, y)) > 0) beneath += luminanceOf(outside.pixelColor(x, y)), ++count;
    const double l = count ? beneath / count : 1;
    auto against = [l](const QColor& c) {
        const double lc = luminanceOf(c);
        return (qMax(l, lc) + 0.05) / (qMin(l, lc) + 0.05);
    };
    QColor colour = ink;
    for (const QColor& other : {QColor(Qt::white), QColor("#121212")})
        if (against(colour) < kReadableContrast && against(other) > against(colour)) colour = other;
    QImage silhouette = layer;
    {
        QPainter s(&silhouette);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(silhouette.rect(), colour);
    }
    QImage result(layer.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter r(&result);
    for (int k = 0; k < 16; ++k) {
        const qreal angle = k * M_PI / 8;
        r.drawImage(QPointF(width * qCos(angle), width * qSin(angle)), silhouette);
    }
    r.drawImage(0, 0, silhouette);
    r.drawImage(0, 0, layer);
    return result;
}

// An icon beside or above words: it counts as words, so it is drawn apart first, told, and
// ringed when it would not stand out from its face.
void drawIcon(QPainter& p, const QRectF& box, const QString& icon, const QColor& shapeColour) {
    const QImage* canvas = canvasOf(p);
    if (!canvas || box.width() < 2 || box.height() < 2) {
        if (isShape(icon))
            drawShape(p, box, icon, shapeColour);
        else
            drawEmoji(p, box, icon);
        return;
    }
    QImage layer(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter l(&layer);
        l.setRenderHints(p.renderHints());
        l.setTransform(p.transform());
        if (isShape(icon))
            drawShape(l, box, icon, shapeColour);
        else
            drawEmoji(l, box, icon);
    }
    const qreal halo = qBound<qreal>(1.5, qMin(box.width(), box.height()) * 0.05, 4);
    const QRect area = p.transform().mapRect(box).toAlignedRect().adjusted(-6, -6, 6, 6).intersected(layer.rect());
    if (!isShape(icon)) layer = haloed(layer, *canvas, area, shapeColour, halo);
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, layer);
    p.restore();
    if (tIcons) tIcons->append({icon, layer, area});
}

// Icon and caption inside a box: side by side when wide, stacked otherwise.
void iconAndText(QPainter& p, const QRectF& box, const QString& icon, const QString& text, const QColor& ink,
                 const QColor& outline = QColor()) {
    if (icon.isEmpty()) {
        drawText(p, box, text, ink, box.height() * 0.85, Qt::AlignCenter, outline);
        return;
    }
    if (text.isEmpty()) {
        drawIcon(p, box, icon, ink);
        return;
    }
    if (box.width() >= box.height() * 1.7) {
        const qreal side = box.height();
        drawIcon(p, QRectF(box.left(), box.top(), side, side), icon, ink);
        drawText(p, box.adjusted(side + box.height() * 0.08, 0, 0, 0), text, ink, box.height() * 0.7, Qt::AlignCenter,
                 outline);
    } else {
        const qreal iconH = box.height() * 0.6;
        drawIcon(p, QRectF(box.left(), box.top(), box.width(), iconH), icon, ink);
        drawText(p, QRectF(box.left(), box.top() + iconH, box.width(), box.height() - iconH), text, ink,
                 box.height() * 0.3, Qt::AlignCenter, outline);
    }
}

// The tool's colour in soft squares. The squares lean away from the family's ink (darker under
// light words, lighter under dark ones), so words read on every square as on the base.
qreal quiltCell(const QSizeF& size) { return qBound<qreal>(16, qMin(size.width(), size.height()) / 10, 40); }

void quilt(QPainter& p, const QRectF& r, const Family& f) {
    p.fillRect(r, f.base);
    const bool lightInk = contrast(f.ink, Qt::black) > contrast(f.ink, Qt::white);
    QColor pattern = lightInk ? f.dark : f.light;
    pattern.setAlphaF(lightInk ? 0.14 : 0.2);
    const qreal cell = quiltCell(r.size());
    p.setPen(Qt::NoPen);
    p.setBrush(pattern);
    for (qreal y = 0; y < r.height() + cell; y += cell)
        for (qreal x = (int(y / cell) % 2) * cell; x < r.width() + cell; x += 2 * cell)
            p.drawRect(QRectF(x, y, cell, cell));
}

// Styles whose face is the family's colour, and so can take a shade of it that stands out.
bool takesAShade(const QString& style) {
    static const QStringList styles = {"button", "tile", "hover", "arrow", "label"};
    return styles.contains(style);
}

// A button in its family, its face the family's colour when that stands out from the ground
// beneath it, or else a shade of it that does: a child tells a green OK from a green ground. A
// lighter shade where one stands out, as a lit button looks, first brighter in its own hue and
// only then paler; a deeper one only where none does. Either is the first that stands out, so
// it keeps as much of its colour as it can. Its own words take white or near-black when the ink
// no longer reads; a button without words of its own (`keepsInk`: the window lays its words over
// it, in the family's ink) takes only a shade on which that ink still reads.
Family standingOut(const Family& f, const QList<QColor>& ground, bool keepsInk) {
    auto worst = [&ground](const QColor& face) {
        double c = 21;
        for (const QColor& g : ground) c = qMin(c, contrast(face, g));
        return c;
    };
    if (ground.isEmpty() || worst(f.base) >= kStandsOutContrast) return f;
    float h = 0, s = 0, v = 0;
    f.base.getHsvF(&h, &s, &v);
    if (h < 0) h = 0;  // a grey has no hue
    constexpr int kSteps = 400;
    auto lighter = [&](int step) {  // 0 the base, kSteps / 2 its hue at full brightness, kSteps white
        const float t = float(step) / (kSteps / 2);
        return t <= 1 ? QColor::fromHsvF(h, s, v + (1 - v) * t) : QColor::fromHsvF(h, s * (2 - t), 1);
    };
    auto deeper = [&](int step) { return QColor::fromHsvF(h, s, v * (1 - float(step) / kSteps)); };
    auto fits = [&](const QColor& face) {
        return worst(face) >= kStandsOutContrast && (!keepsInk || contrast(f.ink, face) >= kReadableContrast + 0.2);
    };
    QColor face;
    for (int step = 1; step <= kSteps && !face.isValid(); ++step)
        if (fits(lighter(step))) face = lighter(step);
    const bool deep = !face.isValid();
    for (int step = 1; step <= kSteps && !face.isValid(); ++step)
        if (fits(deeper(step))) face = deeper(step);
    if (!face.isValid()) return f;  // nothing of its colour stands out: the check tells
    Family shade = f;
    shade.base = face.toRgb();
    shade.dark = deep ? shade.base.darker(160) : f.dark;
    if (contrast(f.ink, shade.base) < kReadableContrast)
        shade.ink = contrast(Qt::white, shade.base) >= contrast(QColor("#121212"), shade.base) ? QColor(Qt::white) : QColor("#121212");
    return shade;
}

// --- styles ---------------------------------------------------------------------------------

// A yellow rim round a lit (hovered) button or tile.
void litRim(Canvas& c, const QRectF& r, qreal radius) {
    roundedBox(c.p, r.adjusted(1, 1, -1, -1), Qt::transparent, radius, QColor("#ffd600"), qMax<qreal>(3, r.height() * 0.06));
}

void button(Canvas& c) {
    const QRectF r = c.r.adjusted(1, 1, -1, -1);
    const qreal radius = radiusFor(r);
    const qreal depth = qMax<qreal>(2, r.height() * 0.07);
    roundedBox(c.p, r, c.f.dark, radius);
    roundedBox(c.p, r.adjusted(0, 0, 0, -depth), c.f.base, radius);
    const qreal pad = qMax<qreal>(3, qMin(r.width(), r.height()) * 0.1);
    iconAndText(c.p, r.adjusted(pad, pad * 0.8, -pad, -pad - depth), c.a.icon, c.text, c.f.ink);
}

void label(Canvas& c) {
    roundedBox(c.p, c.r, c.f.base, radiusFor(c.r) * 0.6);
    const qreal pad = qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.08);
    const QRectF in = c.r.adjusted(pad * 1.5, pad, -pad * 1.5, -pad);
    if (!c.a.icon.isEmpty() || c.a.rowTexts.size() < 2) {
        iconAndText(c.p, in, c.a.icon, c.text, c.f.ink);
        return;
    }
    // Labels made by one row (a grid's weekdays, a timer's units) stand side by side: all in
    // the size the longest of them fits, so one is never bigger than its neighbours.
    qreal px = in.height() * 0.85;
    for (const QString& text : c.a.rowTexts)
        if (!text.isEmpty()) px = qMin(px, fittedSize(text, in, in.height() * 0.85));
    drawText(c.p, in, c.text, c.f.ink, px);
}

void card(Canvas& c) {
    const qreal border = qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.06);
    roundedBox(c.p, c.r, c.f.pale, radiusFor(c.r) * 0.7, c.f.base, border);
    const qreal pad = border + qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.06);
    iconAndText(c.p, c.r.adjusted(pad * 1.5, pad, -pad * 1.5, -pad), c.a.icon, c.text, c.f.dark);
}

void plainText(Canvas& c) {
    drawText(c.p, c.r.adjusted(1, 1, -1, -1), c.text, c.f.dark, c.r.height() * 0.9);
}

// The tile of a number picture, without its number.
void numberTile(QPainter& p, const QRectF& r, const Family& f) {
    // The edge and the corners no larger than a small tile's: a large one (the countdown's) is a
    // frame that panels are laid in, and keeps its face for them out to its corners.
    roundedBox(p, r, f.base, qMin<qreal>(radiusFor(r), 48), f.dark, qBound<qreal>(1.5, r.height() * 0.04, 6));
}

void number(Canvas& c) {
    numberTile(c.p, c.r, c.f);
    const qreal pad = qMax<qreal>(2, c.r.height() * 0.07);
    drawText(c.p, c.r.adjusted(pad, pad, -pad, -pad), c.text, c.f.ink, c.r.height() * 0.82, Qt::AlignCenter,
             outlineFor(c.f));
}

// A name-back banner. Windows lay a white name over it, so its colours are deepened until white
// reads on them; a highlight carries a black name and keeps its light colour.
void ribbon(Canvas& c, bool forWhiteName) {
    const QRectF r = c.r;
    const QStringList colours = c.a.colour.section(QLatin1Char('@'), 0, 0).split(QLatin1Char('+'));
    auto ground = [forWhiteName](const QColor& colour) { return forWhiteName ? groundForWhiteWords(colour) : colour; };
    c.p.fillRect(r, ground(c.f.base));
    if (colours.size() > 1) {  // diagonal stripes of two colours
        c.p.save();
        c.p.setClipRect(r);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(ground(family(colours[1]).base));
        const qreal w = r.height() * 0.7;
        for (qreal x = -r.height(); x < r.width() + r.height(); x += 2 * w)
            c.p.drawPolygon(QPolygonF({QPointF(x, r.bottom()), QPointF(x + w, r.bottom()),
                                       QPointF(x + w + r.height(), r.top()), QPointF(x + r.height(), r.top())}));
        c.p.restore();
    }
    // A ribbon: darker ends folded under.
    const qreal end = r.height() * 0.35;
    QColor shade = c.f.dark;
    shade.setAlphaF(0.55);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(shade);
    c.p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.left() + end, r.center().y()), r.bottomLeft()}));
    c.p.drawPolygon(QPolygonF({r.topRight(), QPointF(r.right() - end, r.center().y()), r.bottomRight()}));
    c.p.setPen(QPen(c.f.dark, 1));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    if (!c.a.icon.isEmpty()) {
        // A small picture (a star, a balloon) low in each folded end: windows lay a name across
        // the ribbon (centred, in one or two lines) or a price along its top, and neither reaches
        // there.
        const qreal s = r.height() * 0.2, inset = r.height() * 0.01;
        for (const qreal x : {r.left() + inset, r.right() - inset - s})
            drawIcon(c.p, QRectF(x, r.bottom() - inset - s, s, s), c.a.icon, c.f.ink);
    }
    if (!c.text.isEmpty())
        drawText(c.p, r.adjusted(end, 1, -end, -1), c.text, forWhiteName ? QColor(Qt::white) : c.f.ink, r.height() * 0.7,
                 Qt::AlignCenter);
}

void avatar(Canvas& c) {
    const QRectF r = c.r;
    const qreal border = qMax<qreal>(1.5, r.height() * 0.03);
    roundedBox(c.p, r, c.f.pale, radiusFor(r) * 0.6, c.f.base, border);
    const qreal nameH = c.text.isEmpty() ? 0 : r.height() * 0.24;
    const QRectF art = r.adjusted(r.width() * 0.06, r.height() * 0.05, -r.width() * 0.06, -nameH - border - 2);
    const qreal d = qMin(art.width(), art.height());
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(c.f.light);
    c.p.drawEllipse(QRectF(art.center().x() - d / 2, art.center().y() - d / 2, d, d));
    drawEmoji(c.p, art.adjusted(d * 0.08, d * 0.08, -d * 0.08, -d * 0.08), c.a.icon);
    if (nameH > 0)
        drawText(c.p, QRectF(r.left() + border + 1, r.bottom() - nameH - border - 1, r.width() - 2 * border - 2, nameH),
                 c.text, c.f.dark, nameH * 0.9);
}

void tile(Canvas& c, bool lit) {
    roundedBox(c.p, c.r, c.f.dark, radiusFor(c.r));
    roundedBox(c.p, c.r.adjusted(0, 0, 0, -qMax<qreal>(2, c.r.height() * 0.05)), c.f.base, radiusFor(c.r));
    if (lit) litRim(c, c.r, radiusFor(c.r));
    const qreal pad = qMax<qreal>(3, qMin(c.r.width(), c.r.height()) * 0.07);
    const QRectF in = c.r.adjusted(pad, pad, -pad, -pad * 1.4);
    if (c.a.icon.isEmpty() || c.text.isEmpty() || in.width() >= in.height() * 1.7) {
        iconAndText(c.p, in, c.a.icon, c.text, c.f.ink, outlineFor(c.f));
        return;
    }
    // A square tool button: the caption at one size for every tile of this size (a little
    // narrowed, so the longest word still fits large), on two lines kept for it under the
    // picture and clear of a lit tile's rim, so a row of tiles reads alike.
    const qreal px = c.r.height() * 0.185;
    const int narrowed = 85;
    const qreal captionH = 2 * QFontMetricsF(textFont(px, true, narrowed)).height() + 1;
    const QRectF caption(c.r.left() + 6, in.bottom() - captionH, c.r.width() - 12, captionH);
    drawIcon(c.p, QRectF(in.left(), in.top(), in.width(), caption.top() - in.top()), c.a.icon, c.f.ink);
    drawText(c.p, caption, c.text, c.f.ink, px, Qt::AlignCenter, outlineFor(c.f), narrowed);
}

// The desktop launcher's icon: a tool tile on a clear ground, so a menu shows round its corners.
void appIcon(Canvas& c) {
    c.p.setCompositionMode(QPainter::CompositionMode_Source);
    c.p.fillRect(c.r, Qt::transparent);
    c.p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    tile(c, false);
}

void picture(Canvas& c) {
    roundedBox(c.p, c.r, c.f.pale, radiusFor(c.r) * 0.5, c.f.base, qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.04));
    const qreal pad = qMin(c.r.width(), c.r.height()) * 0.08;
    iconAndText(c.p, c.r.adjusted(pad, pad, -pad, -pad), c.a.icon, c.text, c.f.dark);
}

void background(Canvas& c) {
    quilt(c.p, c.r, c.f);
    // "base+grey:107": a strip of the second colour down the right side, 107 pixels wide;
    // "base+grey:107:160-606": and the title ribbon from 160 to 606 pixels across, clear of the
    // pictures the window shows at the ends of its title.
    const QString second = c.a.colour.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('+'), 1, 1);
    const qreal w = second.section(QLatin1Char(':'), 1, 1).toDouble();
    if (!second.isEmpty()) {
        const Family strip = family(second.section(QLatin1Char(':'), 0, 0));
        c.p.fillRect(QRectF(c.r.width() - w, 0, w, c.r.height()), strip.light);
        c.p.fillRect(QRectF(c.r.width() - w, 0, 3, c.r.height()), strip.base);
    }
    if (c.text.isEmpty() && c.a.icon.isEmpty()) return;
    // A title ribbon across the top.
    const qreal h = qBound<qreal>(28, c.r.height() * 0.13, 70);
    const qreal room = c.r.width() - w;  // the title stays clear of the strip
    const QString span = second.section(QLatin1Char(':'), 2, 2);
    const qreal from = span.isEmpty() ? room * 0.1 : span.section(QLatin1Char('-'), 0, 0).toDouble();
    const qreal to = span.isEmpty() ? room * 0.9 : span.section(QLatin1Char('-'), 1, 1).toDouble();
    const QRectF band(from, h * 0.3, to - from, h);
    roundedBox(c.p, band.translated(0, 3), c.f.dark, h * 0.3);
    roundedBox(c.p, band, c.f.pale, h * 0.3);
    // The first line is the title; a second line stands under the ribbon in white.
    const QString title = c.text.section(QLatin1Char('\n'), 0, 0);
    const QString below = c.text.section(QLatin1Char('\n'), 1);
    iconAndText(c.p, band.adjusted(h * 0.3, h * 0.12, -h * 0.3, -h * 0.12), c.a.icon, title, c.f.dark);
    if (!below.isEmpty())
        drawText(c.p, QRectF(band.left(), band.bottom() + h * 0.3, band.width(), h * 0.8), below, c.f.ink, h * 0.6,
                 Qt::AlignCenter, outlineFor(c.f));
}

void messageIn(Canvas& c, const QRectF& in) {
    QRectF words = in;
    if (!c.a.icon.isEmpty() && in.height() > in.width() * 0.8) {  // tall: the picture above the words
        const qreal side = qMin(in.width() * 0.5, in.height() * 0.3);
        drawIcon(c.p, QRectF(in.center().x() - side / 2, in.top(), side, side), c.a.icon, c.f.ink);
        words.setTop(in.top() + side * 1.1);
    } else if (!c.a.icon.isEmpty()) {
        const qreal side = qMin(in.height() * 0.8, in.width() * 0.28);
        drawIcon(c.p, QRectF(in.left(), in.center().y() - side / 2, side, side), c.a.icon, c.f.ink);
        words.setLeft(in.left() + side * 1.1);
    }
    drawText(c.p, words, c.text, c.f.ink, qMin(words.height() * 0.3, 56.0), Qt::AlignCenter, outlineFor(c.f));
}

void message(Canvas& c) {
    // A dialog's ground: the tool's quilt, a big picture at the left, the words large, above
    // the bottom third where the dialogs keep their OK button.
    quilt(c.p, c.r, c.f);
    messageIn(c, QRectF(c.r.width() * 0.05, c.r.height() * 0.06, c.r.width() * 0.9, c.r.height() * 0.6));
}

void prompt(Canvas& c) {
    // A Yes/No question's ground: as a message, with every word above the middle, since the
    // windows place their Yes and No buttons in the lower half.
    quilt(c.p, c.r, c.f);
    messageIn(c, QRectF(c.r.width() * 0.04, c.r.height() * 0.05, c.r.width() * 0.92, c.r.height() * 0.43));
}

void panel(Canvas& c) {
    // A thin edge however large the panel: the rows laid in it (the weather's cards) stand on
    // its pale face, not across its edge.
    roundedBox(c.p, c.r, c.f.pale, radiusFor(c.r) * 0.4, c.f.base, qBound<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.02, 5));
    if (c.text.isEmpty() && c.a.icon.isEmpty()) return;
    const qreal h = qBound<qreal>(14, c.r.height() * 0.14, 44);
    iconAndText(c.p, QRectF(c.r.left() + h * 0.4, c.r.top() + h * 0.3, c.r.width() - h * 0.8, h), c.a.icon, c.text,
                c.f.dark);
}

void bankPanel(Canvas& c) {
    // A student's bank panel (1965 x 1850 twips). Where the count picture stands (15, 480;
    // 915 x 720 twips) lies the count pictures' own tile in the second colour, so a count shown
    // as white text in its place reads as the pictures do.
    panel(c);
    const qreal twip = c.r.width() / 1965;
    const Family counts = family(c.a.colour.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('+'), 1, 1));
    numberTile(c.p, QRectF(15 * twip, 480 * twip, 915 * twip, 720 * twip), counts);
}

void plate(Canvas& c) {
    // A panel in the full colour (dark enough for the white words laid over it); an optional
    // white heading at the top.
    const QColor ground = groundForWhiteWords(c.f.base);
    roundedBox(c.p, c.r, ground, radiusFor(c.r) * 0.4, ground.darker(150),
               qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.02));
    if (c.text.isEmpty() && c.a.icon.isEmpty()) return;
    const qreal h = qBound<qreal>(14, c.r.height() * 0.14, 44);
    iconAndText(c.p, QRectF(c.r.left() + h * 0.4, c.r.top() + h * 0.3, c.r.width() - h * 0.8, h), c.a.icon, c.text,
                Qt::white);
}

void split(Canvas& c) {
    // A pale card over a dark band along its bottom: dark words above, light words in the band.
    const qreal radius = radiusFor(c.r) * 0.5;
    roundedBox(c.p, c.r, c.f.dark, radius);
    const qreal border = qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.03);
    roundedBox(c.p, QRectF(c.r.left(), c.r.top(), c.r.width(), c.r.height() * 0.72), c.f.pale, radius, c.f.base, border);
}

void blank(Canvas& c) {
    c.p.fillRect(c.r, c.f.pale);
    c.p.setPen(QPen(c.f.light, 2));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(c.r.adjusted(1, 1, -1, -1));
    if (!c.text.isEmpty()) drawText(c.p, c.r.adjusted(3, 3, -3, -3), c.text, c.f.dark, c.r.height() * 0.6);
}

void badge(Canvas& c) {
    // A pill that windows lay a white name over: deepened until white reads on it.
    const qreal radius = c.r.height() / 2;
    const QColor ground = groundForWhiteWords(c.f.base);
    roundedBox(c.p, c.r, ground.darker(150), radius);
    roundedBox(c.p, c.r.adjusted(0, 0, 0, -1.5), ground, radius);
    if (!c.a.icon.isEmpty()) drawIcon(c.p, QRectF(c.r.right() - c.r.height(), c.r.top(), c.r.height(), c.r.height()), c.a.icon, c.f.ink);
}

void arrow(Canvas& c) {
    const QRectF r = c.r.adjusted(1, 1, -1, -1);
    const bool left = c.a.icon == QLatin1String("left");
    const qreal head = qMin(r.height() * 0.6, r.width() * 0.35);
    QPolygonF shape;
    if (left)
        shape = QPolygonF({QPointF(r.left(), r.center().y()), QPointF(r.left() + head, r.top()), QPointF(r.right(), r.top() + r.height() * 0.18),
                           QPointF(r.right(), r.bottom() - r.height() * 0.18), QPointF(r.left() + head, r.bottom())});
    else
        shape = QPolygonF({QPointF(r.right(), r.center().y()), QPointF(r.right() - head, r.top()), QPointF(r.left(), r.top() + r.height() * 0.18),
                           QPointF(r.left(), r.bottom() - r.height() * 0.18), QPointF(r.right() - head, r.bottom())});
    c.p.setPen(QPen(c.f.dark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(c.f.base);
    c.p.drawPolygon(shape);
    const QRectF words = left ? r.adjusted(head * 0.7, r.height() * 0.2, -4, -r.height() * 0.2)
                              : r.adjusted(4, r.height() * 0.2, -head * 0.7, -r.height() * 0.2);
    drawText(c.p, words, c.text, c.f.ink, words.height() * 0.8);
}

void bus(Canvas& c) {
    // Frame i of n: the bus drives in from the right and leaves at the left; the last frame is empty.
    const QStringList parts = c.text.split(QLatin1Char('/'));
    const int i = parts.value(0).toInt();
    const int n = qMax(2, parts.value(1).toInt());
    const QString words = parts.mid(2).join(QLatin1Char('/'));
    const QRectF r = c.r;
    c.p.fillRect(r, c.f.pale);
    // The road starts above the student's name (laid over the scene 1920 of 3165 and 2520 of 3960
    // twips down), so the whole name stands on it.
    const qreal roadTop = r.height() * 0.6;
    // A dark road without lane marks: the student's name is laid over it in light yellow.
    c.p.fillRect(QRectF(0, roadTop, r.width(), r.height() - roadTop), QColor("#37474f"));
    c.p.fillRect(QRectF(0, roadTop - r.height() * 0.04, r.width(), r.height() * 0.04), QColor("#7cb342"));
    drawText(c.p, QRectF(r.width() * 0.04, r.height() * 0.04, r.width() * 0.92, roadTop * 0.52), words, c.f.dark,
             roadTop * 0.3);
    if (i >= n) return;
    // The bus between the question and the road: its wheels on the road's edge (the name below
    // starts there), its roof clear of the question's last line.
    const QString bus = QStringLiteral("\U0001F68C");
    const qreal wheelsAt = roadTop - r.height() * 0.045;
    const qreal room = wheelsAt - (r.height() * 0.04 + roadTop * 0.52) - r.height() * 0.04;
    qreal busH = r.height() * 0.5;
    QImage probe(qCeil(busH * 1.2), qCeil(busH), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter p(&probe);
        drawEmoji(p, QRectF(0, 0, busH * 1.2, busH), bus);
    }
    int roof = probe.height(), wheels = -1;
    for (int y = 0; y < probe.height(); ++y)
        for (int px = 0; px < probe.width(); ++px)
            if (qAlpha(probe.pixel(px, y)) > 64) {
                roof = qMin(roof, y), wheels = y;
                break;
            }
    const qreal scale = wheels > roof ? qMin<qreal>(1, room / (wheels - roof + 1)) : 1;
    busH *= scale;
    const qreal busW = busH * 1.2;
    const qreal x = r.width() - qreal(i) / n * (r.width() + busW);
    drawIcon(c.p, QRectF(x, wheelsAt - (wheels + 1) * scale, busW, busH), bus, c.f.dark);
}

void flame(Canvas& c) {
    const int step = c.text.toInt();
    const QRectF r = c.r;
    const qreal sway = (step % 2 ? -1 : 1) * step * r.width() * 0.05;
    const qreal grow = 1.0 - step * 0.04;
    auto drop = [&](qreal scale, const QColor& colour) {
        const qreal w = r.width() * 0.5 * scale;
        const qreal h = r.height() * 0.8 * scale * grow;
        const QPointF base(r.center().x(), r.bottom() - r.height() * 0.06);
        QPainterPath path;
        path.moveTo(base.x() + sway * scale, base.y() - h);
        path.cubicTo(base.x() + w * 0.2, base.y() - h * 0.55, base.x() + w * 0.55, base.y() - h * 0.25, base.x(), base.y());
        path.cubicTo(base.x() - w * 0.55, base.y() - h * 0.25, base.x() - w * 0.2, base.y() - h * 0.55,
                     base.x() + sway * scale, base.y() - h);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(colour);
        c.p.drawPath(path);
    };
    drop(1.0, QColor("#ff7043"));
    drop(0.72, QColor("#ffca28"));
    drop(0.42, QColor("#fff9c4"));
}

void ball(Canvas& c) {
    const qreal d = qMin(c.r.width(), c.r.height()) - 2;
    const QRectF circle(c.r.center().x() - d / 2, c.r.center().y() - d / 2, d, d);
    c.p.setPen(QPen(c.f.dark, 1.5));
    c.p.setBrush(c.f.base);
    c.p.drawEllipse(circle);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(255, 255, 255, 150));
    c.p.drawEllipse(QRectF(circle.left() + d * 0.2, circle.top() + d * 0.15, d * 0.3, d * 0.22));
}

void cubes(Canvas& c) {
    // One unit cube, or a rod of ten stacked along its longer side.
    const bool rod = c.r.height() > c.r.width() * 2;
    const int count = rod ? 10 : 1;
    const qreal cell = rod ? c.r.height() / count : qMin(c.r.width(), c.r.height());
    for (int k = 0; k < count; ++k) {
        const QRectF cube(c.r.left(), c.r.top() + k * cell, c.r.width(), cell);
        c.p.setPen(QPen(c.f.dark, qMax<qreal>(1, c.r.width() * 0.06)));
        c.p.setBrush(c.f.base);
        c.p.drawRect(cube.adjusted(0.5, 0.5, -0.5, -0.5));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(c.f.light);
        c.p.drawRect(QRectF(cube.left() + cube.width() * 0.15, cube.top() + cube.height() * 0.15, cube.width() * 0.25,
                            cube.height() * 0.25));
    }
}

void calendarGrid(Canvas& c) {
    // Seven columns under a header row; the column of the chosen weekday is tinted.
    c.p.fillRect(c.r, QColor("#eceff1"));
    const qreal colW = c.r.width() / 7;
    const qreal headerH = c.r.height() * 0.08;
    bool ok = false;
    const int marked = c.text.toInt(&ok);
    if (ok && marked >= 0 && marked < 7) c.p.fillRect(QRectF(marked * colW, 0, colW, c.r.height()), QColor("#fff176"));
    c.p.fillRect(QRectF(0, 0, c.r.width(), headerH), c.f.base);
    c.p.setPen(QPen(QColor("#b0bec5"), 2));
    for (int k = 1; k < 7; ++k) c.p.drawLine(QPointF(k * colW, 0), QPointF(k * colW, c.r.height()));
    const qreal rowH = (c.r.height() - headerH) / 6;
    for (int k = 0; k < 6; ++k) c.p.drawLine(QPointF(0, headerH + k * rowH), QPointF(c.r.width(), headerH + k * rowH));
    c.p.setPen(QPen(c.f.dark, 3));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(c.r.adjusted(1.5, 1.5, -1.5, -1.5));
}

void signInBox(Canvas& c) {
    c.p.fillRect(c.r, c.f.pale);
    c.p.setPen(QPen(c.f.base, qMax<qreal>(4, c.r.width() * 0.02), Qt::DashLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRoundedRect(c.r.adjusted(6, 6, -6, -6), 16, 16);
    const QRectF in = c.r.adjusted(c.r.width() * 0.1, c.r.height() * 0.1, -c.r.width() * 0.1, -c.r.height() * 0.1);
    drawEmoji(c.p, QRectF(in.left(), in.top(), in.width(), in.height() * 0.45), c.a.icon);
    drawText(c.p, QRectF(in.left(), in.top() + in.height() * 0.5, in.width(), in.height() * 0.5), c.text, c.f.dark,
             in.height() * 0.2);
}

void nameTile(Canvas& c) {
    // A student's tile: a coloured name bar over a light panel that the avatar sits on.
    roundedBox(c.p, c.r, QColor("#eceff1"), radiusFor(c.r) * 0.5, c.f.dark, 2);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(c.f.base);
    c.p.drawRoundedRect(QRectF(2, 2, c.r.width() - 4, c.r.height() * 0.28), 4, 4);
}

void trafficLight(Canvas& c) {
    // Three upright panels green 1, yellow 2, red 3; white behind the side bar; a grey tray along the bottom.
    // The tray starts just above the first row of name boxes (6360 of 9855 twips), where the side
    // bar ends; the panels reach the side bar (13140 of 15075 twips).
    const qreal trayTop = c.r.height() * 6290 / 9855;
    const qreal boardW = c.r.width() * 13140 / 15075;
    c.p.fillRect(c.r, Qt::white);
    const QColor colours[] = {family(QStringLiteral("green")).base, family(QStringLiteral("yellow")).base,
                              family(QStringLiteral("red")).base};
    for (int k = 0; k < 3; ++k) {
        const QRectF col(k * boardW / 3 + 6, 6, boardW / 3 - 12, trayTop - 12);
        roundedBox(c.p, col, colours[k], 18, colours[k].darker(140), 4);
        const Family panel = family(QStringList{"green", "yellow", "red"}[k]);
        drawText(c.p, QRectF(col.left(), col.top() + 8, col.width(), col.height() * 0.22), QString::number(k + 1),
                 panel.ink, col.height() * 0.2, Qt::AlignCenter, outlineFor(panel));
    }
    c.p.fillRect(QRectF(0, trayTop, c.r.width(), c.r.height() - trayTop), QColor("#b0bec5"));
}

void cake(Canvas& c) {
    // The birthday greeting's ground: a heading, a cake whose five candles stand under the flame places.
    c.p.fillRect(c.r, c.f.base);
    quilt(c.p, QRectF(0, 0, c.r.width(), c.r.height() * 0.84), c.f);
    drawText(c.p, QRectF(c.r.width() * 0.05, 4, c.r.width() * 0.9, c.r.height() * 0.14), c.text, c.f.ink,
             c.r.height() * 0.12, Qt::AlignCenter, outlineFor(c.f));
    const qreal twip = 1.0 / 15;
    const QPointF flames[] = {{7080, 1920}, {5760, 2400}, {3840, 2520}, {2280, 1920}, {4680, 1200}};
    const qreal flameW = 900 * twip, flameH = 1080 * twip;
    const QRectF cakeBody(c.r.width() * 0.12, c.r.height() * 0.5, c.r.width() * 0.62, c.r.height() * 0.3);
    roundedBox(c.p, cakeBody.adjusted(-12, cakeBody.height() * 0.85, 12, cakeBody.height() * 0.12), QColor("#eceff1"), 10);
    roundedBox(c.p, cakeBody, QColor("#6d4c41"), 16);
    c.p.fillRect(QRectF(cakeBody.left(), cakeBody.top() + cakeBody.height() * 0.45, cakeBody.width(), cakeBody.height() * 0.12),
                 QColor("#f8bbd0"));
    roundedBox(c.p, QRectF(cakeBody.left(), cakeBody.top() - 6, cakeBody.width(), cakeBody.height() * 0.25), QColor("#fce4ec"), 12);
    for (const QPointF& f : flames) {
        const qreal x = f.x() * twip + flameW / 2;
        const qreal top = f.y() * twip + flameH;
        const QRectF candle(x - 6, top, 12, cakeBody.top() - top + 4);
        c.p.fillRect(candle, QColor("#fff59d"));
        c.p.setPen(QPen(QColor("#e53935"), 3));
        for (qreal y = candle.top() + 6; y < candle.bottom() - 2; y += 12)
            c.p.drawLine(QPointF(candle.left(), y + 4), QPointF(candle.right(), y));
        c.p.setPen(QPen(QColor("#3e2723"), 2));
        c.p.drawLine(QPointF(x, top), QPointF(x, top - 5));
    }
    c.p.fillRect(QRectF(0, c.r.height() * 0.84, c.r.width(), c.r.height() * 0.16), QColor("#9e9e9e"));
    // The plate of the student's name: round the name label (3240, 8280, 4215 x 615 twips), clear
    // of the Exit and Blow buttons at its sides.
    roundedBox(c.p, QRectF(3150 * twip, 8190 * twip, 4395 * twip, 735 * twip), groundForWhiteWords(c.f.base), 8);
}

void rosterBar(Canvas& c) {
    // A row of a roster list: the class name is drawn over the middle; the roster's number sits at the right.
    // The bar is dark enough for the white class name laid over it.
    const QColor ground = groundForWhiteWords(c.f.base);
    roundedBox(c.p, c.r, ground.darker(150), radiusFor(c.r) * 0.5);
    roundedBox(c.p, c.r.adjusted(0, 0, 0, -3), ground, radiusFor(c.r) * 0.5);
    const qreal d = c.r.height() * 0.72;
    const QRectF circle(c.r.right() - d - c.r.height() * 0.2, c.r.center().y() - d / 2 - 1, d, d);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(255, 255, 255, 230));
    c.p.drawEllipse(circle);
    drawText(c.p, circle.adjusted(d * 0.15, d * 0.15, -d * 0.15, -d * 0.15), c.text, c.f.dark, d * 0.6);
    drawText(c.p, QRectF(circle.left() - d * 1.9, c.r.top() + 4, d * 1.8, c.r.height() - 8), QStringLiteral("Class\nRoster"),
             Qt::white, c.r.height() * 0.26, Qt::AlignRight | Qt::AlignVCenter);
}

void banner(Canvas& c) {
    // A step banner: words at the left, room at the right for the box that sits there.
    roundedBox(c.p, c.r, c.f.base, radiusFor(c.r) * 0.6);
    const qreal pad = c.r.height() * 0.15;
    QRectF words(c.r.left() + pad * 2, c.r.top() + pad, c.r.width() * 0.72, c.r.height() - 2 * pad);
    QString text = c.text;
    if (!c.a.icon.isEmpty()) {
        drawIcon(c.p, QRectF(words.left(), words.top(), words.height(), words.height()), c.a.icon, c.f.ink);
        words.setLeft(words.left() + words.height() * 1.2);
    }
    drawText(c.p, words, text, c.f.ink, words.height() * 0.8, Qt::AlignLeft | Qt::AlignVCenter);
}

void ground(Canvas& c) {
    // A flat ground (the dock); a number N in the text paints an N-pixel strip at the left in the
    // second colour (the sounds sub-bar's strip).
    c.p.fillRect(c.r, c.f.base);
    bool ok = false;
    const int strip = c.text.toInt(&ok);
    const QStringList colours = c.a.colour.split(QLatin1Char('+'));
    if (ok && colours.size() > 1) {
        const Family second = family(colours[1].section(QLatin1Char('@'), 0, 0));
        c.p.fillRect(QRectF(0, 0, strip, c.r.height()), second.base);
        c.p.fillRect(QRectF(strip - 2, 0, 2, c.r.height()), second.dark);
    }
    c.p.fillRect(QRectF(0, 0, c.r.width(), 3), c.f.light);
    c.p.fillRect(QRectF(0, c.r.height() - 3, c.r.width(), 3), c.f.dark);
}

using StyleFn = std::function<void(Canvas&)>;

struct Style {
    StyleFn draw;
    bool fillsCorners;  // false: rounded or shaped, the corners show the ground
};

const QHash<QString, Style>& styleTable() {
    static const QHash<QString, Style> table = {
        {"button", {button, false}},
        {"hover", {[](Canvas& c) { tile(c, true); }, false}},
        {"label", {label, false}},
        {"card", {card, false}},
        {"text", {plainText, false}},
        {"number", {number, false}},
        {"ribbon", {[](Canvas& c) { ribbon(c, true); }, true}},
        {"highlight", {[](Canvas& c) { ribbon(c, false); }, true}},
        {"avatar", {avatar, false}},
        {"tile", {[](Canvas& c) { tile(c, false); }, false}},
        {"appicon", {appIcon, true}},
        {"picture", {picture, false}},
        {"background", {background, true}},
        {"message", {message, true}},
        {"prompt", {prompt, true}},
        {"panel", {panel, false}},
        {"bankpanel", {bankPanel, false}},
        {"plate", {plate, false}},
        {"split", {split, false}},
        {"blank", {blank, true}},
        {"badge", {badge, false}},
        {"arrow", {arrow, false}},
        {"bus", {bus, true}},
        {"flame", {flame, false}},
        {"ball", {ball, false}},
        {"cubes", {cubes, true}},
        {"calendargrid", {calendarGrid, true}},
        {"signinbox", {signInBox, true}},
        {"nametile", {nameTile, false}},
        {"trafficlight", {trafficLight, true}},
        {"cake", {cake, true}},
        {"rosterbar", {rosterBar, false}},
        {"banner", {banner, false}},
        {"ground", {ground, true}},
    };
    return table;
}

}  // namespace

const QStringList& pictureStyles() {
    static const QStringList names = styleTable().keys();
    return names;
}

bool fillsCorners(const QString& style) { return styleTable().value(style).fillsCorners; }

std::optional<QImage> groundTile(const Asset& asset) {
    if (!asset.inDesignResource() || asset.style != QLatin1String("background") ||
        !asset.path.endsWith(QLatin1String("/Background.png")))
        return std::nullopt;
    // Two squares by two, the quilt's whole pattern; squares that end between pixels repeat in
    // no whole number of them.
    const qreal side = 2 * quiltCell(QSizeF(asset.pixels));
    if (side != qRound(side) || side > asset.pixels.width() || side > asset.pixels.height()) return std::nullopt;
    // The quilt alone, as paint() draws it beneath the rest.
    QImage ground(asset.pixels, QImage::Format_ARGB32_Premultiplied);
    ground.fill(Qt::transparent);
    QPainter p(&ground);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QString colour = asset.colour.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('+'), 0, 0);
    quilt(p, QRectF(QPointF(0, 0), QSizeF(asset.pixels)), family(colour));
    p.end();
    return ground.copy(0, 0, qRound(side), qRound(side));
}

void loadFonts() {
    // The system's fontconfig normally finds both; the explicit files help on a bare machine.
    for (const char* file : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                             "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    for (const QString& family : {kTextFont, kEmojiFont})
        if (!QFontDatabase::families().contains(family))
            std::fprintf(stderr, "warning: font '%s' is missing; pictures will lack it\n", qPrintable(family));
}

namespace {

// A file has no clear pixels: the clear corners of a rounded shape are filled, row by row, with
// the shape's own edge colour, so the picture stands square on any ground. What stays clear
// (rows the shape does not reach) becomes white.
void squareCorners(QImage& image) {
    auto over = [](QRgb top, QRgb under) {
        const int a = qAlpha(top);
        auto mix = [a](int t, int u) { return t + u * (255 - a) / 255; };  // premultiplied
        return qRgba(mix(qRed(top), qRed(under)), mix(qGreen(top), qGreen(under)), mix(qBlue(top), qBlue(under)), 255);
    };
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        int first = 0, last = image.width() - 1;
        while (first <= last && qAlpha(row[first]) < 255) ++first;
        while (last >= first && qAlpha(row[last]) < 255) --last;
        const QRgb leftEdge = first <= last ? row[first] : qRgb(255, 255, 255);
        const QRgb rightEdge = first <= last ? row[last] : qRgb(255, 255, 255);
        for (int x = 0; x < first && x < image.width(); ++x) row[x] = over(row[x], leftEdge);
        for (int x = image.width() - 1; x > last && x >= first; --x) row[x] = over(row[x], rightEdge);
        for (int x = 0; x < image.width(); ++x) row[x] = over(row[x], qRgb(255, 255, 255));
    }
}

}  // namespace

QImage paint(const Asset& asset, QList<Words>* words, QList<Icon>* icons) {
    tWords = words;
    tIcons = icons;
    // "colour@ground": the ground that shows round a shape's corners, as the picture will sit on it.
    const QString ground = asset.colour.section(QLatin1Char('@'), 1, 1);
    const QString colour = asset.colour.section(QLatin1Char('@'), 0, 0);
    const bool squared = ground.isEmpty() && !asset.inDesignResource() && !fillsCorners(asset.style);
    QImage image(asset.pixels, QImage::Format_ARGB32_Premultiplied);
    if (!ground.isEmpty())
        image.fill(family(ground).base);
    else
        image.fill(asset.inDesignResource() || squared ? Qt::transparent : Qt::white);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        Canvas c{p, asset, family(colour.section(QLatin1Char('+'), 0, 0)), QRectF(QPointF(0, 0), QSizeF(asset.pixels)),
                 QString(asset.text).replace(QLatin1String("\\n"), QLatin1String("\n"))};
        if (takesAShade(asset.style)) c.f = standingOut(c.f, asset.sitsOn, asset.text.isEmpty());
        if (const auto it = styleTable().find(asset.style); it != styleTable().end()) it->draw(c);
    }
    if (squared) squareCorners(image);
    tWords = nullptr;
    tIcons = nullptr;
    return image;
}

double iconContrast(const QImage& picture, const QImage& layer, const QRect& area) {
    // The icon's edge: its (nearly) opaque pixels next to a (nearly) clear one; the face: the
    // clear pixels of the layer next to the icon, where the picture is opaque. A scaled emoji's
    // own pixels are seldom quite opaque, nor its antialiased rim quite clear.
    constexpr int kSolid = 192, kClear = 16;
    const QImage face = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage icon = layer.convertToFormat(QImage::Format_ARGB32);
    double edge = 0, around = 0;
    int edges = 0, arounds = 0;
    auto alphaAt = [&icon](int x, int y) { return icon.valid(x, y) ? qAlpha(icon.pixel(x, y)) : 0; };
    const QRect inside = area.intersected(icon.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int a = qAlpha(icon.pixel(x, y));
            bool nextToClear = false, nextToIcon = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int n = alphaAt(x + dx, y + dy);
                    if (qAbs(dx) <= 1 && qAbs(dy) <= 1 && n < kClear) nextToClear = true;
                    if (n >= kSolid) nextToIcon = true;
                }
            if (a >= kSolid && nextToClear) {
                edge += luminanceOf(icon.pixelColor(x, y));
                ++edges;
            } else if (a < kClear && nextToIcon && face.valid(x, y) && qAlpha(face.pixel(x, y)) == 255) {
                around += luminanceOf(face.pixelColor(x, y));
                ++arounds;
            }
        }
    if (edges == 0 || arounds == 0) return 21;  // nothing drawn, or on a clear ground: the window's ground decides
    const double a = edge / edges, b = around / arounds;
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor faceOf(const Asset& asset) {
    static const QStringList base = {"button", "tile", "hover", "label", "number", "arrow", "banner", "appicon"};
    static const QStringList pale = {"card", "picture", "panel", "bankpanel", "avatar", "blank", "signinbox", "split"};
    static const QStringList deepened = {"plate", "badge", "rosterbar"};
    const Family f = family(asset.colour.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('+'), 0, 0));
    if (takesAShade(asset.style)) return standingOut(f, asset.sitsOn, asset.text.isEmpty()).base;
    if (base.contains(asset.style)) return f.base;
    if (pale.contains(asset.style)) return f.pale;
    if (deepened.contains(asset.style)) return groundForWhiteWords(f.base);
    return {};
}

QList<QColor> groundColours(const Asset& ground) {
    const QString colour = ground.colour.section(QLatin1Char('@'), 0, 0);
    if (colour.contains(QLatin1Char('+'))) return {};
    const Family f = family(colour);
    if (ground.style == QLatin1String("background") || ground.style == QLatin1String("message") ||
        ground.style == QLatin1String("prompt")) {
        // The quilt: its ground and its squares (quilt() above).
        QImage square(1, 1, QImage::Format_ARGB32);
        square.fill(f.base);
        QPainter p(&square);
        quilt(p, QRectF(0, 0, 1, 1), f);
        p.end();
        return {f.base, square.pixelColor(0, 0)};
    }
    if (ground.style == QLatin1String("ground")) return {f.base};
    if (ground.style == QLatin1String("plate")) return {groundForWhiteWords(f.base)};
    return {};
}

}  // namespace assetgen
