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

struct Canvas {
    QPainter& p;
    const Asset& a;
    Family f;
    QRectF r;  // the whole picture
    QString text;
};

QFont textFont(qreal px, bool bold = true) {
    QFont font(kTextFont);
    font.setPixelSize(qMax(1, qRound(px)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The largest font size, at most maxPx, at which the text fits the box (wrapping at words).
qreal fittedSize(const QString& text, const QRectF& box, qreal maxPx, bool wrap = true) {
    for (qreal px = maxPx; px > 5; px -= qMax<qreal>(0.5, px * 0.05)) {
        const QFontMetricsF fm(textFont(px));
        const int flags = Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0);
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
              int align = Qt::AlignCenter, const QColor& outline = QColor()) {
    if (text.isEmpty() || box.width() < 2 || box.height() < 2) return;
    const qreal px = fittedSize(text, box, maxPx);
    const QFont font = textFont(px);
    const int flags = align | Qt::TextWordWrap;
    if (outline.isValid()) {
        // A soft outline keeps light letters readable on any ground.
        p.setFont(font);
        p.setPen(outline);
        const qreal d = qBound<qreal>(1.0, px / 24, 2.5);
        for (const QPointF off : {QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d)})
            p.drawText(box.translated(off), flags, text);
    }
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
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

void drawIcon(QPainter& p, const QRectF& box, const QString& icon, const QColor& shapeColour) {
    if (isShape(icon))
        drawShape(p, box, icon, shapeColour);
    else
        drawEmoji(p, box, icon);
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

void quilt(QPainter& p, const QRectF& r, const QColor& base, const QColor& light) {
    p.fillRect(r, base);
    QColor pattern = light;
    pattern.setAlphaF(0.2);
    const qreal cell = qBound<qreal>(16, qMin(r.width(), r.height()) / 10, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(pattern);
    for (qreal y = 0; y < r.height() + cell; y += cell)
        for (qreal x = (int(y / cell) % 2) * cell; x < r.width() + cell; x += 2 * cell)
            p.drawRect(QRectF(x, y, cell, cell));
}

// --- styles ---------------------------------------------------------------------------------

void button(Canvas& c, bool hover) {
    const QRectF r = c.r.adjusted(1, 1, -1, -1);
    const qreal radius = radiusFor(r);
    const qreal depth = qMax<qreal>(2, r.height() * 0.07);
    QColor base = hover ? c.f.base.lighter(115) : c.f.base;
    roundedBox(c.p, r, c.f.dark, radius);
    roundedBox(c.p, r.adjusted(0, 0, 0, -depth), base, radius);
    if (hover) roundedBox(c.p, r.adjusted(1, 1, -1, -1), Qt::transparent, radius, QColor("#ffd600"), qMax<qreal>(3, r.height() * 0.06));
    const qreal pad = qMax<qreal>(3, qMin(r.width(), r.height()) * 0.1);
    iconAndText(c.p, r.adjusted(pad, pad * 0.8, -pad, -pad - depth), c.a.icon, c.text, c.f.ink);
}

void label(Canvas& c) {
    roundedBox(c.p, c.r, c.f.base, radiusFor(c.r) * 0.6);
    const qreal pad = qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.08);
    iconAndText(c.p, c.r.adjusted(pad * 1.5, pad, -pad * 1.5, -pad), c.a.icon, c.text, c.f.ink);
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

void number(Canvas& c) {
    roundedBox(c.p, c.r, c.f.base, radiusFor(c.r), c.f.dark, qMax<qreal>(1.5, c.r.height() * 0.04));
    const qreal pad = qMax<qreal>(2, c.r.height() * 0.07);
    drawText(c.p, c.r.adjusted(pad, pad, -pad, -pad), c.text, c.f.ink, c.r.height() * 0.82, Qt::AlignCenter,
             c.f.dark);
}

void ribbon(Canvas& c) {
    const QRectF r = c.r;
    const QStringList colours = c.a.colour.section(QLatin1Char('@'), 0, 0).split(QLatin1Char('+'));
    c.p.fillRect(r, c.f.base);
    if (colours.size() > 1) {  // diagonal stripes of two colours
        const Family second = family(colours[1]);
        c.p.save();
        c.p.setClipRect(r);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(second.base);
        const qreal w = r.height() * 0.7;
        for (qreal x = -r.height(); x < r.width() + r.height(); x += 2 * w)
            c.p.drawPolygon(QPolygonF({QPointF(x, r.bottom()), QPointF(x + w, r.bottom()),
                                       QPointF(x + w + r.height(), r.top()), QPointF(x + r.height(), r.top())}));
        c.p.restore();
    }
    if (!c.a.icon.isEmpty()) {  // a sprinkle of small pictures (stars, confetti, candy)
        const qreal s = r.height() * 0.42;
        int i = 0;
        for (qreal x = s * 0.3; x < r.width() - s * 0.3; x += s * 1.6, ++i)
            drawEmoji(c.p, QRectF(x, (i % 2) ? r.bottom() - s * 1.05 : r.top() + s * 0.05, s, s), c.a.icon);
    }
    // A ribbon: a lighter fold along the top, darker ends folded under.
    QColor shine = Qt::white;
    shine.setAlphaF(0.25);
    c.p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3), shine);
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
    if (!c.text.isEmpty())
        drawText(c.p, r.adjusted(end, 1, -end, -1), c.text, c.f.ink, r.height() * 0.7, Qt::AlignCenter, c.f.dark);
}

void avatar(Canvas& c) {
    const QRectF r = c.r;
    roundedBox(c.p, r, c.f.pale, radiusFor(r) * 0.6, c.f.base, qMax<qreal>(1.5, r.height() * 0.03));
    const qreal nameH = c.text.isEmpty() ? 0 : r.height() * 0.24;
    const QRectF art = r.adjusted(r.width() * 0.06, r.height() * 0.05, -r.width() * 0.06, -nameH - r.height() * 0.02);
    const qreal d = qMin(art.width(), art.height());
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(c.f.light);
    c.p.drawEllipse(QRectF(art.center().x() - d / 2, art.center().y() - d / 2, d, d));
    drawEmoji(c.p, art.adjusted(d * 0.08, d * 0.08, -d * 0.08, -d * 0.08), c.a.icon);
    if (nameH > 0)
        drawText(c.p, QRectF(r.left() + 2, r.bottom() - nameH - 1, r.width() - 4, nameH), c.text, c.f.dark, nameH * 0.9);
}

void tile(Canvas& c) {
    roundedBox(c.p, c.r, c.f.dark, radiusFor(c.r));
    roundedBox(c.p, c.r.adjusted(0, 0, 0, -qMax<qreal>(2, c.r.height() * 0.05)), c.f.base, radiusFor(c.r));
    const qreal pad = qMax<qreal>(3, qMin(c.r.width(), c.r.height()) * 0.07);
    iconAndText(c.p, c.r.adjusted(pad, pad, -pad, -pad * 1.4), c.a.icon, c.text, c.f.ink, c.f.dark);
}

// The desktop launcher's icon: a tool tile on a clear ground, so a menu shows round its corners.
void appIcon(Canvas& c) {
    c.p.setCompositionMode(QPainter::CompositionMode_Source);
    c.p.fillRect(c.r, Qt::transparent);
    c.p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    tile(c);
}

void picture(Canvas& c) {
    roundedBox(c.p, c.r, c.f.pale, radiusFor(c.r) * 0.5, c.f.base, qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.04));
    const qreal pad = qMin(c.r.width(), c.r.height()) * 0.08;
    iconAndText(c.p, c.r.adjusted(pad, pad, -pad, -pad), c.a.icon, c.text, c.f.dark);
}

void background(Canvas& c) {
    quilt(c.p, c.r, c.f.base, c.f.light);
    // "base+grey:107": a strip of the second colour down the right side, 107 pixels wide.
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
    const QRectF band(room * 0.1, h * 0.3, room * 0.8, h);
    roundedBox(c.p, band.translated(0, 3), c.f.dark, h * 0.3);
    roundedBox(c.p, band, c.f.pale, h * 0.3);
    // The first line is the title; a second line stands under the ribbon in white.
    const QString title = c.text.section(QLatin1Char('\n'), 0, 0);
    const QString below = c.text.section(QLatin1Char('\n'), 1);
    iconAndText(c.p, band.adjusted(h * 0.3, h * 0.12, -h * 0.3, -h * 0.12), c.a.icon, title, c.f.dark);
    if (!below.isEmpty())
        drawText(c.p, QRectF(band.left(), band.bottom() + h * 0.3, band.width(), h * 0.8), below, Qt::white, h * 0.6,
                 Qt::AlignCenter, c.f.dark);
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
    drawText(c.p, words, c.text, Qt::white, qMin(words.height() * 0.3, 56.0), Qt::AlignCenter, c.f.dark);
}

void message(Canvas& c) {
    // A dialog's ground: the tool's quilt, a big picture at the left, the words large in white.
    quilt(c.p, c.r, c.f.base, c.f.light);
    messageIn(c, c.r.adjusted(c.r.width() * 0.05, c.r.height() * 0.08, -c.r.width() * 0.05, -c.r.height() * 0.08));
}

void prompt(Canvas& c) {
    // A Yes/No question's ground: as a message, with every word above the middle, since the
    // windows place their Yes and No buttons in the lower half.
    quilt(c.p, c.r, c.f.base, c.f.light);
    messageIn(c, QRectF(c.r.width() * 0.04, c.r.height() * 0.05, c.r.width() * 0.92, c.r.height() * 0.43));
}

void panel(Canvas& c) {
    roundedBox(c.p, c.r, c.f.pale, radiusFor(c.r) * 0.4, c.f.base, qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.02));
    if (c.text.isEmpty() && c.a.icon.isEmpty()) return;
    const qreal h = qBound<qreal>(14, c.r.height() * 0.14, 44);
    iconAndText(c.p, QRectF(c.r.left() + h * 0.4, c.r.top() + h * 0.3, c.r.width() - h * 0.8, h), c.a.icon, c.text,
                c.f.dark);
}

void plate(Canvas& c) {
    // A panel in the full colour, for white words laid over it; an optional heading at the top.
    roundedBox(c.p, c.r, c.f.base, radiusFor(c.r) * 0.4, c.f.dark, qMax<qreal>(2, qMin(c.r.width(), c.r.height()) * 0.02));
    if (c.text.isEmpty() && c.a.icon.isEmpty()) return;
    const qreal h = qBound<qreal>(14, c.r.height() * 0.14, 44);
    iconAndText(c.p, QRectF(c.r.left() + h * 0.4, c.r.top() + h * 0.3, c.r.width() - h * 0.8, h), c.a.icon, c.text,
                c.f.ink);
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
    if (!c.text.isEmpty()) drawText(c.p, c.r.adjusted(3, 3, -3, -3), c.text, c.f.base, c.r.height() * 0.6);
}

void badge(Canvas& c) {
    const qreal radius = c.r.height() / 2;
    roundedBox(c.p, c.r, c.f.dark, radius);
    roundedBox(c.p, c.r.adjusted(0, 0, 0, -1.5), c.f.base, radius);
    QColor shine = Qt::white;
    shine.setAlphaF(0.22);
    roundedBox(c.p, QRectF(c.r.left() + radius * 0.5, c.r.top() + 1.5, c.r.width() - radius, c.r.height() * 0.35),
               shine, c.r.height() * 0.17);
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
    const qreal roadTop = r.height() * 0.68;
    c.p.fillRect(QRectF(0, roadTop, r.width(), r.height() - roadTop), QColor("#607d8b"));
    c.p.fillRect(QRectF(0, roadTop - r.height() * 0.04, r.width(), r.height() * 0.04), QColor("#7cb342"));
    c.p.setPen(QPen(QColor("#fdd835"), qMax<qreal>(2, r.height() * 0.02), Qt::DashLine));
    c.p.drawLine(QPointF(0, (roadTop + r.height()) / 2), QPointF(r.width(), (roadTop + r.height()) / 2));
    drawText(c.p, QRectF(r.width() * 0.04, r.height() * 0.04, r.width() * 0.92, roadTop * 0.52), words, c.f.dark,
             roadTop * 0.3);
    if (i >= n) return;
    const qreal busH = r.height() * 0.6;
    const qreal busW = busH * 1.2;
    const qreal t = qreal(i) / n;
    const qreal x = r.width() - t * (r.width() + busW);
    drawEmoji(c.p, QRectF(x, roadTop + r.height() * 0.2 - busH, busW, busH), QStringLiteral("\U0001F68C"));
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
    const QColor colours[] = {QColor("#43a047"), QColor("#fdd835"), QColor("#e53935")};
    for (int k = 0; k < 3; ++k) {
        const QRectF col(k * boardW / 3 + 6, 6, boardW / 3 - 12, trayTop - 12);
        roundedBox(c.p, col, colours[k], 18, colours[k].darker(140), 4);
        drawText(c.p, QRectF(col.left(), col.top() + 8, col.width(), col.height() * 0.22), QString::number(k + 1),
                 QColor(255, 255, 255, 210), col.height() * 0.2, Qt::AlignCenter, colours[k].darker(150));
    }
    c.p.fillRect(QRectF(0, trayTop, c.r.width(), c.r.height() - trayTop), QColor("#b0bec5"));
}

void cake(Canvas& c) {
    // The birthday greeting's ground: a heading, a cake whose five candles stand under the flame places.
    c.p.fillRect(c.r, c.f.base);
    quilt(c.p, QRectF(0, 0, c.r.width(), c.r.height() * 0.84), c.f.base, c.f.light);
    drawText(c.p, QRectF(c.r.width() * 0.05, 4, c.r.width() * 0.9, c.r.height() * 0.14), c.text, Qt::white,
             c.r.height() * 0.12, Qt::AlignCenter, c.f.dark);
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
    roundedBox(c.p, QRectF(c.r.width() * 0.2, c.r.height() * 0.86, c.r.width() * 0.6, c.r.height() * 0.12), c.f.base, 8);
}

void rosterBar(Canvas& c) {
    // A row of a roster list: the class name is drawn over the middle; the roster's number sits at the right.
    roundedBox(c.p, c.r, c.f.dark, radiusFor(c.r) * 0.5);
    roundedBox(c.p, c.r.adjusted(0, 0, 0, -3), c.f.base, radiusFor(c.r) * 0.5);
    const qreal d = c.r.height() * 0.72;
    const QRectF circle(c.r.right() - d - c.r.height() * 0.2, c.r.center().y() - d / 2 - 1, d, d);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(255, 255, 255, 230));
    c.p.drawEllipse(circle);
    drawText(c.p, circle.adjusted(d * 0.15, d * 0.15, -d * 0.15, -d * 0.15), c.text, c.f.dark, d * 0.6);
    drawText(c.p, QRectF(circle.left() - d * 1.9, c.r.top() + 4, d * 1.8, c.r.height() - 8), QStringLiteral("Class\nRoster"),
             c.f.ink, c.r.height() * 0.26, Qt::AlignRight | Qt::AlignVCenter);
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

const QHash<QString, StyleFn>& styleTable() {
    static const QHash<QString, StyleFn> table = {
        {"button", [](Canvas& c) { button(c, false); }},
        {"hover", [](Canvas& c) { button(c, true); }},
        {"label", label},
        {"card", card},
        {"text", plainText},
        {"number", number},
        {"ribbon", ribbon},
        {"avatar", avatar},
        {"tile", tile},
        {"appicon", appIcon},
        {"picture", picture},
        {"background", background},
        {"message", message},
        {"prompt", prompt},
        {"panel", panel},
        {"plate", plate},
        {"split", split},
        {"blank", blank},
        {"badge", badge},
        {"arrow", arrow},
        {"bus", bus},
        {"flame", flame},
        {"ball", ball},
        {"cubes", cubes},
        {"calendargrid", calendarGrid},
        {"signinbox", signInBox},
        {"nametile", nameTile},
        {"trafficlight", trafficLight},
        {"cake", cake},
        {"rosterbar", rosterBar},
        {"banner", banner},
        {"ground", ground},
    };
    return table;
}

}  // namespace

const QStringList& pictureStyles() {
    static const QStringList names = styleTable().keys();
    return names;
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

QImage paint(const Asset& asset) {
    // "colour@ground": the ground that shows round a shape's corners, as the picture will sit on it.
    const QString ground = asset.colour.section(QLatin1Char('@'), 1, 1);
    const QString colour = asset.colour.section(QLatin1Char('@'), 0, 0);
    QImage image(asset.pixels, QImage::Format_ARGB32_Premultiplied);
    if (!ground.isEmpty())
        image.fill(family(ground).base);
    else
        image.fill(asset.inDesignResource() ? Qt::transparent : Qt::white);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        Canvas c{p, asset, family(colour.section(QLatin1Char('+'), 0, 0)), QRectF(QPointF(0, 0), QSizeF(asset.pixels)),
                 QString(asset.text).replace(QLatin1String("\\n"), QLatin1String("\n"))};
        if (const auto it = styleTable().find(asset.style); it != styleTable().end()) (*it)(c);
    }
    return image;
}

}  // namespace assetgen
