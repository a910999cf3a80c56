// quillon_docshots FOLDER: writes the pictures of the windows that docs/ shows into FOLDER.
// Each picture is a shot of its own (--gtest_filter picks some); the windows run offscreen on
// the test fixtures' program folder, so no display is needed.
#include "docshots/Shots.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER [--gtest_filter=SHOTS]\n"
                             "Writes the docs' pictures of the windows into FOLDER.\n", argv[0]);
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    quillon::test::SetShotFolder(folder);
    testing::AddGlobalTestEnvironment(new quillon::test::ToolkitEnvironment);
    return RUN_ALL_TESTS();
}
