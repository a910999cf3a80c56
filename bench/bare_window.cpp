// The floor the program is measured against: a bare Qt window of a class's 31 names, opened by
// a click, built only on Qt Widgets.
//   bare_window           shows the window at start and waits (start-up and memory)
//   bare_window --probe   shows a small bar whose button opens the window, and asks clickwatch
//                         for a click on the button, as the program's probe does
#include "Probing.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<QWidget> classWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Room 12"));
    window->setFixedSize(985, 641);
    for (int i = 0; i < 31; ++i) {
        auto* label = new QLabel(QStringLiteral("Student Number %1").arg(i + 1), window.get());
        label->setGeometry(8 + (i % 7) * 136, 96 + (i / 7) * 104, 128, 25);
    }
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (argc < 2 || QByteArray(argv[1]) != "--probe") {
        std::unique_ptr<QWidget> window = classWindow();
        window->show();
        return app.exec();
    }
    QPushButton bar(QStringLiteral("Open"));
    bar.setFixedSize(120, 400);
    bar.show();
    quillon::bench::UntilPainted(&bar);
    std::unique_ptr<QWidget> window;
    QObject::connect(&bar, &QPushButton::clicked, &bar, [&] {
        window = classWindow();
        window->show();
    });
    return quillon::bench::AwaitClick(&bar, bar.rect().center());
}
