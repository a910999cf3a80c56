// The dock: its place at the screen's right edge, its three layouts, the hover pictures,
// start-up failures and Exit.
#include "app/DockBar.h"
#include "app/FirstTime.h"
#include "app/HelpWindow.h"
#include "forms/Message.h"
#include "rosters/RosterFiles.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <optional>

namespace quillon::test {
namespace {

const QString kDockFolder = QStringLiteral("\\ResourceFiles\\DockWendle\\");
const QString kRosterNumber = QStringLiteral("\\StudentRosters\\RosterNumber.txt");

struct ToolPictures {
    forms::Image DockBar::*button;
    const char* normal;
    const char* hover;
};

const ToolPictures kTools[] = {
    {&DockBar::BankButton, "BankButton.bmp", "BankButtonbig.bmp"},
    {&DockBar::TakeAttendanceButton, "AttendanceButton.bmp", "AttendanceButtonBIG.bmp"},
    {&DockBar::ExitButton, "ExitButton.bmp", "ExitButtonbig.bmp"},
    {&DockBar::EditRosterButton, "EditRosterButton.bmp", "EditRosterButtonBIG.bmp"},
    {&DockBar::WeatherButton, "WeatherButton.bmp", "WeatherButtonBIG.bmp"},
    {&DockBar::LiteracyStations, "LiteracyStationButton.bmp", "LiteracyStationButtonBIG.bmp"},
    {&DockBar::TrafficLightsButton, "TrafficLightButton.bmp", "TrafficLightButtonBIG.bmp"},
    {&DockBar::CalendarButton, "CalendarButton.bmp", "CalendarButtonBIG.bmp"},
    {&DockBar::HotLunchBuyerButton, "HotLunchButton.bmp", "HotLunchButtonBIG.bmp"},
    {&DockBar::TimerButton, "TimerButton.bmp", "TimerButtonBIG.bmp"},
    {&DockBar::SoundsButton, "SoundsButton.bmp", "SoundsButtonBIG.bmp"},
    {&DockBar::WhiteBoardButton, "HelpButton.bmp", "HelpButtonBIG.bmp"},
};

// The left column with Hide, and the right column with Exit.
std::vector<forms::Image*> leftColumn(DockBar& dock)
{
    return {&dock.SoundsButton, &dock.HotLunchBuyerButton, &dock.TrafficLightsButton,
            &dock.LiteracyStations, &dock.EditRosterButton, &dock.BankButton, &dock.HideButton};
}

std::vector<forms::Image*> rightColumn(DockBar& dock)
{
    return {&dock.WhiteBoardButton, &dock.TimerButton, &dock.CalendarButton,
            &dock.WeatherButton, &dock.TakeAttendanceButton, &dock.ExitButton};
}

class Dock : public ProgramFixture {
protected:
    // The dock's right edge on the screen's, vertically centred, at this width.
    void expectDocked(const DockBar& dock, int width)
    {
        const QSize screen = forms::ScreenSizeTwips();
        EXPECT_EQ(dock.width(), width);
        EXPECT_EQ(dock.height(), 8475);
        EXPECT_EQ(dock.left() + dock.width(), screen.width());
        // Within a pixel: a shown window's place is counted in whole pixels.
        EXPECT_NEAR(dock.top(), (screen.height() - 8475) / 2, forms::kTwipsPerPixel - 1);
    }

    void expectColumnsAt(DockBar& dock, int left, int right)
    {
        for (forms::Image* button : leftColumn(dock))
            EXPECT_EQ(button->left(), left) << qPrintable(button->name());
        for (forms::Image* button : rightColumn(dock))
            EXPECT_EQ(button->left(), right) << qPrintable(button->name());
    }

    void expectNormalLayout(DockBar& dock)
    {
        expectDocked(dock, 2865);
        expectColumnsAt(dock, 240, 1560);
        EXPECT_FALSE(dock.ChimeButton.visible());
        EXPECT_FALSE(dock.CloseButton.visible());
        EXPECT_EQ(dock.picture().path, kDockFolder + "DockBackGREY4.bmp");
    }

