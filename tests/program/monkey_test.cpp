// A careless user at the keyboard and mouse: thousands of seeded random clicks, drags, key
// strokes, typed text and pastes on whatever windows are showing, from the dock onward, on a
// fresh program folder with two classes. It passes when the program is still running and every
// data file it wrote is whole. The seed is printed; QUILLON_MONKEY_SEED replays a run and
// QUILLON_MONKEY_EVENTS lengthens it.
#include "app/DockBar.h"
#include "rosters/RosterFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <iostream>
#include <map>
#include <random>
#include <set>

namespace quillon::test {
namespace {

// Enough to reach every window a few times in CI, well under a minute on the sanitizer build.
constexpr int kDefaultEvents = 1000;

std::uint32_t monkeySeed()
{
    bool ok = false;
    const auto seed = qEnvironmentVariable("QUILLON_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

int monkeyEvents()
{
    bool ok = false;
    const int events = qEnvironmentVariable("QUILLON_MONKEY_EVENTS").toInt(&ok);
    return ok && events > 0 ? events : kDefaultEvents;
}

// What a teacher types: names with commas, quotes and accents, numbers, and odd characters.
const QStringList kTyped = {
    QStringLiteral("Smith, John"), QStringLiteral("\"Jo\""),       QStringLiteral("O'Brien"),  QStringLiteral("Chloé"),
    QStringLiteral("Zoë Lefèvre"), QStringLiteral("Ñuñez"),        QStringLiteral("Grade 2/3"), QStringLiteral("31"),
    QStringLiteral("0"),           QStringLiteral("-1"),           QStringLiteral("3.5"),      QStringLiteral("12"),
    QStringLiteral("Œuvre €5"),    QStringLiteral(",,,"),          QStringLiteral("\"a, b\""), QStringLiteral("  "),
    QStringLiteral("students"),    QStringLiteral("NEW - Click To Add Students"), QStringLiteral("x"),
};

// What the clipboard may hold: more lines, characters outside the files' code page, and blanks.
const QStringList kClipboard = {
    QStringLiteral("Ava\nBen\r\nCleo"), QStringLiteral("Smith, \"Jo\" Chloé"), QStringLiteral("中文 łódź 😀"),
    QStringLiteral("\t\t"), QStringLiteral("99999999999999999999"), QString(100, QLatin1Char('W')),
};

const Qt::Key kKeys[] = {
    Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,   Qt::Key_Space,
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
    Qt::Key_Home, Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F1,     Qt::Key_F4,
};

// Editing shortcuts, the paste among them.
const QKeyCombination kShortcuts[] = {
    Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_Z,
    Qt::CTRL | Qt::Key_Y, Qt::ALT | Qt::Key_F4, Qt::SHIFT | Qt::Key_End, Qt::SHIFT | Qt::Key_Home,
};

QtMessageHandler previousHandler = nullptr;

// The offscreen display says on every message box that it cannot size windows to their
// contents; thousands of those lines would hide what matters.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        previousHandler(type, context, message);
}

class Monkey : public ProgramFixture {
protected:
    void SetUp() override
    {
        previousHandler = qInstallMessageHandler(quietHandler);
        WriteRoster(1, {.names = SampleClassNames().mid(0, 12), .className = QStringLiteral("Room 12")});
        WriteRoster(2, {.names = SampleClassNames().mid(10, 21), .className = QStringLiteral("Mme Lefèvre, Grade 2")});
        SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("2")});
        // Messages appear as the teacher sees them: boxes of their own that never wait.
        forms::SetMessageSink(nullptr);
        before_ = dataFiles();
        watchNestedLoops();
    }

    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(window) || window->inherits("QMenu"))
                delete window;
        }
    }

    std::mt19937 random_;
    int starts = 0;
    int answers = 0;
    std::set<QString> windowsSeen;

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) { return items[pick(static_cast<int>(N))]; }
    const QString& pick(const QStringList& items) { return items[pick(static_cast<int>(items.size()))]; }

    // The program starting, as main() starts it.
    void start()
    {
        ++starts;
        forms::Dispatch(forms::EventSource{nullptr, nullptr, "starting Quillon"}, [] { forms::the<DockBar>(); });
        if (DockBar* dock = forms::find<DockBar>())
            dock->Show();
    }

    // Open windows that none of them shows: the teacher could not reach the program any more.
    QStringList unreachable() const
    {
        if (!shownWindows().isEmpty())
            return {};
        QStringList open;
        for (const forms::Form* form : forms::Registry::instance().openForms())
            open << form->className();
        return open;
    }

    // One random thing a person does to one of the windows on the screen.
    void act()
    {
        inEvent_ = true;
        actOnAWindow();
        inEvent_ = false;
    }

    void actOnAWindow()
    {
        const QWidgetList windows = shownWindows();
        if (windows.isEmpty())
            return;
        QWidget* target = windows[pick(static_cast<int>(windows.size()))];
        note(target);
        QWindow* window = target->windowHandle();
        if (QGuiApplication::focusWindow() != window) {
            window->requestActivate();
            QCoreApplication::processEvents();
        }
        const int roll = pick(100);
        if (trace_)
            std::cerr << "[ MONKEY   ] " << roll << " on " << qPrintable(target->objectName()) << " ("
                      << target->metaObject()->className() << ")" << std::endl;
        if (roll < 35)
            click(window, Qt::LeftButton);
        else if (roll < 38)
            click(window, Qt::RightButton);
        else if (roll < 42)
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, aimIn(window));
        else if (roll < 55)
            drag(window);
        else if (roll < 63)
            QTest::mouseMove(window, pointIn(window));
        else if (roll < 66)
            wheel(target);
        else if (roll < 78)
            QTest::keyClick(window, pick(kKeys));
        else if (roll < 83) {
            const QKeyCombination shortcut = pick(kShortcuts);
            QTest::keyClick(window, shortcut.key(), shortcut.keyboardModifiers());
        } else if (roll < 93)
            type(window, pick(kTyped));
        else if (roll < 99)
            paste(window);
        else
            target->close(); // the title bar's close button
    }

    void settleAll()
    {
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every data file the run left behind that is not as the program writes them; empty when
    // all are whole.
    QStringList malformedFiles() const
    {
        QStringList problems;
        const std::map<QString, QByteArray> now = dataFiles();
        for (const auto& [path, bytes] : now) {
            const bool roster = path.startsWith(QStringLiteral("StudentRosters/"), Qt::CaseInsensitive);
            const auto was = before_.find(path);
            if (!roster && was != before_.end() && was->second == bytes)
                continue; // shipped and untouched
            const QString fault = faultOf(path, bytes);
            if (!fault.isEmpty())
                problems << path + QStringLiteral(": ") + fault;
        }
        for (const auto& [path, bytes] : before_) {
            if (!now.count(path))
                problems << path + QStringLiteral(": removed");
        }
        return problems;
    }

private:
    bool trace_ = qEnvironmentVariableIsSet("QUILLON_MONKEY_TRACE");
    bool inEvent_ = false;
    bool answerPending_ = false;
    bool buttonDown_ = false;
    QPointer<QWindow> lastWindow_;
    QPoint lastPoint_;
    std::map<QString, QByteArray> before_;

    static QWidgetList shownWindows()
    {
        QWidgetList shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowHandle() && !window->size().isEmpty())
                shown << window;
        }
        return shown;
    }

    void note(QWidget* window)
    {
        if (qobject_cast<QMessageBox*>(window)) {
            windowsSeen.insert(QStringLiteral("message box"));
            return;
        }
        windowsSeen.insert(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                          : window->objectName());
    }

    // A point inside the window, never its very corner (which the toolkit reads as "the middle").
    QPoint pointIn(QWindow* window)
    {
        return QPoint(1 + pick(std::max(1, window->width() - 1)), 1 + pick(std::max(1, window->height() - 1)));
    }

    // Half the time a point on one of the window's controls, as a person aims at them; else
    // anywhere.
    QPoint aimIn(QWindow* window)
    {
        QWidget* top = widgetOf(window);
        if (!top || pick(2) == 0)
            return pointIn(window);
        // The window's controls as a person sees them: every widget shown on it.
        std::vector<std::pair<QWidget*, QRect>> controls;
        for (QWidget* child : top->findChildren<QWidget*>()) {
            if (child->isVisible() && !child->rect().isEmpty())
                controls.emplace_back(child, child->rect());
        }
        if (controls.empty())
            return pointIn(window);
        const auto& [widget, rect] = controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))];
        const QPoint inside(rect.left() + pick(rect.width()), rect.top() + pick(rect.height()));
        const QPoint at = widget->mapTo(top, inside);
        return QRect(1, 1, window->width() - 1, window->height() - 1).contains(at) ? at : pointIn(window);
    }

    static QWidget* widgetOf(QWindow* window)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window)
                return top;
        }
        return nullptr;
    }

    void click(QWindow* window, Qt::MouseButton button)
    {
        QPointer<QWindow> guarded(window);
        const QPoint at = aimIn(window);
        QTest::mousePress(window, button, Qt::NoModifier, at);
        if (guarded)
            QTest::mouseRelease(guarded, button, Qt::NoModifier, at);
    }

    // Press, a few moves, let go.
    void drag(QWindow* window)
    {
        QPointer<QWindow> guarded(window);
        QPoint at = aimIn(window);
        const QPoint to = aimIn(window);
        press(window, at);
        const int steps = 1 + pick(5);
        for (int step = 1; step <= steps && guarded && buttonDown_; ++step) {
            at += (to - at) / (steps - step + 1);
            lastPoint_ = at;
            QTest::mouseMove(guarded, at);
        }
        if (guarded && buttonDown_)
            release(guarded, at);
    }

    void press(QWindow* window, QPoint at)
    {
        buttonDown_ = true;
        lastWindow_ = window;
        lastPoint_ = at;
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    }

    void release(QWindow* window, QPoint at)
    {
        buttonDown_ = false;
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The toolkit runs a few things in an event loop of its own until the person answers: a
    // scroll bar's menu, a drag of selected text. When such a loop waits while the monkey's
    // event is still being handled, the monkey answers as a person would: a menu gets Escape
    // or a click, a drag is let go.
    void watchNestedLoops()
    {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp, [this] {
            if (!inEvent_ || answerPending_)
                return;
            answerPending_ = true;
            QTimer::singleShot(0, qApp, [this] {
                answerPending_ = false;
                if (inEvent_)
                    answerNestedLoop();
            });
        });
    }

    void answerNestedLoop()
    {
        ++answers;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (QWindow* window = popup->windowHandle(); window && pick(2) == 0)
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pointIn(window));
            else if (window)
                QTest::keyClick(window, Qt::Key_Escape);
            if (QApplication::activePopupWidget() == popup && pick(10) == 0)
                popup->close();
        } else if (buttonDown_ && lastWindow_) {
            release(lastWindow_, lastPoint_);
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    }

    void wheel(QWidget* window)
    {
        const QPoint at = pointIn(window->windowHandle());
        QWidget* under = window->childAt(at);
        QWidget* receiver = under ? under : window;
        const QPointF local = receiver->mapFrom(window, QPointF(at));
        QWheelEvent event(local, receiver->mapToGlobal(local), QPoint(), QPoint(0, pick(2) ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &event);
    }

    // Each character as its own key stroke, as a keyboard sends it.
    void type(QWindow* window, const QString& text)
    {
        QPointer<QWindow> guarded(window);
        for (const QChar c : text) {
            if (!guarded)
                return;
            const bool letter = c.unicode() < 128 && c.isLetterOrNumber();
            const auto key = letter ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, guarded, key, QString(c), Qt::NoModifier);
        }
    }

    // Ctrl+V with the clipboard empty, holding no text, or holding text; half the time into a
    // text box clicked first, as a person pastes.
    void paste(QWindow* window)
    {
        if (QWidget* top = widgetOf(window); top && pick(2) == 0) {
            QWidgetList boxes;
            for (QWidget* child : top->findChildren<QWidget*>()) {
                const bool takesText = child->inherits("QLineEdit") || child->inherits("QTextEdit");
                if (child->isVisible() && takesText)
                    boxes << child;
            }
            if (!boxes.isEmpty()) {
                QWidget* box = boxes[pick(static_cast<int>(boxes.size()))];
                const QPoint at = box->mapTo(top, box->rect().center());
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.isNull() ? QPoint(1, 1) : at);
            }
        }
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (pick(3)) {
        case 0: clipboard->clear(); break;
        case 1: {
            auto* noText = new QMimeData; // nothing at all, or something that is not text
            if (pick(2) == 0)
                noText->setData(QStringLiteral("application/octet-stream"), QByteArray(4, '\0'));
            clipboard->setMimeData(noText);
            break;
        }
        default: clipboard->setText(pick(kClipboard)); break;
        }
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    }

    // The text data files under the program folder, by path from it.
    std::map<QString, QByteArray> dataFiles() const
    {
        std::map<QString, QByteArray> files;
        const QDir root(folder);
        QDirIterator it(folder, {QStringLiteral("*.txt"), QStringLiteral("*.TXT")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            files[root.relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        return files;
    }

    // What is wrong with a data file: a NUL, a line break other than CR LF, a last line
    // without its break, or a line count its kind does not have.
    static QString faultOf(const QString& path, const QByteArray& bytes)
    {
        if (bytes.contains('\0'))
            return QStringLiteral("holds a NUL byte");
        if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
            return QStringLiteral("does not end with CR LF");
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const bool lone = (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) ||
                              (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
            if (lone)
                return QStringLiteral("has a line break that is not CR LF at byte %1").arg(i);
        }
        const int expected = expectedLines(path);
        const auto lines = bytes.count("\r\n");
        if (expected > 0 && lines != expected)
            return QStringLiteral("has %1 lines, not %2").arg(lines).arg(expected);
        return {};
    }

    // The lines a roster file always holds (a line per slot, per category, or one value);
    // 0 for files whose length varies.
    static int expectedLines(const QString& path)
    {
        const QString name = QFileInfo(path).fileName();
        if (name.compare(QStringLiteral("RosterNumber.txt"), Qt::CaseInsensitive) == 0)
            return 1;
        for (int n = 1; n <= rosters::kRosterCount; ++n) {
            for (const rosters::ClearedFile& file : rosters::ClearedRosterFiles()) {
                if (name.compare(file.stem + QString::number(n) + QStringLiteral(".txt"), Qt::CaseInsensitive) == 0)
                    return static_cast<int>(file.lines.size());
            }
        }
        return 0;
    }
};

TEST_F(Monkey, RandomEventsLeaveTheProgramRunningAndItsFilesWhole)
{
    const std::uint32_t seed = monkeySeed();
    const int events = monkeyEvents();
    std::cout << "[ MONKEY   ] seed " << seed << ", " << events << " events (replay: QUILLON_MONKEY_SEED=" << seed
              << " QUILLON_MONKEY_EVENTS=" << events << ")" << std::endl;
    random_.seed(seed);
    SeedRandom(seed);
    QElapsedTimer elapsed;
    elapsed.start();

    start();
    for (int event = 1; event <= events; ++event) {
        act();
        settleAll();
        const QStringList stranded = unreachable();
        EXPECT_TRUE(stranded.isEmpty()) << "after event " << event << " of seed " << seed
                                        << " no window shows, yet these are open: " << stranded.join(QStringLiteral(", ")).toStdString();
        if (!stranded.isEmpty())
            forms::Registry::instance().reset();
        if (forms::Registry::instance().empty())
            start(); // the program was left: start it again, as a teacher would
        if (event % 500 == 0 || event == events) {
            const QStringList malformed = malformedFiles();
            ASSERT_TRUE(malformed.isEmpty()) << "after event " << event << " of seed " << seed << ":\n"
                                             << malformed.join(QLatin1Char('\n')).toStdString();
        }
    }

    std::cout << "[ MONKEY   ] " << events << " events in " << elapsed.elapsed() << " ms, " << starts << " starts, " << answers << " menus or drags answered, "
              << failures.size() << " failures reported, windows: "
              << QStringList(windowsSeen.begin(), windowsSeen.end()).join(QStringLiteral(", ")).toStdString() << std::endl;
    for (const ReportedFailure& f : failures) {
        EXPECT_NE(f.failure.action(), Failure::Action::Internal)
            << "an unexpected error, seed " << seed << ": " << FailureMessage(f.failure, f.doing).toStdString();
    }
}

} // namespace
} // namespace quillon::test
