// The window lifetime, the failure boundary and the event rules of the forms layer, on two
// small windows made for the purpose.
#include "support/TestProgram.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace quillon::test {
namespace {

// The windows' handlers write here and the tests read the order of events from it. It outlives
// each test, so the Lifetime fixture empties it before every one.
std::vector<QString> journal;

class Pupil : public forms::Form {
public:
    Pupil() : Form(QStringLiteral("Pupil"))
    {
        setCaption(QStringLiteral("Pupil"));
        setClientSize(3000, 2000);
        Name.place(*this, QStringLiteral("Name"), 120, 120, 1500, 300);
        Name.setCaption(QStringLiteral("design name"));
        Tile.place(*this, QStringLiteral("Tile"), 120, 600, 1995, 1455);
        TileName.place(Tile, QStringLiteral("TileName"), 0, 0, 1920, 375);
        SaveButton.place(*this, QStringLiteral("SaveButton"), 2000, 120, 900, 400);
        SaveButton.onClick = [this] { SaveButton_Click(); };
        Tile.onMouseDown = [](const forms::MouseEvent&) { journal.push_back(QStringLiteral("tile down")); };
        TileName.onMouseDown = [](const forms::MouseEvent& e) {
            journal.push_back(QStringLiteral("name down %1,%2").arg(e.x).arg(e.y));
        };
    }
    // The count is written down as it stood when the load ran. An entry of count=0 therefore
    // proves that the load came before any assignment by the code that touched the window.
    void Form_Load() override { journal.push_back(QStringLiteral("Pupil load, count=") + Count.text()); }
    void Form_QueryUnload(forms::CloseReason reason) override
    {
        // The reason is logged as its number: the tests expect 1 for a Close() call and 0 for the
        // window's close box.
        journal.push_back(QStringLiteral("Pupil close %1").arg(static_cast<int>(reason)));
    }
    void Form_MouseDown(const forms::MouseEvent&) override { journal.push_back(QStringLiteral("window down")); }

    // Touches only another window, so it must not create this one.
    static void OpenTeacher();

    // The middle step fails because its folder does not exist, and the failure leaves the
    // procedure there. Count tells how far it got: "1" means stopped at the save, "never" would
    // mean that the last line ran.
    void SaveButton_Click()
    {
        Count.setText(QStringLiteral("1"));
        SaveListFile(QStringLiteral("\\NoSuchFolder\\x.txt"), {Count.text()});
        Count.setText(QStringLiteral("never"));
    }

    forms::Label Name;
    forms::PictureBox Tile;
    forms::Label TileName;
    forms::CommandButton SaveButton;
    forms::Field Count{QStringLiteral("0")};
};

class Teacher : public forms::Form {
public:
    Teacher() : Form(QStringLiteral("Teacher")) { setCaption(QStringLiteral("Teacher")); }
    void Form_Load() override
    {
        journal.push_back(QStringLiteral("Teacher load"));
        // A load that touches another window creates that one in turn.
        forms::the<Pupil>().Count.setText(QStringLiteral("5"));
    }
};

// Defined below Teacher because the<Teacher>() needs the complete class, while Pupil has to come
// first for Teacher's load to use it.
void Pupil::OpenTeacher()
{
    forms::the<Teacher>().Show();
}

class Lifetime : public ProgramFixture {
protected:
    // The test framework builds a new fixture object for each test, so the constructor is early
    // enough to clear what an earlier test left.
    Lifetime() { journal.clear(); }
};

// The button that caused the event is the left one both times. The buttons still held differ: the
// left one during a press, none once it is released.
void sendMouse(const forms::Control& control, QEvent::Type type, QPoint at)
{
    SendMouse(control, type, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
}

TEST_F(Lifetime, TouchCreatesHiddenRunsTheLoadFirstAndFindDoesNotCreate)
{
    EXPECT_EQ(forms::find<Pupil>(), nullptr);
    forms::the<Pupil>().Count.setText(QStringLiteral("3"));
    ASSERT_NE(forms::find<Pupil>(), nullptr);
    // The line above sets Count to 3, yet the load saw 0: the window is created and loaded before
    // the<Pupil>() returns it to the assignment.
    EXPECT_EQ(journal, std::vector<QString>{QStringLiteral("Pupil load, count=0")});
    EXPECT_FALSE(forms::the<Pupil>().visible());
    EXPECT_EQ(forms::the<Pupil>().Count.text(), "3");
    EXPECT_TRUE(forms::the<Pupil>().Name.visible()) << "a control's own flag holds while its window is hidden";
}

TEST_F(Lifetime, AProcedureTouchingOnlyOtherWindowsLeavesItsOwnUncreated)
{
    Pupil::OpenTeacher();
    // The teacher's load touched the pupil window, which was created then, not before.
    EXPECT_EQ(journal, (std::vector<QString>{QStringLiteral("Teacher load"), QStringLiteral("Pupil load, count=0")}));
    EXPECT_TRUE(forms::the<Teacher>().visible());
    EXPECT_FALSE(forms::the<Pupil>().visible());
    // The pupil window loaded with 0 and only then took the 5 from the teacher's load, which was
    // waiting for it.
    EXPECT_EQ(forms::the<Pupil>().Count.text(), "5");
}

TEST_F(Lifetime, HideKeepsEverythingAndCloseStartsAfreshFromDesignValues)
{
    Pupil& pupil = forms::the<Pupil>();
    pupil.Show();
    pupil.Name.setCaption(QStringLiteral("changed"));
    pupil.Name.setLeft(900);
    pupil.Hide();
    pupil.Show();
    EXPECT_EQ(pupil.Name.caption(), "changed");
    EXPECT_EQ(pupil.Name.left(), 900);

    pupil.Close();
    EXPECT_EQ(journal.back(), "Pupil close 1");
    // The closed window can't be found from the moment Close() returns, even before settle() has
    // run.
    EXPECT_EQ(forms::find<Pupil>(), nullptr);
    settle();
    // This touch creates a second window, whose constructor sets the design values again. The
    // reference pupil belongs to the closed one and must not be used from here on.
    EXPECT_EQ(forms::the<Pupil>().Name.caption(), "design name");
    EXPECT_EQ(forms::the<Pupil>().Name.left(), 120);
    forms::close<Teacher>(); // closing a window that does not exist does nothing
}

TEST_F(Lifetime, TheCloseBoxClosesWithTheUsersReasonAndTheLastCloseEndsTheProgram)
{
    int ended = 0;
    forms::Registry::instance().setOnLastWindowClosed([&] { ++ended; });
    forms::the<Pupil>().Show();
    forms::the<Teacher>().Show();
    // Closing the toolkit's window directly stands for the user's close box; it passes by
    // Form::Close(), hence the different reason in the journal.
    forms::the<Pupil>().widget()->close();
    EXPECT_EQ(journal.back(), "Pupil close 0");
    // The teacher window is still open, so this close was not the last one and the callback has
    // not run.
    EXPECT_EQ(ended, 0);
    forms::the<Teacher>().Close();
    EXPECT_EQ(ended, 1);
}

TEST_F(Lifetime, AFailureStopsTheEventKeepsWhatWasDoneAndIsReported)
{
    Pupil& pupil = forms::the<Pupil>();
    // Dispatch is the boundary a failure does not pass: it takes the failure thrown by the
    // procedure and has it reported, so the test goes on after this call. The source names the
    // window, no control, and the kind of event.
    forms::Dispatch(forms::EventSource{&pupil, nullptr, "click"}, [&] { pupil.SaveButton_Click(); });
    // An assertion that ends the test, because the lines below read failures[0].
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(pupil.Count.text(), "1") << "what ran before the failure stays done; nothing after it ran";
    EXPECT_EQ(failures[0].failure.file(), "\\NoSuchFolder\\x.txt");
    const QString message = failures[0].message();
    EXPECT_TRUE(message.contains("NoSuchFolder\\x.txt")) << qPrintable(message);
    EXPECT_TRUE(message.contains("save the changes")) << qPrintable(message);
    EXPECT_TRUE(message.endsWith(StepStoppedOutcome())) << qPrintable(message);
}

TEST_F(Lifetime, AClickRaisedByTheToolkitIsCaughtAtTheBoundary)
{
    Pupil& pupil = forms::the<Pupil>();
    pupil.Show();
    // A click takes a press and a release on the same button. The failure then arises inside the
    // toolkit's own event handling, not in a direct call as in the test before.
    sendMouse(pupil.SaveButton, QEvent::MouseButtonPress, QPoint(5, 5));
    sendMouse(pupil.SaveButton, QEvent::MouseButtonRelease, QPoint(5, 5));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(pupil.Count.text(), "1");
    EXPECT_EQ(failures[0].doing, "save the changes") << "in a teacher's words, no control names";
}

TEST_F(Lifetime, MouseEventsStayWithTheControlUnderThePointer)
{
    Pupil& pupil = forms::the<Pupil>();
    pupil.Show();
    sendMouse(pupil.TileName, QEvent::MouseButtonPress, QPoint(10, 4));
    // The press was sent at pixel 10,4 of the label: 10 x 15 = 150 and 4 x 15 = 60. The label lies
    // in Tile, which lies in the window, and neither of those may get the press as well.
    EXPECT_EQ(journal.back(), "name down 150,60") << "positions are in twips";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), QStringLiteral("tile down")), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), QStringLiteral("window down")), 0);
    // Ends the press, so that no button is left held when the test finishes.
    sendMouse(pupil.TileName, QEvent::MouseButtonRelease, QPoint(10, 4));
}

