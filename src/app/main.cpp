#include "app/StartUp.h"
#include "forms/Registry.h"

#include <QApplication>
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
    quillon::PrepareToolkit();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    // A second start on the folder brings the running copy to the front and ends.
    if (!quillon::TakeTheProgramFolder())
        return showingMessage() ? untilMessageRead(app) : 0;
    forms::Registry& windows = forms::Registry::instance();
    if (!quillon::StartQuillon() || windows.empty())
        return showingMessage() ? untilMessageRead(app) : 1;
    quillon::WarmUpForTheDay();
    const int code = app.exec();
    quillon::EndQuillon();
    return code;
}
