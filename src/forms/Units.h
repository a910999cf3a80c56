#pragma once
// Twips, colours, fonts and mouse events in the terms the windows are designed in.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace forms {

// 1440 twips to the inch, 15 to a logical pixel; Qt scales logical pixels for the screen.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(int twips) { return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                                                        : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel); }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A window's twips to the pixels it is drawn in: TwipsToPixels times a factor, below 1 only for
// a window drawn smaller to fit a small screen.
class DrawScale {
public:
    DrawScale() = default;
    explicit DrawScale(double factor) : factor_(factor) {}
    double factor() const { return factor_; }
    bool isOne() const { return factor_ == 1.0; }
    bool operator==(const DrawScale&) const = default;

    int pixels(int twips) const;
    // Twips from the pixels of a mouse position, cut towards zero as whole twips.
    int twips(double pixels) const { return static_cast<int>(pixels * kTwipsPerPixel / factor_); }
    QSize size(QSize pixels) const;
    QFont font(const QFont& font) const;
    // A picture at the window's factor, scaled once and kept in the picture cache.
    QPixmap pixmap(const QPixmap& pixmap) const;

private:
    double factor_ = 1.0;
};

// A colour written as the designs write it: 0x00BBGGRR.
inline QColor BgrColor(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Sizes in logical pixels, so text fits the design at any DPI.
QFont DesignFont(const QString& family, double points, bool bold = false, bool italic = false);

enum MouseButton : int { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : int { NoShift = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

struct MouseEvent {
    int button = NoButton; // the button pressed or released; on a move, every button held
    int shift = NoShift;
    int x = 0; // twips from the control's (or window client area's) top-left corner
    int y = 0;
};

} // namespace forms