TEST_F(Lifetime, GeometryIsInTwipsAndOuterSizesIncludeTheFrame)
{
    Pupil& pupil = forms::the<Pupil>();
    // Twips to pixels at 15 each: 120 / 15 = 8, 600 / 15 = 40, 1995 / 15 = 133 and 1455 / 15 = 97.
    EXPECT_EQ(PlaceOf(pupil.Tile), QRect(8, 40, 133, 97));
    pupil.setWidth(6000);
    pupil.setHeight(4000);
    // setWidth and setHeight give the outer size, so the client area is smaller by the frame.
    EXPECT_EQ(pupil.clientWidth(), 6000 - forms::kFrameWidthTwips);
    EXPECT_EQ(pupil.clientHeight(), 4000 - forms::kFrameHeightTwips);
    pupil.Show();
    // The test counts on a screen 1920 pixels wide, which is 28800 twips. (28800 - 6000) / 2 =
    // 11400 is the left edge expected.
    EXPECT_EQ(pupil.left(), (1920 * 15 - 6000) / 2) << "centred on the screen when first shown";
}

// A window of another kind: no caption or colour of its own, and a box to type in.
class Visitor : public forms::Form {
public:
    Visitor() : Form(QStringLiteral("Visitor"))
    {
        setClientSize(4000, 2000);
        Box.place(*this, QStringLiteral("Box"), 120, 120, 1500, 300);
    }
    forms::TextBox Box;
};

// What a teacher sees of the window and where the keyboard goes.
struct Opened {
    QImage look;
    QString title;
    bool filled;
    Qt::CursorShape cursor;
    Qt::WindowStates state;
    QSize least;
    QSize most;
    // The count of widgets inside the window, which would rise if any of the previous window's
    // controls stayed behind.
    qsizetype widgets;
    bool boxHasKeyboard;
    // Compares member by member in order of declaration, so a field added here is compared without
    // further code.
    bool operator==(const Opened&) const = default;
};

Opened openedVisitor()
{
    Visitor& visitor = forms::the<Visitor>();
    visitor.Show();
    // Showing and giving the keyboard focus are finished by events, so they have to be handled
    // before the state is read.
    QCoreApplication::processEvents();
    QWidget* window = visitor.widget();
    const QWidget* box = visitor.Box.widget();
    // The focus may be on the box's widget or on one inside it, and both count. With no focus at
    // all focusWidget() is null, which is tested first.
    return {window->grab().toImage(), window->windowTitle(),  window->autoFillBackground(),
            window->cursor().shape(), window->windowState(),  window->minimumSize(),
            window->maximumSize(),    window->findChildren<QWidget*>().size(),
            QApplication::focusWidget() && (QApplication::focusWidget() == box || box->isAncestorOf(QApplication::focusWidget()))};
}

