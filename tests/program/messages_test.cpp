// What a teacher is told when a step cannot be finished: the step they took, in plain words
// ("Quillon could not open the points bank"), the file and what is wrong with it, and what came
// of it, whether the step stopped there or the program dealt with it and carried on.
#include "app/DockBar.h"
#include "hotlunch/HotLunchMenuEditor.h"
#include "hotlunch/HotLunchOrders.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "rosters/RosterFiles.h"
#include "rosters/RosterPicker.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

namespace quillon::test {
namespace {

using rosters::RosterFile;
namespace stem = rosters::stem;

// A test on this class breaks a file, clicks through to the step that needs it, then reads the
// failure the fixture gathered in `failures` through `told`.
class Messages : public ProgramFixture {
protected:
    // `inUse` rosters, each of three students.
    void rosters(int inUse)
    {
        // Rosters count from 1, so rosters(2) writes "Room 1" and "Room 2" and then saves "2" as
        // the number in use. Calling it again puts back a names file an earlier pass removed.
        for (int n = 1; n <= inUse; ++n)
            WriteRoster(n, {.names = ClassOf(3), .className = QStringLiteral("Room %1").arg(n)});
        // Before `::` the compiler passes over functions, so `rosters` here is the namespace and
        // not this method.
        SaveListFile(rosters::kRosterNumberFile, {QString::number(inUse)});
    }
    DockBar& dock() { return forms::the<DockBar>(); }
    RosterPicker& shownPicker()
    {
        for (forms::Form* form : forms::Registry::instance().openForms()) {
            if (auto* picker = dynamic_cast<RosterPicker*>(form); picker && picker->visible())
                return *picker;
        }
        // A reference cannot stand for "none", so the exception ends the test, along with any
        // passes its loop has left.
        throw std::runtime_error("no roster picker is shown");
    }
    // The one message told, in full.
    QString told()
    {
        // EXPECT and not ASSERT, since ASSERT may only stand in a function returning void. The
        // lambda runs only when the count is wrong, to list what was told instead.
        EXPECT_EQ(failures.size(), 1u) << [&] {
            std::string all;
            for (const ReportedFailure& f : failures)
                all += f.message().toStdString() + "\n";
            return all;
        }();
        // A wrong count does not end the test: with no failure the caller gets an empty string,
        // which then fails its own checks.
        return failures.empty() ? QString() : failures[0].message();
    }
};

// A tool the dock opens on a roster, by each of its roads.
struct RosterToolCase {
    const char* name;
    // A pointer to member lets the table stand without a dock; the button is picked out of the
    // current one at each click.
    forms::Image DockBar::*button;
    const char* words; // the step, as the teacher is told it
};

const RosterToolCase kRosterTools[] = {
    {"attendance", &DockBar::TakeAttendanceButton, "open the attendance screen"},
    {"bank", &DockBar::BankButton, "open the points bank"},
    {"literacy", &DockBar::LiteracyStations, "open the literacy station tracker"},
    {"traffic light", &DockBar::TrafficLightsButton, "open the traffic light"},
};

// The four tools by two roads make eight passes in one fixture, so each pass has to clear up after
// itself.
TEST_F(Messages, OpeningARosterToolOnAClassThatCannotBeReadNamesTheToolOnEveryRoad)
{
    for (const RosterToolCase& tool : kRosterTools) {
        for (const bool throughPicker : {false, true}) {
            SCOPED_TRACE(std::string(tool.name) + (throughPicker ? ", picker row" : ", dock"));
            // With one roster in use the click opens it straight away; with two the picker comes
            // first. The roster whose names are removed is the one then opened.
            const int roster = throughPicker ? 2 : 1;
            rosters(roster);
            removeFile(RosterFile(stem::Names, roster));

            Click(dock().*tool.button);
            // The rows are indexed by roster number, so this is Roster2, not the third roster.
            if (throughPicker)
                Click(shownPicker().Roster[2]);

            const QString message = told();
            // The second arg fills both %2 places: "open the points bank" with roster 2 gives
            // "Quillon could not open the points bank: StudentRosters\Roster2\Roster2.txt is
            // missing."
            EXPECT_TRUE(message.startsWith(
                QStringLiteral("Quillon could not %1: StudentRosters\\Roster%2\\Roster%2.txt is missing.")
                    .arg(QString::fromLatin1(tool.words))
                    .arg(roster)))
                << qPrintable(message);
            EXPECT_TRUE(message.endsWith(StepStoppedOutcome())) << qPrintable(message);
            // Left in place, this failure would make `told` count two in the next pass.
            failures.clear();
            forms::Registry::instance().reset();
            settle();
        }
    }
}

// Any other step, by what the teacher did and what went wrong.
class Steps;
// `Steps` is only declared beforehand because the two types name each other: `act` takes a Steps,
// and Steps takes a StepCase as its parameter.
struct StepCase {
    const char* name;
    std::function<void(Steps&)> act;
    const char* message; // how the message starts
    bool stopped; // or the program carried on
};

// The cases' lambdas stand outside the class and cannot reach protected members, so those they use
// are made public here.
class Steps : public Messages, public testing::WithParamInterface<StepCase> {
public:
    using Messages::dock;
    using Messages::rosters;
    using ProgramFixture::folder;
    using ProgramFixture::pathOf;
    using ProgramFixture::removeFile;
    using ProgramFixture::writeBytes;
};

const QString kCharts = QStringLiteral("\\TrackerSettings\\Roster1\\SavedTrackerCharts");

TEST_P(Steps, AreToldInTheTeachersWordsWithWhatCameOfThem)
{
    const StepCase& c = GetParam();
    c.act(*this);
    const QString message = told();
    EXPECT_TRUE(message.startsWith(QString::fromLatin1(c.message))) << qPrintable(message);
    // A step that carried on is only checked for not claiming it was "not carried out"; how its
    // message ends is left open.
    if (c.stopped)
        EXPECT_TRUE(message.endsWith(StepStoppedOutcome())) << qPrintable(message);
    else
        EXPECT_FALSE(message.contains(QStringLiteral("not carried out"))) << qPrintable(message);
}

// Each case runs in a fixture of its own, so none has to undo its damage.
INSTANTIATE_TEST_SUITE_P(Messages, Steps,
    testing::Values(
        StepCase{"the hot-lunch orders",
            [](Steps& t) {
                t.removeFile(QStringLiteral("\\ResourceFiles\\HotLunch\\Meals1.txt"));
                Click(t.dock().HotLunchBuyerButton);
            },
            "Quillon could not open the hot-lunch orders: ResourceFiles\\HotLunch\\Meals1.txt is missing.", true},
        StepCase{"the calendar",
            [](Steps& t) {
                t.removeFile(QStringLiteral("\\ResourceFiles\\Calendar\\March.bmp"));
                Click(t.dock().CalendarButton);
            },
            "Quillon could not open the calendar: ResourceFiles\\Calendar\\March.bmp is missing.", true},
        StepCase{"a menu save",
            [](Steps& t) {
                Click(t.dock().HotLunchBuyerButton);
                Click(forms::the<HotLunchOrders>().EditMenuButton);
                forms::the<HotLunchMenuEditor>().PricesLBL[0].setText(QStringLiteral("$9")); // so the save writes
                // A folder holding another folder takes the name the save writes to first, so the
                // write fails with the system's "Is a directory", while the message names
                // Prices1.txt itself.
                QDir(t.folder).mkpath(QStringLiteral("ResourceFiles/HotLunch/Prices1.txt.quillon-new/in the way"));
                Click(forms::the<HotLunchMenuEditor>().ExitButton);
            },
            "Quillon could not save the changes on the hot-lunch menu editor: ResourceFiles\\HotLunch\\Prices1.txt "
            "could not be saved (Is a directory).",
            true},
        StepCase{"a picture of the dock",
            [](Steps& t) {
                t.removeFile(QStringLiteral("\\ResourceFiles\\DockWendle\\SoundsButtonBIG.bmp"));
                // A move with no button held is enough to call for the BIG picture.
                SendMouse(t.dock().SoundsButton, QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton);
            },
            "Quillon could not show a picture on the dock: ResourceFiles\\DockWendle\\SoundsButtonBIG.bmp is missing.",
            true},
        StepCase{"the count of rosters",
            [](Steps& t) {
                t.rosters(1);
                // Removed after `rosters` has written it, so the class itself is sound and only
                // the count is lost.
                t.removeFile(rosters::kRosterNumberFile);
                Click(t.dock().TakeAttendanceButton);
            },
            "Quillon could not read the saved number of class rosters: StudentRosters\\RosterNumber.txt is missing.",
            false},
        StepCase{"a picture of the chart",
            [](Steps& t) {
                t.rosters(1);
                Click(t.dock().LiteracyStations);
                Click(forms::the<LiteracyBoard>().OptionsButton);
                Click(forms::the<TrackerOptions>().ViewTrackerChartButton);
                Click(forms::the<WeekdayChooser>().ChooseAllWeek);
                // The folder has to go first, as a file cannot be created under its name. With a
                // plain file there, no picture can be saved inside, and the chart window is
                // already open by then.
                QDir(t.pathOf(kCharts)).removeRecursively();
                t.writeBytes(kCharts, "not a folder");
                Click(forms::the<WeekChartWindow>().SaveScreenButton);
            },
            "Quillon could not save the chart as a picture: ", true}),
    NameFrom(&StepCase::name));

} // namespace
} // namespace quillon::test