    void expectSubBarLayout(DockBar& dock)
    {
        expectDocked(dock, 4260);
        expectColumnsAt(dock, 1680, 3000);
        EXPECT_TRUE(dock.ChimeButton.visible());
        EXPECT_EQ(dock.ChimeButton.left(), 120);
        EXPECT_EQ(dock.ChimeButton.top(), 600);
        EXPECT_TRUE(dock.CloseButton.visible());
        EXPECT_EQ(dock.CloseButton.left(), 120);
        EXPECT_EQ(dock.CloseButton.top(), 7320);
        EXPECT_EQ(dock.picture().path, kDockFolder + "DockBackBLUESOUND4.bmp");
    }

    // The tool button showing its hover picture, or null when all show their normal ones.
    const ToolPictures* hovered(DockBar& dock)
    {
        const ToolPictures* found = nullptr;
        for (const ToolPictures& tool : kTools) {
            const QString shown = (dock.*tool.button).picture().path;
            if (shown == kDockFolder + tool.hover) {
                EXPECT_EQ(found, nullptr) << "two buttons show their hover pictures";
                found = &tool;
            } else {
                EXPECT_EQ(shown, kDockFolder + tool.normal);
            }
        }
        return found;
    }

    static void moveMouseOver(const forms::Control& control)
    {
        SendMouse(control, QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton);
    }

    // The failures reported so far, for a test that expects none.
    std::string reported() const
    {
        std::string text;
        for (const ReportedFailure& f : failures)
            text += FailureMessage(f.failure, f.doing).toStdString() + "\n";
        return text;
    }
};

TEST_F(Dock, StartsAtTheRightEdgeCentredInTheNormalLayoutOnEveryScreen)
{
    const QSize screens[] = {{1920, 1080}, {1024, 768}, {800, 500}};
    for (const QSize& screen : screens) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        forms::SetScreenSizeOverride(screen);
        DockBar& dock = forms::the<DockBar>();

        expectNormalLayout(dock);
        EXPECT_TRUE(dock.topmost());
        EXPECT_EQ(dock.borderStyle(), forms::BorderStyle::None);
        EXPECT_EQ(dock.caption(), "Quillon");
        EXPECT_EQ(dock.ResolutionTXT.text(), QString::number(screen.height()));
        EXPECT_EQ(dock.RosNumTXT.text(), "0") << "the shipped count";
        EXPECT_EQ(dock.SuborFullTXT.text(), "Full");
        EXPECT_EQ(hovered(dock), nullptr);
        EXPECT_TRUE(failures.empty()) << reported();
        dock.Close();
        settle();
    }
}

// On a screen lower than the dock (a small one, or a large one at a scale factor of 2) the dock
// is drawn smaller and stands whole on the screen, by its size as shown, its right edge on the
// screen's right edge.
TEST_F(Dock, StandsWholeOnAScreenLowerThanItselfByItsSizeAsShown)
{
    const QSize screens[] = {{800, 500}, {683, 384}, {640, 480}, {1920, 1080}};
    for (const QSize& screen : screens) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        forms::SetScreenSizeOverride(screen);
        DockBar& dock = forms::the<DockBar>();
        dock.Show();
        const QRect shown = dock.widget()->geometry();
        EXPECT_EQ(shown.right() + 1, screen.width());
        EXPECT_GE(shown.top(), 0);
        EXPECT_LE(shown.bottom() + 1, screen.height());
        EXPECT_LE(qAbs(shown.top() - (screen.height() - shown.bottom() - 1)), 1) << "in the middle of the height";
        EXPECT_EQ(forms::ReservedStripPixels(), shown.width()) << "the strip is as wide as the dock shown";
        dock.SoundsButton_Click();
        EXPECT_EQ(dock.widget()->geometry().right() + 1, screen.width()) << "the sounds sub-bar too";
        dock.Close();
        settle();
    }
}

