#pragma once
// A mouse event reaches a window with two positions: on the screen, and in the window as it
// stood when the event was made. When the program was busy, the window may have moved or
// changed size since (the dock's layouts, a window fitted to the screen as it opens), and the
// old window position would give the press to whatever stands there now. So a window's mouse
// events are placed by their screen position against the window as it stands now, and a press
// that no longer falls on the window is dropped.
#include <QObject>

class QWindow;

namespace forms {

class MousePlacement : public QObject {
public:
    // Places the mouse events of `window` from now on (again for a window already watched).
    void watch(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms
