#pragma once
// The labels and images of one window or picture box. They have no widgets of their own: the
// box's or window's widget draws them over its background, in placing order (the later over
// the earlier; bringToFront puts one last), and under its controls that have widgets of their
// own. A mouse event on that widget goes to the drawn control under the pointer, and from a
// press to its release to the control pressed, as a widget's would.
#include <QRegion>

#include <vector>

class QEvent;
class QPainter;
class QPoint;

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

    // Draws the controls that are visible and reach into `region` of the widget.
    void paint(QPainter& painter, const QRegion& region) const;
    // Gives a mouse event of the widget to the drawn control it belongs to; false for any
    // other event, and for one that falls on none (the widget's own control takes it).
    bool mouse(QEvent* event);

private:
    // The topmost visible and enabled control at `at`, if any.
    Control* at(QPoint at) const;
    std::vector<Control*> controls_;
    Control* pressed_ = nullptr; // holds the mouse from a press to its release
};

} // namespace forms
