// One window's opening in a process of its own, under a display, as a teacher meets it: the
// program starts as it always does (its dock shown and painted, on the classroom of 31, and
// the start's idle work done a second later, as a teacher's first click comes), then one click
// opens the window, and the time to its first paint is the first opening (a window reached
// through another has that one opened and on the screen first). The
// window is then closed and opened again; the median of those is the repeated opening.
//   quillon_open_probe <Opening> [repeats]     prints "first_ms=.. repeat_ms=..", the page faults
//                                              of both and the first's processor time
//   quillon_open_probe <Opening> --idle SECONDS
//                                              the window opened and left alone, its first text
//                                              box given the focus: prints the CPU time used
//                                              ("idle_cpu_ms=..") and what was painted meanwhile
//   quillon_open_probe --start                 the start alone, to the dock's first paint
//                                              ("start_ms=..", from the process's start)
//   quillon_open_probe --passes N              every opening opened and closed, N passes: prints
//                                              memory (Rss, Pss in KiB) and the bytes of pictures
//                                              only the cache holds, after each pass
//   quillon_open_probe --list                  the openings' names
#include "Classroom.h"
#include "OpeningCosts.h"
#include "UntilPainted.h"
#include "app/DockBar.h"
#include "app/StartUp.h"
#include "common/Modules.h"
#include "common/Pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSet>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace quillon;

// The click and the window's first paint (a function of its own, for instruction counts).
[[gnu::noinline]] void openAndPaint(const bench::Opening& opening)
{
    forms::Form* window = bench::ClickOpen(opening);
    if (!window) {
        std::fprintf(stderr, "%s showed no window\n", opening.name);
        std::exit(2);
    }
    bench::UntilPainted(window->widget());
}

// Opens the windows the opening is clicked from, and waits as a teacher does until they are on
// the screen: painted, and drawn by the display server, so their drawing is not charged to the
// opening.
void prepare(const bench::Opening& opening)
{
    if (opening.prepare) {
        struct Painted : QObject {
            QSet<QObject*> windows;
            bool eventFilter(QObject* object, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
                    windows.insert(object);
                return false;
            }
        } painted;
        qApp->installEventFilter(&painted);
        // A window closed before leaves its toolkit window, hidden, for the next one opened.
        QWidgetList before;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                before << window;
        forms::Dispatch(forms::EventSource{nullptr, nullptr, "click"}, opening.prepare);
        QTimer wakeUp;
        wakeUp.start(100);
        const auto unpainted = [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && !before.contains(window) && !painted.windows.contains(window))
                    return true;
            return false;
        };
        while (unpainted())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        qApp->removeEventFilter(&painted);
        QGuiApplication::sync();
    }
    QCoreApplication::processEvents();
}

long lastFaults = 0;      // the page faults of the last timed opening
double lastCpuMs = 0;    // and the processor time of the program's thread
double lastScreenMs = 0; // and its time until the display server had drawn it

double timedOpening(const bench::Opening& opening)
{
    prepare(opening);
    const long faultsBefore = bench::MinorFaults();
    const double cpuBefore = bench::ThreadCpuMs();
    QElapsedTimer clock;
    clock.start();
    openAndPaint(opening);
    const double ms = clock.nsecsElapsed() / 1e6;
    lastCpuMs = bench::ThreadCpuMs() - cpuBefore;
    lastFaults = bench::MinorFaults() - faultsBefore;
    bench::UntilOnScreen();
    lastScreenMs = clock.nsecsElapsed() / 1e6;
    bench::CloseAllButDock();
    QCoreApplication::processEvents();
    return ms;
}

struct PaintCount {
    int paints = 0;
    qint64 pixels = 0;
};

// Counts the paint events of every widget and the area they cover.
class PaintCounter : public QObject {
public:
    std::map<QString, PaintCount> byWidget;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            PaintCount& count = byWidget[QStringLiteral("%1 %2").arg(QLatin1String(object->metaObject()->className()), object->objectName())];
            ++count.paints;
            count.pixels += qint64(area.width()) * area.height();
        }
        return false;
    }
};

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

