#include "app/StartUp.h"

#include "app/DockBar.h"
#include "app/ToolConnections.h"
#include "common/SaveBatch.h"
#include "forms/Forms.h"
#include "forms/Toolkit.h"

#include <QCoreApplication>
#include <QDateTime>

namespace quillon {

bool StartQuillon()
{
    if (!forms::InitialiseToolkit(ProgramFolder()))
        qWarning("quillon: the window pictures (design.rcc) are missing beside the program");
    SetSoundPlayer(MakeQtSoundPlayer());
    SeedRandom(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));

    ConnectTools();
    forms::Registry& windows = forms::Registry::instance();
    windows.setOnLastWindowClosed([] { QCoreApplication::quit(); });
    // The dock is the first window and the only one made at start. When a step of its start-up
    // fails, the failure is reported and the dock is shown all the same, so Exit stays in reach.
    // Saves a kill interrupted are finished before any window reads a file; one that cannot be
    // finished is reported and the dock still starts.
    const forms::EventSource starting{nullptr, nullptr, "starting Quillon"};
    forms::Dispatch(starting, [] { RecoverInterruptedSaves(); });
    forms::Dispatch(starting, [] { forms::the<DockBar>(); });
    DockBar* dock = forms::find<DockBar>();
    if (!dock)
        return false;
    dock->Show();
    return true;
}

void WarmUpForTheDay()
{
    // The windows a teacher opens first each day, ready before they are asked for, in the
    // order they are opened, as far as the warm-up's budget goes.
    forms::WarmUpWhenIdle({QStringLiteral("AttendanceV3"), QStringLiteral("BankV3"), QStringLiteral("TheCalendar"),
                           QStringLiteral("ChooseRosterQuick"), QStringLiteral("ChooseRosterQuickBANK"),
                           QStringLiteral("ChooseClassRoster"), QStringLiteral("EditRosterV3")});
}

void EndQuillon()
{
    StopAllSound();
    SetSoundPlayer(nullptr);
    forms::Registry::instance().reset();
}

} // namespace quillon
