// The floor the program is measured against: a bare Qt window of a class's 31 names, opened by
// a click, built only on Qt Widgets.
//   bare_window             shows the window at start and waits (start-up and memory)
//   bare_window --start     shows the window at start and ends once it is painted
//   bare_window --probe [repeats]
//                           shows a small bar, clicks its button to open the window, and
//                           prints "first_ms=.. repeat_ms=.." as the program's probe does
#include "OpeningCosts.h"
#include "UntilPainted.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>


#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<QWidget> classWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Room 12"));
    window->setFixedSize(985, 641);
    for (int i = 0; i < 31; ++i) {
        auto* label = new QLabel(QStringLiteral("Student Number %1").arg(i + 1), window.get());
        label->setGeometry(8 + (i % 7) * 136, 96 + (i / 7) * 104, 128, 25);
    }
    return window;
}

// The click and the window's first paint (a function of its own, for instruction counts).
[[gnu::noinline]] void openAndPaint(QPushButton& button, std::unique_ptr<QWidget>& window)
{
    button.click();
    quillon::bench::UntilPainted(window.get());
}

long lastFaults = 0;      // the page faults of the last timed opening
double lastCpuMs = 0;    // and the processor time of the program's thread
double lastScreenMs = 0; // and its time until the display server had drawn it

double timedOpening(QPushButton& button)
{
    std::unique_ptr<QWidget> window;
    QObject::connect(&button, &QPushButton::clicked, &button, [&] {
        window = classWindow();
        window->show();
    });
    const long faultsBefore = quillon::bench::MinorFaults();
    const double cpuBefore = quillon::bench::ThreadCpuMs();
    QElapsedTimer clock;
    clock.start();
    openAndPaint(button, window);
    const double ms = clock.nsecsElapsed() / 1e6;
    lastCpuMs = quillon::bench::ThreadCpuMs() - cpuBefore;
    lastFaults = quillon::bench::MinorFaults() - faultsBefore;
    quillon::bench::UntilOnScreen();
    lastScreenMs = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(&button, &QPushButton::clicked, nullptr, nullptr);
    window.reset();
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "--probe") {
        std::unique_ptr<QWidget> window = classWindow();
        window->show();
        if (mode != "--start")
            return app.exec();
        quillon::bench::UntilPainted(window.get());
        std::_Exit(0);
    }
    const int repeats = argc > 2 ? std::max(0, std::atoi(argv[2])) : 5;
    QPushButton bar(QStringLiteral("Open"));
    bar.setFixedSize(120, 400);
    bar.show();
    quillon::bench::UntilPainted(&bar);
    const double first = timedOpening(bar);
    const long firstFaults = lastFaults;
    const double firstCpuMs = lastCpuMs;
    const double firstScreenMs = lastScreenMs;
    std::vector<double> again;
    for (int i = 0; i < repeats; ++i)
        again.push_back(timedOpening(bar));
    std::sort(again.begin(), again.end());
    std::printf("first_ms=%.2f repeat_ms=%.2f first_faults=%ld repeat_faults=%ld first_cpu_ms=%.2f first_screen_ms=%.2f\n", first,
                again.empty() ? 0.0 : again[again.size() / 2], firstFaults, lastFaults, firstCpuMs,
                firstScreenMs);
    return 0;
}
