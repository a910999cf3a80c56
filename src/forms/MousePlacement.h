#pragma once
// A mouse event made while the program was busy holds its place in the window as it stood then;
// the window may have moved or changed size since (the dock's layouts, a window fitted as it
// opens). So mouse events are placed by their screen position against the window as it stands
// now, and a press no longer on the window is dropped.
#include <QObject>

class QWindow;

namespace forms {

class MousePlacement : public QObject {
public:
    // Again for a window already watched.
    void watch(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms
