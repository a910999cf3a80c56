// Failures told in a teacher's words, once for a repeat, in a box that fits the screen.
#include "common/TextCodec.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QMessageBox>

namespace quillon::test {
namespace {

using Action = Failure::Action;

class FailureWords : public ProgramFixture {};

// Leaves out everything FailureMessage puts after its first newline, so the cases below pin only
// the opening sentence. A message without a newline comes back whole.
QString firstLine(const QString& message)
{
    return message.section(QLatin1Char('\n'), 0, 0);
}

TEST_F(FailureWords, MessagesNameTheFileAndWhatWasBeingDone)
{
    // Each sentence is built as "Quillon could not", the step, a colon, then the file and the
    // reason. A reason that opens with "it is" runs straight on from the file name: "it is
    // missing" gives "...ClassRosterName2.txt is missing". Another reason goes in brackets after
    // words for the action, as in "could not be saved (Permission denied)". An empty step reads as
    // "finish that step", and a failure with no file as "something went wrong".
    const struct {
        // The file is tidied for show: leading separators go, and a doubled or forward slash
        // becomes one backslash, so \\ResourceFiles//Dock\x.bmp reads ResourceFiles\Dock\x.bmp. A
        // path starting with ":/" keeps its form.
        Failure failure;
        QString doing;
        QString message;
    } cases[] = {
        {{Action::Read, "\\StudentRosters\\Roster2\\ClassRosterName2.txt", "it is missing"}, "open the attendance screen",
         "Quillon could not open the attendance screen: StudentRosters\\Roster2\\ClassRosterName2.txt is missing."},
        {{Action::LoadPicture, "\\\\ResourceFiles//Dock\\x.bmp", "it is not a picture (bad header)"}, "show a picture on the dock",
         "Quillon could not show a picture on the dock: ResourceFiles\\Dock\\x.bmp is not a picture (bad header)."},
        {{Action::Write, "\\StudentRosters\\Roster1.txt", "Permission denied"}, "",
         "Quillon could not finish that step: StudentRosters\\Roster1.txt could not be saved (Permission denied)."},
        {{Action::Internal, "", "bad_alloc"}, "open that window", "Quillon could not open that window: something went wrong (bad_alloc)."},
        {{Action::LoadPicture, ":/design/DockBar/Exit.png", "the program was built without it"}, "start",
         "Quillon could not start: the picture :/design/DockBar/Exit.png could not be shown (the program was built without it)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstLine(FailureMessage(c.failure, c.doing)), c.message);

    // The resolver's own failures read the same way; an absolute path is shown from the program folder.
    try {
        // ResolvePath has to throw here, because FAIL is reached only when it returns. The catch
        // takes Failure alone, so an exception of another type fails the test too.
        ResolvePath(QStringLiteral("\\StudentRosters\\Roster9\\ClassRosterName9.txt"));
        FAIL() << "the folder is missing";
    } catch (const Failure& failure) {
        // "there is no folder ..." does not open with "it is", so it lands in brackets after the
        // words for a failed read.
        EXPECT_EQ(firstLine(FailureMessage(failure, "open the roster editor")),
                  "Quillon could not open the roster editor: StudentRosters\\Roster9\\ClassRosterName9.txt could not be "
                  "read (there is no folder StudentRosters\\Roster9).");
    }
    EXPECT_EQ(ShownPath(folder + QStringLiteral("/StudentRosters/Roster1/Roster1.txt")), "StudentRosters\\Roster1\\Roster1.txt");
}

TEST_F(FailureWords, LongTextsAndControlCharactersAreKeptOutOfTheMessage)
{
    // The same 100000 characters go into the path, the reason and the step, so each of the three
    // has to be shortened for the total to stay under 600.
    const QString huge(100000, QLatin1Char('x'));
    const QString message = FailureMessage(Failure(Action::Read, QStringLiteral("\\A\\") + huge + QStringLiteral(".txt"),
                                                   huge + QStringLiteral("\nmore")),
                                           huge);
    // Measures the whole message, not just its first line.
    EXPECT_LT(message.size(), 600);
    EXPECT_TRUE(message.contains(QStringLiteral("x.txt"))) << "a long path keeps its end, which names the file";
    // A file name that itself carries much of the length. Whatever is left out has to come from
    // the middle, since both the folder at the front and the time at the end are checked.
    const QString chart = ShownPath(QStringLiteral("\\TrackerSettings\\Roster1\\SavedTrackerCharts\\Literacy Station Picks For "
                                                   "Monday 12-21-26 to Friday 12-25-26 - Saved On 27-12-2026 - 14-05-09.xlsx"));
    EXPECT_TRUE(chart.startsWith(QStringLiteral("TrackerSettings\\Roster1\\SavedTrackerCharts\\Literacy")))
        << "and its front, the folder it is in: " << chart.toStdString();
    EXPECT_TRUE(chart.endsWith(QStringLiteral("14-05-09.xlsx"))) << chart.toStdString();
    // The NUL sits in the path and U+0001 in the reason, so the clean-up has to cover both parts,
    // not just one of them.
    const QString withNul = FailureMessage(Failure(Action::Read, QStringLiteral("\\A\\b") + QChar(0) + QStringLiteral(".txt"),
                                                   QStringLiteral("it is\x01 missing")),
                                           QStringLiteral("open"));
    EXPECT_FALSE(withNul.contains(QChar(0)));
    EXPECT_FALSE(withNul.contains(QChar(1)));
}

TEST_F(FailureWords, CharactersNoOneCanReadAreMarkedAndNoCharacterIsCutInTwo)
{
    // The five bytes the code page leaves undefined, read from a file into a reason.
    const QString undefined = DecodeWindows1252("count \x81\x8d\x8f\x90\x9d");
    // Five bytes have to give five U+FFFD marks. Dropping them, or folding the run into one mark,
    // would fail the check below.
    const QString message = FailureMessage(Failure(Action::Read, QStringLiteral("\\A\\b.txt"), undefined), "open the dock");
    EXPECT_TRUE(message.contains(QStringLiteral("count \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"))) << qPrintable(message);

    // One character, but two UTF-16 units, so a cut or break placed by counting units can fall
    // inside it and leave half a pair.
    const QString emoji = QStringLiteral("\U0001F600");
    // The text is 2 + 4 * 2 = 10 units long, so every limit from 2 to 7 forces a cut. Consecutive
    // limits try both odd and even places, and an odd one such as 3 would split the first emoji if
    // units were cut blindly.
    for (qsizetype longest = 2; longest < 8; ++longest)
        EXPECT_TRUE(CutShort(QStringLiteral("ab") + emoji.repeated(4), longest).isValidUtf16()) << longest;
    // 1200 units with no space or separator, so there is no natural place to break.
    EXPECT_TRUE(forms::FitMessageText(emoji.repeated(600)).isValidUtf16()) << "breaks and the cut fall between characters";
    // emoji.at(0) is the first half of the pair on its own. It becomes U+FFFD, while the tab and
    // newline, though control characters, are kept.
    EXPECT_EQ(ReadableText(QStringLiteral("a") + emoji.at(0) + QStringLiteral("b\tc\nd")),
              QStringLiteral("a\uFFFDb\tc\nd"));
}

// A path too long for a line breaks after one of its separators, never inside a folder's name.
TEST_F(FailureWords, ABoxBreaksALongPathOnlyAfterItsSeparators)
{
    // The zero-width space shows nothing but lets a line wrap where it stands.
    constexpr QChar breakPlace(0x200B);
    for (const QString& path : {QStringLiteral("/home/teacher/Quillon/TrackerSettings/Roster1/SavedTrackerCharts"),
                               QStringLiteral("TrackerSettings\\Roster1\\SavedTrackerCharts\\Literacy")}) {
        const QString text = QStringLiteral("Saved in the folder ") + path + QLatin1Char('.');
        const QString fitted = forms::FitMessageText(text);
        // Taking the break places out again must give back the exact text, so fitting may add them
        // but not drop or change a character of a path this long.
        EXPECT_EQ(QString(fitted).remove(breakPlace), text);
        // Visits each break place in turn and looks at the character just before it, which must be
        // a separator of either kind.
        for (qsizetype at = fitted.indexOf(breakPlace); at >= 0; at = fitted.indexOf(breakPlace, at + 1))
            EXPECT_TRUE(fitted[at - 1] == QLatin1Char('/') || fitted[at - 1] == QLatin1Char('\\')) << fitted.left(at).toStdString();
    }
}

TEST_F(FailureWords, ARepeatedMissingPictureIsToldOnceButAFailedOpeningOrSaveEveryTime)
{
    const Failure unreadable(Action::Read, QStringLiteral("\\StudentRosters\\Roster1\\ClassRosterName1.txt"),
                             QStringLiteral("it is missing"));
    const Failure missing(Action::LoadPicture, QStringLiteral("\\ResourceFiles\\Hover.bmp"), QStringLiteral("it is missing"));
    const Failure other(Action::LoadPicture, QStringLiteral("\\ResourceFiles\\Other.bmp"), QStringLiteral("it is missing"));
    const Failure save(Action::Write, QStringLiteral("\\StudentRosters\\Roster1.txt"), QStringLiteral("disk full"));
    // The outcome passed with a report matters to the repeat rule: the reports below that use this
    // one for a read or a save are told each time, while a picture is still told once.
    const QString stopped = StepStoppedOutcome();
    // Five reports alike in failure, step and outcome leave one entry.
    for (int move = 0; move < 5; ++move)
        ReportFailure(missing, QStringLiteral("show a picture on the dock"), stopped);
    EXPECT_EQ(failures.size(), 1u);
    // The count goes from 1 to 3: first the file differs, then only the step does.
    ReportFailure(other, QStringLiteral("show a picture on the dock"), stopped);
    ReportFailure(missing, QStringLiteral("open the attendance screen"), stopped);
    EXPECT_EQ(failures.size(), 3u) << "another file, or the same file while doing something else, is told";
    ReportFailure(save, QStringLiteral("save the changes on the roster editor"), stopped);
    ReportFailure(save, QStringLiteral("save the changes on the roster editor"), stopped);
    EXPECT_EQ(failures.size(), 5u) << "a second try at saving is never silently taken for done";
    ReportFailure(unreadable, QStringLiteral("open the attendance screen"), stopped);
    ReportFailure(unreadable, QStringLiteral("open the attendance screen"), stopped);
    EXPECT_EQ(failures.size(), 7u) << "a second click on a tool that cannot open says why again";
    // The same unreadable file as above, now with an outcome saying the program carried on. The
    // first report is told, taking the count from 7 to 8, and the second is held back.
    const QString wentOn = QStringLiteral("Quillon counted the class rosters again and carried on.");
    ReportFailure(unreadable, QStringLiteral("count the class rosters"), wentOn);
    ReportFailure(unreadable, QStringLiteral("count the class rosters"), wentOn);
    EXPECT_EQ(failures.size(), 8u) << "what the program went on without is told once";
}

// A form that can fail in two ways: while it loads, when failOnLoad is set, and on each mouse move
// over Hover, whose picture file does not exist.
class Screen : public forms::Form {
public:
    Screen() : Form(QStringLiteral("AttendanceV3"))
    {
        setCaption(QStringLiteral("Quillon"));
        // These are the words a message uses for the form. The name given to the constructor and
        // the caption must not show up in it.
        setTeacherName(QStringLiteral("the attendance screen"));
        Hover.place(*this, QStringLiteral("HoverIMG"), 0, 0, 300, 300);
        // Tries the load afresh on every move, so each move fails again and only the repeat rule
        // keeps the teacher from being told each time.
        Hover.onMouseMove = [this](const forms::MouseEvent&) {
            Hover.setPicture(LoadPictureFile(QStringLiteral("\\ResourceFiles\\NoSuchHover.bmp")));
        };
    }
    void Form_Load() override
    {
        if (failOnLoad)
            LoadListFile(QStringLiteral("\\StudentRosters\\Roster2\\NoSuchFile.txt"));
    }
    // Static, because forms::the builds the form itself and the choice has to be made before that.
    // The value outlives a test, so each test that opens Screen sets it first.
    static inline bool failOnLoad = false;
    forms::Image Hover;
};

// Sets a caption but no teacher name, so a failure in its events has to be described without
// naming a window.
class Unnamed : public forms::Form {
public:
    Unnamed() : Form(QStringLiteral("TakeAttendanceButtonWindow")) { setCaption(QStringLiteral("Quillon")); }
};

TEST_F(FailureWords, TheDispatchSaysWhatWasBeingDoneWithoutInternalNames)
{
    Screen::failOnLoad = true;
    // Opened before the dispatch, so that Screen is the only form opening when the click fails.
    Unnamed& dock = forms::the<Unnamed>();
    // A named variable because EventSource is given its address, which has to stay valid through
    // both dispatches.
    const QString button = QStringLiteral("TakeAttendanceButton");
    // Screen fails in Form_Load while the dock's click is still running. The step is worded from
    // the form being opened, not from the one clicked.
    forms::Dispatch(forms::EventSource{&dock, &button, "click"}, [] { forms::the<Screen>(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].doing, "open the attendance screen") << "the screen the click was opening";
    const QString message = FailureMessage(failures[0].failure, failures[0].doing);
    EXPECT_EQ(firstLine(message), "Quillon could not open the attendance screen: StudentRosters\\Roster2\\NoSuchFile.txt is missing.")
        << qPrintable(message);
    for (const char* internal : {"TakeAttendanceButton", "AttendanceV3", "\"Quillon\"", "click of", "window"})
        EXPECT_FALSE(message.contains(QString::fromLatin1(internal))) << internal;

    // No form is opening this time and the source has no teacher name, so the step falls back to
    // the kind of action that failed.
    forms::Dispatch(forms::EventSource{&dock, &button, "click"}, [] { LoadListFile(QStringLiteral("\\Absent.txt")); });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1].doing, "read a file") << "a window without a teacher name";
}

TEST_F(FailureWords, AMissingHoverPictureIsToldOnceHoweverTheMouseMoves)
{
    // Lets the form open cleanly, so the one failure counted below can only come from the hover
    // picture.
    Screen::failOnLoad = false;
    Screen& screen = forms::the<Screen>();
    // Twenty separate dispatches, each with its own failed load, have to leave a single entry.
    for (int move = 0; move < 20; ++move)
        forms::Dispatch(forms::EventSource{&screen, &screen.Hover.name(), "mouse move"},
                        [&] { screen.Hover.onMouseMove(forms::MouseEvent{}); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].doing, "show a picture on the attendance screen");
}

TEST_F(FailureWords, AHugeMessageStillFitsTheScreen)
{
    // ShowMessage must also return with its box still open, since both boxes are looked for only
    // after the second call.
    forms::SetMessageSink(nullptr); // the real box
    const Failure failure(Action::Read, QStringLiteral("\\A\\b.txt"), QString(100000, QLatin1Char('y')));
    forms::ShowMessage(QStringLiteral("Quillon"), FailureMessage(failure, QStringLiteral("open")), forms::MessageKind::Warning);
    // The first text was already shortened by FailureMessage. This one goes in raw, so the box has
    // to limit it by itself.
    forms::ShowMessage(QStringLiteral("Quillon"), QString(100000, QLatin1Char('z')), forms::MessageKind::Warning);
    int boxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            ++boxes;
            // The size hint is what the box asks for given its text, so 800 by 600 is checked
            // without depending on how a window manager places it.
            EXPECT_LE(box->sizeHint().width(), 800) << qPrintable(box->text().left(50));
            EXPECT_LE(box->sizeHint().height(), 600) << qPrintable(box->text().left(50));
            box->close();
        }
    }
    EXPECT_EQ(boxes, 2);
    settle();
}

} // namespace
} // namespace quillon::test
