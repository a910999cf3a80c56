#pragma once
// Toolkit set-up shared by the program and its tests.
#include <QFont>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QRegion;

namespace forms {

// Maps the designs' fonts to the installed ones, sends failures to the teacher as messages and
// registers the design pictures of `programFolder` (design.rcc). False when they are missing.
bool InitialiseToolkit(const QString& programFolder);

// While the program waits for the teacher after start-up: loads the font database and the
// designs' font at the sizes captions take, which the first caption drawn or fitted in each
// would otherwise wait for, a size per turn of the event loop; then measures the texts `names`
// gives (asked for then: the class's names) at the sizes names are fitted in. Pictures are not
// decoded ahead: unpacking a window's pictures when it opens costs less than holding them all.
void WarmUpWhenIdle(const std::function<QStringList()>& names = {});
// The same, at once (measurements).
void WarmUpNow(const std::function<QStringList()>& names = {});

// A see-through picture of `size` (device-independent pixels, at `ratio` device pixels to one)
// holding what `draw` draws from its corner: a look drawn once and then copied.
QPixmap DrawnPicture(const QSize& size, qreal ratio, const std::function<void(QPainter&)>& draw);

// Draws the part of `pixmap`, its corner at `at`, that falls in `shown` and in `region` (what a
// paint event asks for). Where the region has more than one rectangle, a rectangle at a time,
// each clipped to itself: over a clip of many rectangles (a window with list boxes cut out of
// it) the toolkit copies a picture row by row on worker threads and waits for them, and copies
// it straight only within one rectangle.
void DrawPixmapWithin(QPainter& painter, QPoint at, const QPixmap& pixmap, const QRect& shown, const QRegion& region);
// Whether what is drawn on `painter` over `region` is better clipped to one rectangle at a time.
bool ClipsPieceByPiece(const QPainter& painter, const QRegion& region);

// A caption as a label or a text box draws it in its box: what a picture of it is kept by.
enum class CaptionLook { Label, TextBox };
struct DrawnCaption {
    QString text;
    QFont font;
    QRgb color = 0;
    int flags = 0;
    QSize box;
    qreal ratio = 1;
    bool enabled = true;
    CaptionLook look = CaptionLook::Label;
    bool operator==(const DrawnCaption&) const = default;
};

// Draws `caption` with its box's corner at `at`: copied from a picture of it when it was drawn
// before, else drawn by `draw` into the box it is given (on `painter` itself, whose font, pen
// and clip it may leave changed).
void DrawCaption(QPainter& painter, const QPoint& at, const DrawnCaption& caption,
                 const std::function<void(QPainter&, const QRect& box)>& draw);

} // namespace forms
