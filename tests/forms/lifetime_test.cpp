// The window lifetime, the failure boundary and the event rules of the forms layer, on two
// small windows made for the purpose.
#include "support/TestProgram.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

namespace quillon::test {
namespace {

// Shared by both windows and the tests, and written in the order things happen, so comparing it
// whole also checks the order of loads and closes.
std::vector<QString> journal;

// Its handlers only write to the journal, apart from SaveList_Click, which fails halfway on
// purpose. The captions and positions set in the constructor are the design values a fresh window
// must show again after a close.
class Pupil : public forms::Form {
public:
    Pupil() : Form(QStringLiteral("Pupil"))
    {
        setCaption(QStringLiteral("Pupil"));
        setClientSize(3000, 2000);
        Name.place(*this, QStringLiteral("Name"), 120, 120, 1500, 300);
        Name.setCaption(QStringLiteral("design name"));
        Tile.place(*this, QStringLiteral("Tile"), 120, 600, 1995, 1455);
        // Lies inside Tile at its top left corner, so a press on it is also within Tile and would
        // be journalled twice if it were passed on to the parent.
        TileName.place(Tile, QStringLiteral("TileName"), 0, 0, 1920, 375);
        SaveList.place(*this, QStringLiteral("SaveList"), 2000, 120, 900, 400);
        SaveList.addItem(QStringLiteral("Save"));
        SaveList.onClick = [this] { SaveList_Click(); };
        Tile.onMouseDown = [](const forms::MouseEvent&) { journal.push_back(QStringLiteral("tile down")); };
        TileName.onMouseDown = [](const forms::MouseEvent& e) {
            journal.push_back(QStringLiteral("name down %1,%2").arg(e.x).arg(e.y));
        };
    }
    // Records Count as the load sees it. A value of 0 proves the load ran before the assignment
    // that caused the window to be created.
    void Form_Load() override { journal.push_back(QStringLiteral("Pupil load, count=") + Count.text()); }
    void Form_QueryUnload(forms::CloseReason reason) override
    {
        journal.push_back(QStringLiteral("Pupil close %1").arg(static_cast<int>(reason)));
    }
    void Form_Click() override { journal.push_back(QStringLiteral("window click")); }

    // Touches only another window, so it must not create this one.
    static void OpenTeacher();

    // The save goes to a folder that does not exist and fails, so the last line is not reached and
    // Count stays at 1. A Count of "never" would mean the failure had been swallowed inside the
    // handler.
    void SaveList_Click()
    {
        Count.setText(QStringLiteral("1"));
        SaveListFile(QStringLiteral("\\NoSuchFolder\\x.txt"), {Count.text()});
        Count.setText(QStringLiteral("never"));
    }

    forms::Label Name;
    forms::PictureBox Tile;
    forms::Label TileName;
    forms::ListBox SaveList;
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

// Defined here because the<Teacher> needs the complete class. Being static, it runs without a
// Pupil object.
void Pupil::OpenTeacher()
{
    forms::the<Teacher>().Show();
}

class Lifetime : public ProgramFixture {
protected:
    // The journal outlives each test, so it is emptied before the test body runs; otherwise
    // entries from an earlier test would spoil the exact comparisons.
    Lifetime() { journal.clear(); }
};

// Follows Qt's rule for the buttons held: a press already counts its own button as down, a release
// no longer does.
void sendMouse(const forms::Control& control, QEvent::Type type, QPoint at)
{
    SendMouse(control, type, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
}

TEST_F(Lifetime, TouchCreatesHiddenRunsTheLoadFirstAndFindDoesNotCreate)
{
    EXPECT_EQ(forms::find<Pupil>(), nullptr);
    forms::the<Pupil>().Count.setText(QStringLiteral("3"));
    ASSERT_NE(forms::find<Pupil>(), nullptr);
    // Count reads 0 here although the test set it to 3: creation and load finish before the
    // caller's setText is applied.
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
    EXPECT_EQ(forms::the<Pupil>().Count.text(), "5");
}

TEST_F(Lifetime, HideKeepsEverythingAndCloseStartsAfreshFromDesignValues)
{
    // This reference is good until Close. Afterwards the window is fetched again through the
    // registry, which builds a new one.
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
    // The registry forgets the window as soon as it is closed, before settle lets pending events
    // run.
    EXPECT_EQ(forms::find<Pupil>(), nullptr);
    settle();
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
    // Closes the Qt widget, as the close box does, and gives reason 0, where the form's own Close
    // gives 1. Teacher is still open, so the callback must not run yet.
    forms::the<Pupil>().widget()->close();
    EXPECT_EQ(journal.back(), "Pupil close 0");
    EXPECT_EQ(ended, 0);
    forms::the<Teacher>().Close();
    EXPECT_EQ(ended, 1);
}

TEST_F(Lifetime, AFailureStopsTheEventKeepsWhatWasDoneAndIsReported)
{
    Pupil& pupil = forms::the<Pupil>();
    // Calls the boundary directly, with no toolkit event involved. The failure ends the lambda,
    // and Dispatch records it in failures and returns normally.
    forms::Dispatch(forms::EventSource{&pupil, nullptr, "click"}, [&] { pupil.SaveList_Click(); });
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
    // On its line, as the toolkit hands a press and a release to the list.
    QTest::mouseClick(static_cast<QListWidget*>(pupil.SaveList.widget())->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(pupil.Count.text(), "1");
    EXPECT_EQ(failures[0].doing, "save the changes") << "in a teacher's words, no control names";
}

TEST_F(Lifetime, MouseEventsStayWithTheControlUnderThePointer)
{
    Pupil& pupil = forms::the<Pupil>();
    pupil.Show();
    sendMouse(pupil.TileName, QEvent::MouseButtonPress, QPoint(10, 4));
    // At 15 twips to the pixel, 10 and 4 pixels become 150 and 60.
    EXPECT_EQ(journal.back(), "name down 150,60") << "positions are in twips";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), QStringLiteral("tile down")), 0);
    sendMouse(pupil.TileName, QEvent::MouseButtonRelease, QPoint(10, 4));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), QStringLiteral("window click")), 0);
}

TEST_F(Lifetime, GeometryIsInTwipsAndOuterSizesIncludeTheFrame)
{
    Pupil& pupil = forms::the<Pupil>();
    // The design values divided by 15: 120 and 600 give 8 and 40, 1995 and 1455 give 133 and 97.
    EXPECT_EQ(PlaceOf(pupil.Tile), QRect(8, 40, 133, 97));
    pupil.setWidth(6000);
    pupil.setHeight(4000);
    EXPECT_EQ(pupil.clientWidth(), 6000 - forms::kFrameWidthTwips);
    EXPECT_EQ(pupil.clientHeight(), 4000 - forms::kFrameHeightTwips);
    pupil.Show();
    // The fixture's screen is 1920 pixels wide, which is 28800 twips; less the window's 6000 and
    // halved, that leaves 11400 on each side.
    EXPECT_EQ(pupil.left(), (1920 * 15 - 6000) / 2) << "centred on the screen when first shown";
}

} // namespace
} // namespace quillon::test
