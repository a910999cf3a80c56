/*
 * Runs the tests without a display; the platform is chosen first because QApplication reads it
 * when constructed.
 */
#include "app/StartUp.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quillon::PrepareToolkit(); // the event loop the program runs on
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the environment.
    testing::AddGlobalTestEnvironment(new quillon::test::ToolkitEnvironment);
    return RUN_ALL_TESTS();
}