TEST_F(Lifetime, AWindowOpenedAfterAnotherClosedLooksAndTakesTheKeyboardAsANewOne)
{
    // Toolkit windows of closed forms are kept for reuse. Dropping them here makes the first
    // Visitor get a new one, the measure for the second.
    forms::Form::forgetKeptWindows();
    const Opened asNew = openedVisitor();
    EXPECT_TRUE(asNew.boxHasKeyboard);
    forms::close<Visitor>();
    settle();
    // The Visitor just closed may have left its own window behind. Dropped, it can't be the one
    // taken later, and the pupil's is.
    forms::Form::forgetKeptWindows();

    Pupil& pupil = forms::the<Pupil>();
    pupil.Show();
    pupil.setBackColor(Qt::red);
    pupil.widget()->setCursor(Qt::WaitCursor); // as a control's pointer leaves it
    pupil.widget()->setWindowState(Qt::WindowMinimized);
    // Read before the close, while pupil is still valid. Afterwards the pointer is only compared,
    // never followed.
    const QWidget* pupilsWindow = pupil.widget();
    pupil.Close();
    settle();

    const Opened again = openedVisitor();
    // Without this the comparison below could pass with two new windows and prove nothing about
    // reuse.
    ASSERT_EQ(forms::the<Visitor>().widget(), pupilsWindow) << "the closed window's toolkit window is taken";
    EXPECT_EQ(again.look, asNew.look);
    EXPECT_TRUE(again == asNew) << "title, colour, pointer, state, size limits, widgets and keyboard as new";
}

// A window that speaks as it opens: the phrase starts once the window is drawn.
class Greeting : public forms::Form {
public:
    Greeting() : Form(QStringLiteral("Greeting")) { setClientSize(3000, 2000); }
    // The load asks for the sound, so the request is made when the window is first touched, before
    // Show() is called.
    void Form_Load() override { PlaySoundFile(QStringLiteral("\\SoundEffects\\Hello")); }
};

class HeldSounds : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Set after the base set-up, so this player is the one in place when the test starts. The
        // recorder notes what reaches it in played, and the wrapper decides when that happens.
        SetSoundPlayer(HeldUntilDrawn(std::make_unique<SoundRecorder>(&played, &stops)));
    }
    // Whether a sound has started, the event loop let run for up to `ms`.
    bool startedWithin(int ms) { return QTest::qWaitFor([this] { return !played.empty(); }, ms); }
};

TEST_F(HeldSounds, APhraseAWindowsOpeningAsksForStartsOnceTheWindowIsDrawn)
{
    struct Drawn : QObject {
        std::vector<PlayedSound>* played;
        // -1 stands for no paint seen yet. Only the first paint replaces it, with the number of
        // sounds started by then.
        int soundsAtFirstPaint = -1;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && soundsAtFirstPaint < 0)
                soundsAtFirstPaint = int(played->size());
            // False lets the event go on to the window, which still has to draw itself.
            return false;
        }
    } drawn;
    drawn.played = &played;
    Greeting& greeting = forms::the<Greeting>();
    // Installed before Show(), or the first paint could be missed.
    greeting.widget()->installEventFilter(&drawn);
    greeting.Show();
    EXPECT_TRUE(played.empty()) << "not within the opening";
    ASSERT_TRUE(startedWithin(1000));
    // Fails both for a sound that came before the drawing, a count of 1, and for a window never
    // painted, which leaves -1.
    EXPECT_EQ(drawn.soundsAtFirstPaint, 0) << "the window was drawn first";
    EXPECT_EQ(played.front().relative, "\\SoundEffects\\Hello");

    // Once on the screen, a sound waits for nothing but the end of the event that asks for it.
    played.clear();
    PlaySoundFile(QStringLiteral("\\SoundEffects\\Again"));
    // The event loop has not run since the request, so nothing may have started; one round of it
    // below is enough.
    EXPECT_TRUE(played.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(HeldSounds, AWindowNeverDrawnHoldsTheSoundAQuarterOfASecondAtMostAndAStopCancelsIt)
{
    // No window is opened here, so no drawing will end the hold and only its time limit can.
    HoldSoundWhileAWindowOpens();
    PlaySoundFile(QStringLiteral("\\SoundEffects\\Hello"));
    EXPECT_FALSE(startedWithin(100));
    EXPECT_TRUE(startedWithin(1000)) << "let go after a quarter of a second";

    played.clear();
    HoldSoundWhileAWindowOpens();
    PlaySoundFile(QStringLiteral("\\SoundEffects\\Hello"));
    StopAllSound();
    // The hold ends after the stop. Were the request still waiting, it would start now, and 400 ms
    // is also longer than the quarter second after which a held sound goes by itself.
    LetGoOfSound();
    EXPECT_FALSE(startedWithin(400)) << "stopped before it started";
}

} // namespace
} // namespace quillon::test