// Moved by the window manager (a person's drag, a window-move command), off the screen or just
// aside, in any layout, the dock goes back to its place and keeps its strip.
TEST_F(Dock, MovedFromOutsideGoesBackToTheRightEdge)
{
    const QSize screens[] = {{1366, 768}, {800, 600}};
    for (const QSize& screen : screens) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        forms::SetScreenSizeOverride(screen);
        DockBar& dock = forms::the<DockBar>();
        dock.Show();
        settle();
        const struct {
            const char* layout;
            std::function<void()> enter;
        } layouts[] = {
            {"normal", [] {}},
            {"sounds sub-bar", [&] { Click(dock.SoundsButton); }},
            {"hide strip", [&] { Click(dock.HideButton); }},
        };
        for (const auto& layout : layouts) {
            SCOPED_TRACE(layout.layout);
            layout.enter();
            const QRect docked = dock.widget()->frameGeometry();
            const int strip = forms::ReservedStripPixels();
            for (const QPoint to : {QPoint(-500, 900), QPoint(docked.x() - 40, docked.y() + 30)}) {
                dock.widget()->windowHandle()->setFramePosition(to);
                for (int round = 0; round < 3; ++round)
                    settle();
                const QRect at = dock.widget()->frameGeometry();
                EXPECT_EQ(at, docked) << at.x() << "," << at.y() << " in place of " << docked.x() << "," << docked.y();
                EXPECT_EQ(forms::ReservedStripPixels(), strip);
            }
        }
        dock.Close();
        settle();
    }
}

TEST_F(Dock, CountIsTheLastItemOfItsFile)
{
    writeBytes(kRosterNumber, "2\r\n4\r\n");
    EXPECT_EQ(forms::the<DockBar>().RosNumTXT.text(), "4");
    EXPECT_TRUE(failures.empty()) << reported();
}

// A count file that cannot be read, or holds no count of rosters, is told once; the dock takes
// the count afresh from the class names and still finishes its layout.
TEST_F(Dock, AnUnreadableCountIsToldOnceAndRecountedFromTheClassNames)
{
    const std::optional<QByteArray> contents[] = {std::nullopt, QByteArray(""), QByteArray("twelve\r\n"),
                                                  QByteArray("7\r\n"), QByteArray("-1\r\n"), QByteArray("2.5\r\n")};
    SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 2), {QStringLiteral("Room 2")});
    SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 5), {QStringLiteral("Grade 5 Students")});
    for (const auto& bytes : contents) {
        const std::string what = bytes ? bytes->toStdString() : "missing";
        if (bytes)
            writeBytes(kRosterNumber, *bytes);
        else
            removeFile(kRosterNumber);
        DockBar& dock = forms::the<DockBar>();
        EXPECT_EQ(dock.RosNumTXT.text(), "2") << what;
        EXPECT_EQ(dock.width(), 2865) << what << ": the layout is finished";
        // Attendance reads the count again: it goes by the recount, never silently nowhere.
        dock.TakeAttendanceButton.onClick();
        EXPECT_EQ(dock.RosNumTXT.text(), "2") << what;
        dock.ExitButton.onClick();
        EXPECT_EQ(CrLfLines(bytesOf(kRosterNumber)), QStringList{"2"}) << what;
        settle();
        forms::Registry::instance().reset();
    }
    // Told once until the program restarts, however often it is read.
    ASSERT_EQ(failures.size(), 1u) << reported();
    EXPECT_EQ(failures[0].failure.file(), kRosterNumber);
}

TEST_F(Dock, SoundsSubBarCloseHideAndTheStripComeBackInTheNormalLayout)
{
    DockBar& dock = forms::the<DockBar>();
    dock.Show();

    Click(dock.SoundsButton);
    expectSubBarLayout(dock);
    Click(dock.SoundsButton);
    expectSubBarLayout(dock);

    Click(dock.ChimeButton);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].relative, "\\ResourceFiles\\Sounds\\CHIME.WAV");

    Click(dock.CloseButton);
    expectNormalLayout(dock);

    // From the normal layout: hide, then a click on the strip.
    Click(dock.HideButton);
    expectDocked(dock, 285);
    expectColumnsAt(dock, 240, 1560);
    dock.Form_Click();
    expectNormalLayout(dock);

    // From the sub-bar: the strip keeps the sub-bar's places, and comes back normal.
    Click(dock.SoundsButton);
    Click(dock.HideButton);
    expectDocked(dock, 285);
    expectColumnsAt(dock, 1680, 3000);
    EXPECT_TRUE(dock.ChimeButton.visible());
    dock.Form_Click();
    expectNormalLayout(dock);

    // A background click in the normal layout changes nothing.
    dock.Form_Click();
    expectNormalLayout(dock);
    Click(dock.SoundsButton);
    dock.Form_Click();
    expectNormalLayout(dock);

    EXPECT_EQ(dock.ResolutionTXT.text(), "1080") << "read once at start-up";
    EXPECT_TRUE(failures.empty()) << reported();
}

