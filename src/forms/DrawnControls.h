#pragma once
// The drawn controls of one window or picture box: labels, images and picture boxes that hold
// only those. They have no widgets of their own: the widget of the nearest window or box that
// has one draws them over its background, in placing order (the later over the earlier;
// bringToFront puts one last), a drawn box with what it holds, and under its controls that have
// widgets of their own. A mouse event on that widget goes to the innermost drawn control under
// the pointer, and from a press to its release to the control pressed, as a widget's would.
#include <QPoint>
#include <QRegion>

#include <optional>
#include <vector>

class QEvent;
class QPainter;
class QWidget;

namespace forms {

class Control;

class DrawnControls {
public:
    DrawnControls() = default;
    DrawnControls(const DrawnControls&) = delete;
    DrawnControls& operator=(const DrawnControls&) = delete;
    // The controls still placed here are left without a box to be drawn on.
    ~DrawnControls();

    // Lowest first.
    const std::vector<Control*>& controls() const { return controls_; }
    void add(Control* control);
    void drop(Control* control);
    void raise(Control* control);

    // Draws the controls that are visible and reach into `region` of the widget, their corners
    // moved by `offset`; with `within`, no further than that rectangle.
    void paint(QPainter& painter, const QRegion& region, QPoint offset = {}, const QRect* within = nullptr) const;
    // What the visible controls that reach into `region` cover there in opaque pixels, whatever
    // lies beneath them.
    QRegion opaqueCover(const QRegion& region) const;
    // Gives a mouse event of `host`, the widget that draws these controls, to the drawn control
    // it belongs to; false for any other event, and for one that falls on none (the widget's
    // own control takes it). `ownPointer` is the widget's own mouse pointer, shown where no drawn
    // box under the pointer has one.
    bool mouse(QEvent* event, QWidget* host, std::optional<Qt::CursorShape> ownPointer = std::nullopt);

    // Whether the pointer is over `control`, or holds it pressed: a pointer it sets is shown at once.
    static bool underPointer(const Control* control);

private:
    // The innermost visible and enabled control at `at` (in this list's box), if any.
    Control* at(QPoint at) const;
    std::vector<Control*> controls_;
};

} // namespace forms
