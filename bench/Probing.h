#pragma once
// What the program's probe and the bare window's share, so both are clicked and timed alike:
// clickwatch clicks through the display server and watches the screen; the probe only says
// where, and runs as it always does meanwhile.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace quillon::bench {

// Waits until a window just shown has been painted once.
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

// Asks clickwatch for a click on `at` (pixels of `widget`, which is shown), as
// "click <X window> <x> <y>" in the widget's top-level window, and runs the event loop until
// standard input closes.
inline int AwaitClick(QWidget* widget, QPoint at)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    std::printf("click %llu %d %d\n", static_cast<unsigned long long>(window->winId()), inWindow.x(), inWindow.y());
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(0); // quit() would ask the windows, and the dock refuses
        }
    });
    return QCoreApplication::exec();
}

} // namespace quillon::bench