TEST_F(Dock, LayoutsFollowTheScreenTheyAreMadeOn)
{
    DockBar& dock = forms::the<DockBar>();
    forms::SetScreenSizeOverride(QSize(1280, 720));
    Click(dock.SoundsButton);
    expectDocked(dock, 4260);
    EXPECT_EQ(dock.ResolutionTXT.text(), "1080") << "never read again after start-up";
}

TEST_F(Dock, OnlyTheToolButtonUnderTheMouseShowsItsHoverPicture)
{
    DockBar& dock = forms::the<DockBar>();
    dock.Show();

    for (const ToolPictures& tool : kTools) {
        moveMouseOver(dock.*tool.button);
        EXPECT_EQ(hovered(dock), &tool) << tool.normal;
    }

    // Hide, close and chime keep their own pictures and leave the last hover picture shown.
    Click(dock.SoundsButton);
    moveMouseOver(dock.BankButton);
    for (forms::Image* own : {&dock.HideButton, &dock.CloseButton, &dock.ChimeButton}) {
        const QString design = own->picture().path;
        moveMouseOver(*own);
        EXPECT_EQ(own->picture().path, design);
        EXPECT_EQ(hovered(dock), &kTools[0]) << qPrintable(own->name());
    }

    // The mouse over the background: every tool button is back to normal.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), dock.widget()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dock.widget(), &move);
    EXPECT_EQ(hovered(dock), nullptr);
    EXPECT_TRUE(failures.empty()) << reported();
}

// A click made while the program was busy, after a click that changes the dock's layout, is
// handled only once the dock stands in its new place: it acts on what was under the pointer on
// the screen when it was made.
struct LayoutChangeCase {
    const char* name;
    forms::Image DockBar::*layout; // the layout the clicks were made on (normal when null)
    forms::Image DockBar::*change; // the first click, which changes the layout
    forms::Image DockBar::*aim;    // the second, made before the first was handled,
    std::optional<QPoint> inside;  // at this point of the button (its middle when none)
    int width;                     // the dock's width afterwards
    QStringList opened;            // the windows open afterwards besides the dock
};

class DockLayoutChange : public Dock, public testing::WithParamInterface<LayoutChangeCase> {};

TEST_P(DockLayoutChange, AClickWaitingMeanwhileActsOnWhatWasUnderThePointer)
{
    const LayoutChangeCase& c = GetParam();
    bool ended = false;
    forms::Registry::instance().setOnLastWindowClosed([&] { ended = true; });
    DockBar& dock = forms::the<DockBar>();
    dock.Show();
    if (c.layout)
        Click(dock.*c.layout);
    const PointerPlace second = PointerOver(dock.*c.aim, c.inside);

    ClickMadeEarlier(dock, PointerOver(dock.*c.change));
    ClickMadeEarlier(dock, second);

    ASSERT_FALSE(ended);
    EXPECT_FALSE(dock.isClosed());
    expectDocked(dock, c.width);
    QStringList opened;
    for (const forms::Form* form : forms::Registry::instance().openForms()) {
        if (form != &dock)
            opened << form->className();
    }
    EXPECT_EQ(opened.join(", ").toStdString(), c.opened.join(", ").toStdString());
    EXPECT_TRUE(failures.empty()) << reported();
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DockLayoutChange,
    testing::Values(
        // Hide in both layouts; where it stood in the window, Exit stands now.
        LayoutChangeCase{"SubBarClosedThenHide", &DockBar::SoundsButton, &DockBar::CloseButton, &DockBar::HideButton,
                         std::nullopt, 285, {}},
        // The bank button's left edge is off the screen now: nothing was under the pointer. Where
        // it stood in the window, the strip shows the button's sliver.
        LayoutChangeCase{"HiddenThenBanksEdge", nullptr, &DockBar::HideButton, &DockBar::BankButton, QPoint(1, 30), 285, {}},
        // The timer moved with its column; where it stood in the window, hot lunch stands now.
        LayoutChangeCase{"SubBarOpenedThenTimer", nullptr, &DockBar::SoundsButton, &DockBar::TimerButton, std::nullopt,
                         4260, {"CountDownTimer"}}),
    NameFrom(&LayoutChangeCase::name));

