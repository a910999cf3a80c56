// One window's opening in a process of its own, under a display, as a teacher meets it: the
// program starts as it always does (its dock shown and painted, on the classroom of 31, and the
// start's idle work done a second later, as a teacher's first click comes), the windows the
// opening is clicked from are opened (untimed), and clickwatch is asked to click the opening's
// button and time it until the window is drawn on the screen.
//   quillon_open_probe <Opening>               asks clickwatch for the click ("click ..") and
//                                              runs until its standard input closes
//   quillon_open_probe <Opening> --idle SECONDS
//                                              the window opened and left alone, its first text
//                                              box given the focus: prints the CPU time used
//                                              ("idle_cpu_ms=..") and what was painted meanwhile
//   quillon_open_probe --passes N              every opening opened and closed, N passes: prints
//                                              memory (Rss, Pss in KiB) after each pass
//   quillon_open_probe --list                  the openings' names
#include "Classroom.h"
#include "Probing.h"
#include "app/DockBar.h"
#include "app/StartUp.h"
#include "common/Modules.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <utility>

namespace {

using namespace quillon;

// Opens the window as a click on its button does, and waits for its first paint.
forms::Form& openAndPaint(const bench::Opening& opening)
{
    bench::OpenThrough(opening);
    forms::Form* window = bench::ClickOpen(opening.button());
    if (!window) {
        std::fprintf(stderr, "%s showed no window\n", opening.name);
        std::exit(2);
    }
    bench::UntilPainted(window->widget());
    return *window;
}

int askForTheClick(const bench::Opening& opening)
{
    bench::OpenThrough(opening);
    forms::Control& button = opening.button();
    if (!button.showing()) {
        std::fprintf(stderr, "%s: its button is not shown\n", opening.name);
        return 2;
    }
    const int status = bench::AwaitClick(button.widget(), button.widget()->rect().center());
    EndQuillon();
    return status;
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

void focusFirstTextBox(forms::Form& window)
{
    window.widget()->activateWindow();
    for (forms::Control* control : window.controls()) {
        if (auto* box = dynamic_cast<forms::TextBox*>(control); box && box->showing()) {
            box->setFocus();
            return;
        }
    }
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int idleAfterOpening(const bench::Opening& opening, double seconds)
{
    focusFirstTextBox(openAndPaint(opening));
    // Settled: the start's warm-up done, pictures decoded, the first sounds started.
    runFor(5000);
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    const double before = cpuMs();
    runFor(int(seconds * 1000));
    const double used = cpuMs() - before;
    qApp->removeEventFilter(&counter);
    std::printf("idle_cpu_ms=%.1f over %.0f s\n", used, seconds);
    for (const auto& [widget, count] : counter.byWidget)
        std::printf("  %5d paints %10lld pixels  %s\n", count.paints, static_cast<long long>(count.pixels), qPrintable(widget));
    std::fflush(stdout);
    EndQuillon();
    return 0;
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
        for (const bench::Opening& opening : bench::Openings()) {
            openAndPaint(opening);
            bench::CloseAllButDock();
            QCoreApplication::processEvents();
        }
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
    const bool passes = argc > 2 && QByteArray(argv[1]) == "--passes";
    const bench::Opening* opening = argc > 1 ? bench::FindOpening(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!opening && !passes) {
        std::fprintf(stderr, "usage: quillon_open_probe <opening> [--idle seconds] | --passes N | --list\n");
        return 2;
    }
    const bool idle = argc > 3 && QByteArray(argv[2]) == "--idle";

    SetModuleFolder(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
    bench::Classroom classroom(false);
    if (!StartQuillon())
        return 1;
    bench::UntilPainted(forms::the<DockBar>().widget());
    WarmUpForTheDay();
    // A second, or as long as QUILLON_PROBE_SETTLE_MS says (under a profiler the start's idle
    // work takes many times longer).
    runFor(qEnvironmentVariableIsSet("QUILLON_PROBE_SETTLE_MS") ? qEnvironmentVariableIntValue("QUILLON_PROBE_SETTLE_MS") : 1000);
    if (passes)
        return passesOverEveryWindow(std::atoi(argv[2]));
    if (idle)
        return idleAfterOpening(*opening, std::atof(argv[3]));
    return askForTheClick(*opening);
}
