#pragma once
// The strip from the dock's left edge to the screen's right edge is the dock's own: it is told
// to the window manager as a panel tells it, and the windows shown are fitted left of it at
// once. Kept again as the dock's width or place changes; given back as the dock goes.
#include <QObject>

namespace forms {
class Form;
}

namespace quillon {

class DockStrip : public QObject {
public:
    explicit DockStrip(forms::Form& dock);
    ~DockStrip() override;

    // Stands the dock at the right edge and keeps the strip it covers.
    void keep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint rightEdgePlace() const;
    // Moved from outside, the dock goes back once the move is done.
    void returnToRightEdge();
    void announce();
    void fitOtherShownWindows();

    forms::Form& dock_;
    bool returning_ = false;
};

} // namespace quillon
