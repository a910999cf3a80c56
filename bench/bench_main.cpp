#include "app/StartUp.h"
#include "app/ToolConnections.h"
#include "common/Modules.h"
#include "forms/Screen.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    // Offscreen unless a display is asked for (QT_QPA_PLATFORM=xcb under xvfb-run).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quillon::PrepareToolkit();
    QApplication app(argc, argv);
    // The offscreen screen is 800 x 600, where the large windows are drawn smaller to fit; the
    // figures are for a common screen, on which every window is drawn as designed.
    forms::SetScreenSizeOverride(QSize(1366, 768));
    quillon::SetModuleFolder(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
    quillon::ConnectTools();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
