#include "forms/Forms.h"
#include "forms/Toolkit.h"

#include <QApplication>
#include <QDateTime>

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

    forms::Registry& windows = forms::Registry::instance();
    windows.setOnLastWindowClosed([] { QCoreApplication::quit(); });
    if (windows.empty())
        return 0;
    const int code = app.exec();
    quillon::StopAllSound();
    windows.reset();
    return code;
}
