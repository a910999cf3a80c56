#include "app/StartUp.h"

#include "app/DockBar.h"
#include "app/ToolConnections.h"
#include "common/FileWriter.h"
#include "common/Pictures.h"
#include "common/Workers.h"
#include "forms/Forms.h"
#include "forms/Toolkit.h"
#include "rosters/RosterFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace quillon {

namespace {

// How long after the start the dock has surely been drawn.
constexpr int kAfterTheDockShowsMs = 300;

// Memory costs far more the first time it is touched than when it is used again, and a
// window's first opening takes megabytes (a background picture alone up to 5 MiB). So the heap
// keeps what windows free for the next window, rather than handing it back to the system, and
// while the teacher looks at the dock the start touches what a first opening needs.
constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kReadyMemory = 8 * kMiB;

void keepFreedMemory()
{
    // Blocks up to this size come from the heap, which is reused, not from mappings of their
    // own, which are handed back when freed; and the heap keeps this much free.
    mallopt(M_MMAP_THRESHOLD, int(64 * kMiB));
    mallopt(M_TRIM_THRESHOLD, int(64 * kMiB));
}

void touchReadyMemory()
{
    auto* ready = static_cast<volatile char*>(std::malloc(kReadyMemory));
    if (!ready)
        return;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < kReadyMemory; at += page)
        ready[at] = 0;
    std::free(const_cast<char*>(ready));
}

void tidyInterruptedSaves(void (*step)())
{
    try {
        step();
    } catch (const Failure& failure) {
        ReportFailure(failure, QStringLiteral("finish the saves Quillon was making when it last stopped"),
                      QStringLiteral("Quillon started all the same and will try again at its next start."));
    }
}

} // namespace

void PrepareToolkit()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_NO_GLIB", "1");
}

bool StartQuillon()
{
    keepFreedMemory();
    if (!forms::InitialiseToolkit(ProgramFolder()))
        qWarning("quillon: the window pictures (design.rcc) are missing beside the program");
    SetSoundPlayer(MakeQtSoundPlayer());
    SeedRandom(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));

    ConnectTools();
    forms::Registry& windows = forms::Registry::instance();
    windows.setOnLastWindowClosed([] { QCoreApplication::quit(); });
    // Saves a kill interrupted are finished before any window reads a file; a save that cannot
    // be finished is reported and the dock still starts.
    tidyInterruptedSaves(FinishInterruptedSaves);
    // The dock is the first window and the only one made at start. When a step of its start-up
    // fails, the failure is reported and the dock is shown all the same, so Exit stays in reach.
    forms::Dispatch(forms::EventSource{nullptr, nullptr, "starting Quillon"}, [] { forms::the<DockBar>(); });
    DockBar* dock = forms::find<DockBar>();
    if (!dock)
        return false;
    dock->Show();
    return true;
}

namespace {

// The names the first window the teacher opens most likely shows, measured ahead; a roster
// that cannot be read is told when a window reads it, not now.
QStringList namesOfTheClassInUse()
{
    try {
        const rosters::Slots names = rosters::ReadRosterSlots(rosters::stem::Names, rosters::TheRosterInUse());
        return QStringList(names.begin(), names.end());
    } catch (const Failure&) {
        return {};
    }
}

} // namespace

void WarmUpForTheDay()
{
    // The temporaries a kill left are never read: they go once the dock is up, not before it.
    QTimer::singleShot(kAfterTheDockShowsMs, [] {
        tidyInterruptedSaves(RemoveLeftoverTemporaries);
        touchReadyMemory();
        StartWorkers();
        // The system's time zone is read the first time local time is asked for: the first
        // window showing the date or the time of day would wait for it.
        QDateTime::currentDateTime();
    });
    forms::WarmUpWhenIdle(namesOfTheClassInUse);
}

void EndQuillon()
{
    StopAllSound();
    SetSoundPlayer(nullptr);
    forms::Registry::instance().reset();
}

} // namespace quillon
