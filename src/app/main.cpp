#include "app/DockBar.h"
#include "app/ToolConnections.h"
#include "common/FileWriter.h"
#include "forms/Forms.h"
#include "forms/Toolkit.h"

#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include <algorithm>

namespace {

bool showingMessage()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); });
}

// Without a dock the program cannot go on; it stays only until the message saying why is read.
int untilMessageRead(QApplication& app)
{
    app.setQuitOnLastWindowClosed(true);
    app.exec();
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The dock stays on top at the screen's edge, which needs X11 where a display exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    if (!forms::InitialiseToolkit(quillon::ProgramFolder()))
        qWarning("quillon: the window pictures (design.rcc) are missing beside the program");
    quillon::SetSoundPlayer(quillon::MakeQtSoundPlayer());
    quillon::SeedRandom(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));

    quillon::ConnectTools();
    forms::Registry& windows = forms::Registry::instance();
    windows.setOnLastWindowClosed([] { QCoreApplication::quit(); });
    // Saves a kill interrupted are finished, and their temporaries removed, before any window
    // reads a file; a save that cannot be finished is reported and the dock still starts.
    try {
        quillon::RecoverInterruptedSaves();
    } catch (const quillon::Failure& failure) {
        quillon::ReportFailure(failure, QStringLiteral("finish the saves Quillon was making when it last stopped"),
                               QStringLiteral("Quillon started all the same and will try again at its next start."));
    }
    // The dock is the first window and the only one made at start. When a step of its start-up
    // fails, the failure is reported and the dock is shown all the same, so Exit stays in reach.
    forms::Dispatch(forms::EventSource{nullptr, nullptr, "starting Quillon"}, [] { forms::the<quillon::DockBar>(); });
    if (quillon::DockBar* dock = forms::find<quillon::DockBar>())
        dock->Show();
    // The windows a teacher opens first each day, ready before they are asked for.
    forms::WarmUpWhenIdle({QStringLiteral("ChooseRosterQuick"), QStringLiteral("AttendanceV3"),
                           QStringLiteral("ChooseClassRoster"), QStringLiteral("EditRosterV3"),
                           QStringLiteral("ChooseRosterQuickBANK"), QStringLiteral("BankV3")});
    if (windows.empty())
        return showingMessage() ? untilMessageRead(app) : 1;
    const int code = app.exec();
    quillon::StopAllSound();
    windows.reset();
    return code;
}
