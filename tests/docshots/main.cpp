// quillon_docshots FOLDER [LONG_NAMES_FOLDER]: writes the pictures of the windows that docs/
// shows into FOLDER, and, given a second folder, the tour of every window on the class with the
// longest names, on three screens, into it. Each picture is a shot of its own (--gtest_filter
// picks some); the windows run offscreen on the test fixtures' program folder, so no display is
// needed.
#include "docshots/Shots.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

bool MakeFolder(const char* given, void (*set)(const QString&))
{
    const QString folder = QDir(QString::fromLocal8Bit(given)).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", given);
        return false;
    }
    set(folder);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [LONG_NAMES_FOLDER] [--gtest_filter=SHOTS]\n"
                             "Writes the docs' pictures of the windows into FOLDER, and the tour on the\n"
                             "longest names into LONG_NAMES_FOLDER.\n", argv[0]);
        return 2;
    }
    if (!MakeFolder(argv[1], quillon::test::SetShotFolder) || (argc == 3 && !MakeFolder(argv[2], quillon::test::SetLongNamesFolder)))
        return 1;
    if (argc == 2) {
        // Without a folder for them, the tour on the longest names is not taken.
        std::string filter = GTEST_FLAG_GET(filter);
        filter += filter.find('-') == std::string::npos ? "-" : ":";
        GTEST_FLAG_SET(filter, filter + "Tour/LongNameShots.*");
    }
    testing::AddGlobalTestEnvironment(new quillon::test::ToolkitEnvironment);
    return RUN_ALL_TESTS();
}
