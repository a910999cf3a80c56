#pragma once
// Waits, as a teacher does, until a window just shown has been painted on the screen once.
// Shared by the program's measurements and the bare window's, so both stop the clock alike.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace quillon::bench {

inline void UntilPainted(QWidget* window)
{
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    window->installEventFilter(&watch);
    if (!window->isVisible()) {
        std::fprintf(stderr, "the window is not shown\n");
        std::abort();
    }
    QElapsedTimer waited;
    waited.start();
    QTimer wakeUp; // so a window never painted is noticed
    wakeUp.start(100);
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (waited.elapsed() > 20000) {
            std::fprintf(stderr, "the window was never painted\n");
            std::abort();
        }
    }
    window->removeEventFilter(&watch);
}

// Waits, from a first paint, until the display server has drawn it: a round trip on the
// toolkit's own connection, answered once the server has handled all it was sent before (the
// window's pixels with it), whichever processor it ran on meanwhile.
inline void UntilOnScreen()
{
    auto* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!display)
        return;
    xcb_connection_t* connection = display->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace quillon::bench