// A start-up step that fails: what is missing, and the width the dock was left at.
struct StartUpCase {
    QString missing;
    int width;
};

class DockStartUp : public Dock, public testing::WithParamInterface<StartUpCase> {
protected:
    // The pictures' folders are shared with the build; a picture is taken away from this
    // test's own copy of its folder.
    void takeAway(const QString& relative)
    {
        const QString file = pathOf(relative);
        const QFileInfo folder(QFileInfo(file).path());
        if (folder.isSymLink()) {
            const QString shared = folder.symLinkTarget();
            QFile::remove(folder.filePath());
            QDir().mkpath(folder.filePath());
            for (const QFileInfo& entry : QDir(shared).entryInfoList(QDir::Files))
                QFile::link(entry.filePath(), folder.filePath() + QLatin1Char('/') + entry.fileName());
        }
        ASSERT_FALSE(QFileInfo(QFileInfo(file).path()).isSymLink());
        QFile::remove(file);
    }
};

TEST_P(DockStartUp, FailureIsReportedAndTheDockStaysWithAWayOut)
{
    const StartUpCase& c = GetParam();
    takeAway(c.missing);

    DockBar& dock = forms::the<DockBar>();

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), c.missing);
    EXPECT_TRUE(FailureMessage(failures[0].failure, failures[0].doing).contains(ShownPath(c.missing)));
    EXPECT_EQ(dock.width(), c.width);
    EXPECT_EQ(dock.left() + dock.width(), forms::ScreenSizeTwips().width());
    EXPECT_FALSE(dock.ExitButton.picture().isNull()) << "Exit can still be seen";
    EXPECT_TRUE(dock.ExitButton.visible());
}

INSTANTIATE_TEST_SUITE_P(MissingFiles, DockStartUp,
                         testing::Values(StartUpCase{kDockFolder + "DockBackGREY4.bmp", 2310},
                                         StartUpCase{kDockFolder + "BankButton.bmp", 2310}),
                         NameFrom(&StartUpCase::missing));

// A window with save steps of its own, which Exit must not run.
class BoardWithSave : public forms::Form {
public:
    BoardWithSave() : forms::Form(QStringLiteral("BoardWithSave")) {}
    void Form_QueryUnload(forms::CloseReason reason) override { *closedWith = reason; }
    static inline std::optional<forms::CloseReason>* closedWith = nullptr;
};

TEST_F(Dock, ExitWritesTheCountStopsTheSoundClosesEveryWindowAndEndsTheProgram)
{
    std::optional<forms::CloseReason> boardClosedWith;
    BoardWithSave::closedWith = &boardClosedWith;
    bool ended = false;
    forms::Registry::instance().setOnLastWindowClosed([&] { ended = true; });

    DockBar& dock = forms::the<DockBar>();
    dock.Show();
    forms::the<BoardWithSave>(); // hidden, as a board left by its Exit is
    Click(dock.WhiteBoardButton);
    forms::the<FirstTime>().Show();
    dock.RosNumTXT.setText(QStringLiteral("3"));
    const int stopsBefore = stops;

    Click(dock.ExitButton);

    EXPECT_EQ(CrLfLines(bytesOf(kRosterNumber)), QStringList{"3"});
    EXPECT_GT(stops, stopsBefore);
    EXPECT_EQ(boardClosedWith, forms::CloseReason::Program) << "closed by the program, not by the user";
    EXPECT_TRUE(forms::Registry::instance().empty());
    EXPECT_TRUE(ended);
    EXPECT_TRUE(failures.empty()) << reported();
}

TEST_F(Dock, ClosedFromOutsideTheProgramStillEnds)
{
    bool ended = false;
    forms::Registry::instance().setOnLastWindowClosed([&] { ended = true; });
    DockBar& dock = forms::the<DockBar>();
    Click(dock.WhiteBoardButton);
    forms::the<HelpWindow>().Hide();

    dock.Close(forms::CloseReason::User);

    EXPECT_TRUE(forms::Registry::instance().empty());
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace quillon::test
