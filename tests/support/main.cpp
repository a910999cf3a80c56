#include "app/StartUp.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Files the program hands to the desktop (a saved workbook) are taken here, so no test starts
// another program on a machine that has one.
class DesktopStandIn : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl&) {}
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quillon::PrepareToolkit(); // the event loop the program runs on
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    DesktopStandIn desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new quillon::test::ToolkitEnvironment);
    const int result = RUN_ALL_TESTS();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    return result;
}

#include "main.moc"