int idleAfterOpening(const bench::Opening& opening, double seconds)
{
    prepare(opening);
    forms::Form* window = bench::ClickOpen(opening);
    if (!window)
        return 2;
    bench::UntilPainted(window->widget());
    window->widget()->activateWindow();
    for (QWidget* child : window->widget()->findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<QLineEdit*>(child)) {
            box->setFocus();
            break;
        }
    }
    // Settled: the start's warm-up done, pictures decoded, the first sounds started.
    QEventLoop settle;
    QTimer::singleShot(5000, &settle, &QEventLoop::quit);
    settle.exec();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    const double before = cpuMs();
    QEventLoop idle;
    QTimer::singleShot(int(seconds * 1000), &idle, &QEventLoop::quit);
    idle.exec();
    const double used = cpuMs() - before;
    qApp->removeEventFilter(&counter);
    std::printf("idle_cpu_ms=%.1f over %.0f s\n", used, seconds);
    for (const auto& [widget, count] : counter.byWidget)
        std::printf("  %5d paints %10lld pixels  %s\n", count.paints, static_cast<long long>(count.pixels), qPrintable(widget));
    std::fflush(stdout);
    EndQuillon();
    return 0;
}

// Milliseconds since the process started, by the kernel's record of its start.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const double startTicks = fields.value(19).toDouble(); // the 22nd field, counted after the name
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return (boot.tv_sec + boot.tv_nsec / 1e9 - startTicks / sysconf(_SC_CLK_TCK)) * 1e3;
}

// Rss and Pss of this process, KiB.
std::pair<long, long> memoryKib()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    long rss = -1, pss = -1;
    if (!rollup.open(QIODevice::ReadOnly))
        return {rss, pss};
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "Rss:")
            rss = words[1].toLong();
        if (words.size() >= 2 && words[0] == "Pss:")
            pss = words[1].toLong();
    }
    return {rss, pss};
}

int passesOverEveryWindow(int passes)
{
    for (int pass = 1; pass <= passes; ++pass) {
        for (const bench::Opening& opening : bench::Openings())
            timedOpening(opening);
        const auto [rss, pss] = memoryKib();
        std::printf("pass=%d rss_kib=%ld pss_kib=%ld\n", pass, rss, pss);
        std::fflush(stdout);
    }
    EndQuillon();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--list") {
        for (const bench::Opening& opening : bench::Openings())
            std::printf("%s\n", opening.name);
        return 0;
    }
    PrepareToolkit();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const bool startOnly = argc > 1 && QByteArray(argv[1]) == "--start";
    const bool passes = argc > 2 && QByteArray(argv[1]) == "--passes";
    const bench::Opening* opening = argc > 1 ? bench::FindOpening(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!opening && !startOnly && !passes) {
        std::fprintf(stderr, "usage: quillon_open_probe <opening> [repeats | --idle seconds] | --start | --passes N | --list\n");
        return 2;
    }
    const bool idle = argc > 3 && QByteArray(argv[2]) == "--idle";
    const int repeats = argc > 2 && !idle ? std::max(0, std::atoi(argv[2])) : 5;

    SetModuleFolder(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
    bench::Classroom classroom(false);
    if (!StartQuillon())
        return 1;
    bench::UntilPainted(forms::the<DockBar>().widget());
    if (startOnly) {
        std::printf("start_ms=%.2f\n", sinceProcessStart());
        std::fflush(stdout);
        std::_Exit(0);
    }
    WarmUpForTheDay();
    QEventLoop afterStart;
    // A second, or as long as QUILLON_PROBE_SETTLE_MS says (under a profiler the start's idle
    // work takes many times longer).
    const int settleMs = qEnvironmentVariableIsSet("QUILLON_PROBE_SETTLE_MS") ? qEnvironmentVariableIntValue("QUILLON_PROBE_SETTLE_MS") : 1000;
    QTimer::singleShot(settleMs, &afterStart, &QEventLoop::quit);
    afterStart.exec();
    if (passes)
        return passesOverEveryWindow(std::atoi(argv[2]));
    if (idle)
        return idleAfterOpening(*opening, std::atof(argv[3]));

    const double first = timedOpening(*opening);
    const long firstFaults = lastFaults;
    const double firstCpuMs = lastCpuMs;
    const double firstScreenMs = lastScreenMs;
    std::vector<double> again;
    for (int i = 0; i < repeats; ++i)
        again.push_back(timedOpening(*opening));
    std::sort(again.begin(), again.end());
    std::printf("first_ms=%.2f repeat_ms=%.2f first_faults=%ld repeat_faults=%ld first_cpu_ms=%.2f first_screen_ms=%.2f\n", first,
                again.empty() ? 0.0 : again[again.size() / 2], firstFaults, lastFaults, firstCpuMs,
                firstScreenMs);
    EndQuillon();
    return 0;
}
