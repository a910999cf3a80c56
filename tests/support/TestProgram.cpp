/*
 * Gives a window test a program folder of its own, puts recorders and fixed values behind the
 * program's sound, failure, message, clock, random, screen and desktop hooks, and supplies helpers
 * that drive windows and judge what they show. The fixture's constructor fills the folder before
 * pointing the program at it; its destructor takes the hooks out while the members they write to
 * still exist. Mouse helpers work at three depths: the control's handlers, its widget, or the
 * window's own input path. The label checks return a gtest result that says what was wrong.
 */
#include "support/TestProgram.h"

#include "app/ToolConnections.h"
#include "common/Fonts.h"
#include "common/Modules.h"
#include "common/TextCodec.h"
#include "forms/CaptionFit.h"
#include "forms/Toolkit.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QResource>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <filesystem>

namespace quillon::test {
namespace {

// QDesktopServices calls its handler by slot name through the meta-object, hence Q_OBJECT here and
// the moc include that ends the file.
class DesktopStandIn : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
public Q_SLOTS:
    void open(const QUrl&) {}
};

bool isDataFile(const QString& name)
{
    // Case is ignored so that a name ending in ".TXT" is copied too; if it were linked, a test
    // writing to it would change the built folder.
    return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

// A plain copy: the toolkit's copies sync every file to disk, far too slow for a fixture.
void copyFile(const QString& from, const QString& to)
{
    std::error_code ignored;
    // Overwriting is needed because the constructor lays the shipped files over those mirrored
    // from the build. The error code keeps a failed copy from throwing.
    std::filesystem::copy_file(from.toStdString(), to.toStdString(),
                               std::filesystem::copy_options::overwrite_existing, ignored);
    // The copy takes over its source's permissions, so one made from a read-only file has to be
    // made writable before a test can save over it.
    std::filesystem::permissions(to.toStdString(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
}

// Mirrors `from` into `to`: every folder made anew (so nothing a test writes reaches the build),
// data files copied, pictures and sounds linked.
void mirror(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    // QDir leaves hidden entries out unless asked for them. The "." and ".." entries must stay
    // out, or the recursion would never end.
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // Folders are tested first, since their search permission would make them count as
        // executable below. A data file is copied even if it is marked executable; other
        // executables are neither copied nor linked.
        if (entry.isDir())
            mirror(entry.filePath(), target);
        else if (isDataFile(entry.fileName()))
            copyFile(entry.filePath(), target);
        else if (!entry.isExecutable())
            QFile::link(entry.filePath(), target);
    }
}

} // namespace

QString BuiltProgramFolder()
{
    return QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
}

QString ShippedDataFolder()
{
    // Taken from the source tree, so data files changed by running the built program do not reach
    // a test.
    return QStringLiteral(QUILLON_SOURCE_DIR "/programfolder");
}

void ToolkitEnvironment::SetUp()
{
    // These calls use the built folder, not a test's copy: they serve the whole process, while a
    // fixture's folder lasts for one test.
    LoadProgramFonts(BuiltProgramFolder());
    forms::InitialiseToolkit(BuiltProgramFolder());
    SetModuleFolder(BuiltProgramFolder());
    ConnectTools();
}

// The design pictures are handed back before the process ends, so whatever order the libraries
// a test loaded (printing's) tear down in, nothing registered is left for the leak check.
void ToolkitEnvironment::TearDown()
{
    QResource::unregisterResource(BuiltProgramFolder() + QStringLiteral("/design.rcc"));
}

// Memory-backed when the machine has it: each test makes and removes thousands of files.
static QString temporaryTemplate()
{
    const QString shm = QStringLiteral("/dev/shm");
    // A missing folder counts as not writable, so a machine without shared memory falls back to
    // the usual temporary folder. QTemporaryDir replaces the X's with letters of its own, which
    // keeps tests running side by side apart.
    const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    return base + QStringLiteral("/quillon-test-XXXXXX");
}

// The recorder and both sinks hold pointers into this object, so the destructor must remove them
// before the members go.
ProgramFixture::ProgramFixture() : dir_(temporaryTemplate())
{
    folder = dir_.path();
    mirror(BuiltProgramFolder(), folder);
    // The shipped data files, fresh, over whatever the build folder holds now.
    QDirIterator data(ShippedDataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir shipped(ShippedDataFolder());
    while (data.hasNext()) {
        const QString path = data.next();
        const QString target = folder + QLatin1Char('/') + shipped.relativeFilePath(path);
        // The source tree may have folders the build lacks, so the target's folder is made first.
        // A shipped "a/b.txt" ends up as "a/b.txt" under the test's folder.
        QDir().mkpath(QFileInfo(target).path());
        copyFile(path, target);
    }
    SetProgramFolder(folder);
    SetSoundPlayer(std::make_unique<SoundRecorder>(&played, &stops));
    SetFailureSink([this](const Failure& failure, const QString& doing, const QString& outcome) {
        failures.push_back({failure, doing, outcome});
    });
    forms::SetMessageSink([this](const forms::Message& message) { messages.push_back(message); });
    // This moment is a Sunday, which matters to whatever depends on the weekday; a test can choose
    // another with setNow.
    setNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    SeedRandom(1234);
    forms::SetScreenSizeOverride(QSize(1920, 1080));
    SetDesktopOpensFiles(true);
}

// Windows are dropped first, while the sinks are still in place. The temporary folder goes last,
// when `dir_` is destroyed after this body.
ProgramFixture::~ProgramFixture()
{
    forms::Registry::instance().reset();
    forms::Registry::instance().setOnLastWindowClosed(nullptr);
    SetSoundPlayer(nullptr);
    SetFailureSink(nullptr);
    forms::SetMessageSink(nullptr);
    SetClock(nullptr);
    forms::SetScreenSizeOverride(QSize());
    // The constructor does not set this one; it undoes what a test may have reserved.
    forms::SetReservedStripPixels(0);
    SetDesktopOpensFiles(false);
}

QString ProgramFixture::pathOf(const QString& relative) const
{
    return ResolvePath(relative, PathUse::NewOrExisting);
}

QByteArray ProgramFixture::bytesOf(const QString& relative) const
{
    // A file that cannot be opened and an empty file both give an empty result, so a test that
    // must tell them apart has to look for the file itself.
    QFile file(ResolvePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ProgramFixture::writeBytes(const QString& relative, const QByteArray& bytes) const
{
    QFile file(pathOf(relative));
    // A picture or sound here is a link to the built one. Removing it first takes away just the
    // link; opening it for writing would overwrite the built file.
    QFile::remove(file.fileName());
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void ProgramFixture::removeFile(const QString& relative) const
{
    QFile::remove(pathOf(relative));
}

void ProgramFixture::setNow(const QDateTime& moment)
{
    now = moment;
    // The clock reads the member at each call instead of keeping a copy, so assigning to `now`
    // later also moves the program's time.
    SetClock([this] { return now; });
}

void ProgramFixture::settle()
{
    // Events run first, so a window closed by one of them is destroyed in the same call.
    // References to closed windows are no longer good afterwards.
    QCoreApplication::processEvents();
    forms::Registry::instance().destroyClosed();
}

void ProgramFixture::expectPaints(forms::Form& form)
{
    // Failures reported before this call are left out, so the test is blamed just for those that
    // painting adds.
    const std::size_t before = failures.size();
    const QImage painted = PaintedWindow(form);
    EXPECT_EQ(painted.size(), form.widget()->size()) << form.caption().toStdString();
    // A window in one flat colour counts as unpainted: some pixel must differ from the top left
    // one. An empty image fails as well, since the loops never run.
    bool varied = false;
    for (int y = 0; y < painted.height() && !varied; ++y) {
        for (int x = 0; x < painted.width() && !varied; ++x)
            varied = painted.pixel(x, y) != painted.pixel(0, 0);
    }
    EXPECT_TRUE(varied) << form.caption().toStdString() << " painted nothing";
    for (std::size_t i = before; i < failures.size(); ++i)
        ADD_FAILURE() << form.caption().toStdString() << " painting: " << failures[i].failure.describe().toStdString();
}

QImage PaintedWindow(forms::Form& form)
{
    form.Show();
    // Handling one event may post others, such as a layout that asks for a repaint, so a few
    // rounds are run before the picture is taken.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return form.widget()->grab().toImage();
}

void SetWindowColour(forms::Form& form, const QColor& colour)
{
    QPalette palette = form.widget()->palette();
    palette.setColor(QPalette::Window, colour);
    form.widget()->setPalette(palette);
}

QStringList CrLfLines(const QByteArray& bytes)
{
    // "a\r\nb\r\n" splits into "a", "b" and an empty piece, which is dropped. One such piece goes,
    // so a blank last line stays: "a\r\n\r\n" gives "a" and "". Bytes that cannot be decoded give
    // no lines, as an empty file does.
    QStringList lines = DecodeDataFile(bytes).value_or(QString()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void Click(forms::Control& control)
{
    QWidget* widget = control.widget();
    if (!control.visible() || !widget || !widget->isEnabled()) {
        ADD_FAILURE() << "a person cannot click " << control.name().toStdString() << ": it is hidden or disabled";
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, control.widget()->rect().center());
}

void SendMouse(const forms::Control& control, QEvent::Type type, QPointF inside, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* widget = control.widget();
    const QPointF at = QPointF(control.widget()->rect().topLeft()) + inside;
    // The event goes straight to the widget with no search for what lies under the pointer, so
    // `inside` may be outside the widget, as in a drag that leaves it.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void DoubleClickAt(QWidget* widget, QPoint at)
{
    // The window receives the clicks, so the point is moved into its coordinates: (5, 5) in a
    // widget at (40, 30) becomes (45, 35). The window must have been shown, or it has no handle.
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(widget->window(), at));
}

void DoubleClick(const forms::Control& control)
{
    DoubleClickAt(control.widget(), control.widget()->rect().center());
}

void DragCornerTo(forms::Control& piece, int left, int top)
{
    piece.onMouseDown(forms::MouseEvent{forms::LeftButton, 0, 0, 0});
    // Measured after the press, in case its handler moves the piece. A piece at 300 sent to 450
    // gets a dx of 150, and the release repeats the move's offset.
    const int dx = left - piece.left();
    const int dy = top - piece.top();
    piece.onMouseMove(forms::MouseEvent{forms::LeftButton, 0, dx, dy});
    piece.onMouseUp(forms::MouseEvent{forms::LeftButton, 0, dx, dy});
}

QRect PlaceOf(const forms::Control& control)
{
    return control.widget()->geometry();
}

PointerPlace PointerOver(const forms::Control& control, std::optional<QPoint> inside)
{
    const QWidget* widget = control.widget();
    const QRect rect = control.widget()->rect();
    // Both positions are worked out now; if the window moves before they are used, they stay as
    // they were when the pointer was there.
    const QPoint at = inside ? rect.topLeft() + *inside : rect.center();
    return {widget->mapTo(widget->window(), at), widget->mapToGlobal(at)};
}

namespace {

// Far apart, so that two clicks make a double click only when they are meant to.
int nextMouseTimestamp(int step)
{
    // Shared by all these events and growing with each, in milliseconds. A step of 10'000 lies far
    // beyond the usual double-click interval, a step of 10 well within it.
    static int timestamp = 1'000'000;
    timestamp += step;
    return timestamp;
}

void sendMadeEarlier(forms::Form& form, PointerPlace place, QEvent::Type type, Qt::MouseButtons held, int step)
{
    // This is the entry QTest itself feeds. Called directly, it takes the window and screen
    // positions separately, so they may disagree once the window has moved.
    qt_handleMouseEvent(form.widget()->windowHandle(), place.inWindow, place.onScreen, held, Qt::LeftButton, type,
                        Qt::NoModifier, nextMouseTimestamp(step));
}

} // namespace

void PressMadeEarlier(forms::Form& form, PointerPlace place)
{
    sendMadeEarlier(form, place, QEvent::MouseButtonPress, Qt::LeftButton, 10'000);
}

void ReleaseMadeEarlier(forms::Form& form, PointerPlace place)
{
    sendMadeEarlier(form, place, QEvent::MouseButtonRelease, Qt::NoButton, 10);
}

void ClickMadeEarlier(forms::Form& form, PointerPlace place, int clicks)
{
    for (int click = 0; click < clicks; ++click) {
        // For two clicks the steps are 10'000, 10, 10 and 10: the first press stands apart from
        // earlier clicks, and the second follows it by 20 ms, soon enough to pair.
        sendMadeEarlier(form, place, QEvent::MouseButtonPress, Qt::LeftButton, click == 0 ? 10'000 : 10);
        sendMadeEarlier(form, place, QEvent::MouseButtonRelease, Qt::NoButton, 10);
    }
}

testing::AssertionResult ShowsWhole(const forms::Label& label, double smallestPoints)
{
    const QString shownText = label.shownText();
    const QString caption = label.caption();
    // Blanks are left out of the comparison, so a caption broken over lines still matches:
    // "Give\nPoints" equals "Give Points".
    const auto letters = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    if (letters(shownText) != letters(caption))
        return testing::AssertionFailure() << "shows \"" << shownText.toStdString() << "\" for \""
                                           << caption.toStdString() << '"';
    // QFontInfo tells the size of the font really used, not the one asked for. The smallest size
    // goes through the label's own scale, so both are pixels of the same window.
    const int pixels = QFontInfo(label.shownFont()).pixelSize();
    const int smallest = QFontInfo(label.drawScale().font(forms::DesignFont(QStringLiteral("Arial"), smallestPoints))).pixelSize();
    if (pixels < smallest)
        return testing::AssertionFailure() << '"' << caption.toStdString() << "\" in " << pixels << " px type, under "
                                           << smallest << " px";
    const QRect box(QPoint(0, 0), label.widget()->rect().size());
    const QRect needed = label.shownTextRect();
    if (!box.contains(needed))
        return testing::AssertionFailure() << '"' << caption.toStdString() << "\" needs " << needed.width() << " x "
                                           << needed.height() << " px in a box of " << box.width() << " x "
                                           << box.height();
    const QWidget* holder = label.widget()->parentWidget();
    if (holder && !holder->rect().contains(label.widget()->geometry()))
        return testing::AssertionFailure() << label.name().toStdString() << " reaches past its container";
    return testing::AssertionSuccess();
}

testing::AssertionResult ShowsAsANameMust(const QString& caption, const QString& shown, const QFont& font, QSize box)
{
    // Starts each message with the text, box and type size; the caller adds the reason.
    const auto failure = [&] {
        return testing::AssertionFailure() << "\"" << shown.toStdString() << "\" for \"" << caption.toStdString() << "\" in "
                                           << box.width() << " x " << box.height() << ", " << QFontInfo(font).pixelSize() << " px: ";
    };
    if (QFontInfo(font).pixelSize() < forms::kSmallestReadablePixels)
        return failure() << "type under " << forms::kSmallestReadablePixels << " px";
    const QFontMetricsF metrics(font);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > box.width())
            return failure() << "\"" << line.toStdString() << "\" is wider than the box";
    }
    // The first line takes the font's height, each further one a line step rounded up. With a
    // height of 15.2 and leading of 0.5, three lines need 15.2 + 2 x 16 = 47.2, so 48 pixels. A
    // single line is not held to the height.
    const double high = metrics.height() + double(lines.size() - 1) * std::ceil(metrics.height() + metrics.leading());
    if (lines.size() > 1 && std::ceil(high) > box.height())
        return failure() << "more lines than the box holds";
    // The caption's letters in order, each line's taken from where the last one stopped.
    const QString ellipsis(QChar(0x2026));
    const bool cut = shown.endsWith(ellipsis);
    QString kept = shown;
    if (cut)
        kept.chop(1);
    qsizetype at = 0;
    // The word around position `i`, up to the blanks beside it, or just its part between hyphens.
    // In "Marie-Eve Roy", position 2 gives "Marie-Eve", or "Marie-" with `atHyphens`; the hyphen
    // belongs to the part before it.
    const auto wordAround = [&](qsizetype i, bool atHyphens) {
        qsizetype start = i, end = i;
        const auto boundary = [&](QChar c) { return c.isSpace() || (atHyphens && c == QLatin1Char('-')); };
        while (start > 0 && !boundary(caption[start - 1]))
            --start;
        while (end < caption.size() && !caption[end].isSpace()) {
            ++end;
            if (atHyphens && caption[end - 1] == QLatin1Char('-'))
                break;
        }
        return caption.mid(start, end - start);
    };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = n + 1 == lines.size() ? QString(kept).section(QLatin1Char('\n'), -1) : lines[n];
        // The blank at which a line was broken is not in the shown text, so it is skipped. For
        // "Anna Maria Lopez" shown as "Anna Maria" and "Lopez", `at` goes to 10, skips to 11 and
        // ends at 16.
        while (at < caption.size() && caption[at].isSpace())
            ++at;
        if (!caption.mid(at).startsWith(line))
            return failure() << "\"" << line.toStdString() << "\" is not what follows in the name: cut or changed";
        at += line.size();
        const bool last = n + 1 == lines.size();
        if (last || at >= caption.size() || caption[at].isSpace())
            continue;
        // A break at no blank: after a hyphen of a word wider than the box, or inside a part
        // wider than the box.
        if (caption[at - 1] == QLatin1Char('-')) {
            // A hyphen break is judged by the whole word: in a box of 100 pixels it fails for a
            // word 80 wide and passes for one 120 wide. A break elsewhere is judged by the part
            // between hyphens.
            if (metrics.horizontalAdvance(wordAround(at - 1, false)) <= box.width())
                return failure() << "broken at a hyphen of \"" << wordAround(at - 1, false).toStdString() << "\", which fits a line";
        } else if (metrics.horizontalAdvance(wordAround(at - 1, true)) <= box.width()) {
            return failure() << "broken inside \"" << wordAround(at - 1, true).toStdString() << "\", which fits a line";
        }
    }
    while (at < caption.size() && caption[at].isSpace())
        ++at;
    // Blanks at the caption's end do not count as missing. Letters left over and an ellipsis must
    // come together; either without the other fails.
    if ((at < caption.size()) != cut)
        return failure() << (cut ? "an ellipsis on a whole name" : "cut without an ellipsis");
    return testing::AssertionSuccess();
}

testing::AssertionResult ShowsAsANameMust(const forms::Label& label)
{
    const QWidget* holder = label.widget()->parentWidget();
    if (holder && !holder->rect().contains(label.widget()->geometry()))
        return testing::AssertionFailure() << label.name().toStdString() << " reaches past its container";
    return ShowsAsANameMust(label.caption(), label.shownText(), label.shownFont(), label.widget()->rect().size());
}

void SetDesktopOpensFiles(bool opens)
{
    // Made at the first call and owned by the application object, which therefore has to exist by
    // then. Later calls reuse it.
    static auto* standIn = new DesktopStandIn(QCoreApplication::instance());
    if (opens)
        QDesktopServices::setUrlHandler(QStringLiteral("file"), standIn, "open");
    else
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

std::string TestNameOf(const QString& text)
{
    std::string name;
    bool wordStart = true;
    for (const QChar c : text) {
        // Test names in gtest take ASCII letters and digits, so an accented letter is dropped and
        // starts a new word: "Zoë Nuñez" gives "ZoNuEz". Different texts can end up alike, which
        // gtest refuses within one suite.
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            name += static_cast<char>(wordStart ? c.toUpper().unicode() : c.unicode());
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    // An empty name is not allowed either, so a text without usable characters gets a fixed one.
    return name.empty() ? std::string("Blank") : name;
}

std::string TestNameOf(const char* text)
{
    return TestNameOf(QString::fromUtf8(text));
}

} // namespace quillon::test

#include "TestProgram.moc"
