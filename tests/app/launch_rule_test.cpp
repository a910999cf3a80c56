// How the roster buttons choose by the number of rosters in use, and the first-time prompt.
#include "app/DockBar.h"
#include "app/FirstTime.h"
#include "app/ToolLaunchRule.h"
#include "attendance/AttendanceRosterPicker.h"
#include "bank/BankRosterPicker.h"
#include "literacy/LiteracyRosterPicker.h"
#include "literacy/LiteracyBoard.h"
#include "classroom/TrafficLightRosterPicker.h"
#include "attendance/AttendanceScreen.h"
#include "bank/BankBoard.h"
#include "rosters/RosterChooser.h"
#include "forms/Message.h"
#include "support/TestProgram.h"
#include "classroom/TrafficLight.h"

namespace quillon::test {
namespace {

// Checks one table of expected outcomes twice: by calling ToolLaunchRule directly, and by clicking
// the dock's buttons and seeing which window came up. The table's columns match the count texts by
// position, so the two must change together. The Launching fixture turns the visible windows back
// into a Launch value, which works only if the windows of earlier clicks are closed. The remaining
// tests settle where the count comes from, the file or the dock's text, and follow the first-time
// prompt through both answers.
const QString kRosterNumber = QStringLiteral("\\StudentRosters\\RosterNumber.txt");
// The texts probe the edges: 6 is the last whole count here that brings the picker and 7 is one
// past it. "01" must not pass for "1", so reading it as a plain number would fail, yet "2.5" still
// brings the picker.
const char* const kCounts[] = {"0", "1", "2", "6", "7", "", "abc", "01", "2.5"};

// The way each button goes, in the order of kCounts.
struct ButtonRow {
    RosterTool tool;
    // A pointer to member lets the table exist before there is a dock; a test joins it to one with
    // dock.*row.button.
    forms::Image DockBar::*button;
    // A new count needs a new entry in each row. One entry too many does not compile, but a
    // missing one is silently filled with the Launch of value zero.
    std::array<Launch, std::size(kCounts)> ways;
};

constexpr Launch F = Launch::FirstTime, R = Launch::RosterInUse, P = Launch::Picker, N = Launch::Nothing;
// Traffic light is the odd row: no rosters brings its picker instead of the prompt, and so do
// texts that open nothing elsewhere.
const ButtonRow kButtons[] = {
    //                                                                "0" "1" "2" "6" "7" ""  abc "01" "2.5"
    {RosterTool::Attendance, &DockBar::TakeAttendanceButton, {F, R, P, P, N, N, N, N, P}},
    {RosterTool::Bank, &DockBar::BankButton, {F, R, P, P, N, N, N, N, P}},
    {RosterTool::Literacy, &DockBar::LiteracyStations, {F, R, P, P, N, N, N, N, P}},
    {RosterTool::TrafficLight, &DockBar::TrafficLightsButton, {P, R, P, P, P, P, P, P, P}},
};

TEST(ToolLaunchRule, ChoosesByTheCountForEachRosterTool)
{
    for (const ButtonRow& row : kButtons) {
        for (std::size_t i = 0; i < std::size(kCounts); ++i)
            EXPECT_EQ(ToolLaunchRule(row.tool, QString::fromLatin1(kCounts[i])), row.ways[i])
                << "tool " << static_cast<int>(row.tool) << ", count \"" << kCounts[i] << '"';
    }
}

class Launching : public ProgramFixture {
protected:
    // What a click did: the first-time prompt, a tool's picker or window, or nothing.
    Launch outcome()
    {
        // The lookup gives null for a window that is not open, so that is tested before
        // visibility.
        auto shown = [](const forms::Form* form) { return form && form->visible(); };
        if (shown(forms::find<FirstTime>())) {
            EXPECT_TRUE(messages.empty());
            return Launch::FirstTime;
        }
        // Order matters when several windows are visible: one of these pickers over an open tool
        // counts as Picker.
        if (shown(forms::find<AttendanceRosterPicker>()) || shown(forms::find<LiteracyRosterPicker>()) ||
            shown(forms::find<BankRosterPicker>()))
            return Launch::Picker;
        if (shown(forms::find<AttendanceScreen>()) || shown(forms::find<LiteracyBoard>()) || shown(forms::find<BankBoard>()))
            return Launch::RosterInUse;
        if (shown(forms::find<TrafficLightRosterPicker>()))
            return Launch::Picker;
        if (shown(forms::find<TrafficLight>()))
            return Launch::RosterInUse;
        // Nothing means a silent click: a message box without a window fails here.
        EXPECT_TRUE(messages.empty());
        return Launch::Nothing;
    }
};

TEST_F(Launching, EachRosterButtonGoesTheWayOfItsRowForEveryCount)
{
    DockBar& dock = forms::the<DockBar>();
    for (const ButtonRow& row : kButtons) {
        for (std::size_t i = 0; i < std::size(kCounts); ++i) {
            SCOPED_TRACE(testing::Message() << "tool " << static_cast<int>(row.tool) << ", count \"" << kCounts[i] << '"');
            // The attendance button reads the count from its file; the others take the dock's.
            writeBytes(kRosterNumber, QByteArray(kCounts[i]) + "\r\n");
            // File and dock hold the same count, so a row applies whichever of the two its button
            // reads.
            dock.RosNumTXT.setText(QString::fromLatin1(kCounts[i]));
            messages.clear();

            Click(dock.*row.button);

            // The attendance button re-reads a count file that holds no count as the recount
            // from the class names (none in use here), after telling why.
            const bool recounted = row.tool == RosterTool::Attendance && !rosters::IsRosterNumberText(QString::fromLatin1(kCounts[i]));
            // With no class names the recount is 0, so attendance then goes the way of its "0"
            // column.
            EXPECT_EQ(outcome(), recounted ? Launch::FirstTime : row.ways[i]);
            // Each window outcome() looks for is closed here. A prompt left over from "0" would
            // make the click for "1" read as FirstTime too.
            forms::close<FirstTime>();
            forms::close<AttendanceRosterPicker>();
            forms::close<AttendanceScreen>();
            forms::close<LiteracyRosterPicker>();
            forms::close<LiteracyBoard>();
            forms::close<TrafficLightRosterPicker>();
            forms::close<TrafficLight>();
            forms::close<BankRosterPicker>();
            forms::close<BankBoard>();
            settle();
        }
    }
    // Reports are expected from attendance's unreadable counts, but one naming another file would
    // mean that something else failed.
    for (const ReportedFailure& failure : failures)
        EXPECT_EQ(failure.failure.file(), kRosterNumber);
}

TEST_F(Launching, AttendanceReadsTheCountAgainAndTheOthersDoNot)
{
    DockBar& dock = forms::the<DockBar>();
    writeBytes(kRosterNumber, "3\r\n");
    // The file now says 3 and the dock 0, so the outcome shows which of them a button used.
    ASSERT_EQ(dock.RosNumTXT.text(), "0");

    // The bank must be clicked first, because the attendance click puts the file's 3 into the
    // dock's text.
    Click(dock.BankButton);
    EXPECT_EQ(outcome(), Launch::FirstTime) << "the bank goes by the dock's count";
    forms::close<FirstTime>();

    Click(dock.TakeAttendanceButton);
    EXPECT_EQ(dock.RosNumTXT.text(), "3");
    EXPECT_EQ(outcome(), Launch::Picker);
}

TEST_F(Launching, AttendanceWithoutItsCountFileSaysWhyAndGoesByTheRecount)
{
    SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 1), {QStringLiteral("Room 1")});
    // Roster 2 is left out on purpose: a recount gives 2, while taking the highest roster number
    // would give 3.
    SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 3), {QStringLiteral("Room 3")});
    DockBar& dock = forms::the<DockBar>();
    // The file goes only after the dock is made, so it is the click that meets the loss.
    removeFile(kRosterNumber);
    forms::Dispatch(forms::EventSource{&dock, &dock.TakeAttendanceButton.name(), "click"},
                    dock.TakeAttendanceButton.onClick);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), kRosterNumber);
    // The failure is reported but does not end the click, which goes on with the recount to the
    // picker.
    EXPECT_EQ(dock.RosNumTXT.text(), "2");
    EXPECT_EQ(outcome(), Launch::Picker);
}

TEST_F(Launching, FirstTimePromptGreetsOnceAndEitherAnswerStopsTheSoundAndClosesIt)
{
    DockBar& dock = forms::the<DockBar>();
    Click(dock.BankButton);
    FirstTime& prompt = forms::the<FirstTime>();
    EXPECT_EQ(prompt.caption(), "First Timer User? - Quillon");
    EXPECT_EQ(prompt.clientWidth(), 7245);
    EXPECT_EQ(prompt.clientHeight(), 5130);
    // Centred in the room left of the dock.
    EXPECT_EQ(prompt.left(), (forms::PixelsToTwips(forms::AvailableAreaPixels().width()) - prompt.width()) / 2);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].relative, "\\SoundEffects\\First_Time_Hello.WAV");

    Click(dock.LiteracyStations);
    EXPECT_EQ(played.size(), 1u) << "showing it again does not greet again";
    EXPECT_EQ(forms::find<FirstTime>(), &prompt);

    // Stops are compared with the number just before the click, since opening the prompt may have
    // stopped sounds already.
    int stopsBefore = stops;
    Click(prompt.NoButton);
    EXPECT_GT(stops, stopsBefore);
    EXPECT_EQ(forms::find<FirstTime>(), nullptr);
    EXPECT_TRUE(messages.empty());

    Click(dock.TakeAttendanceButton);
    stopsBefore = stops;
    // The first prompt ended with No, so its reference is no longer used and the new prompt is
    // looked up.
    Click(forms::the<FirstTime>().YesButton);
    EXPECT_GT(stops, stopsBefore);
    EXPECT_EQ(forms::find<FirstTime>(), nullptr);
    ASSERT_NE(forms::find<RosterChooser>(), nullptr);
    EXPECT_TRUE(forms::find<RosterChooser>()->visible()) << "Yes opens the roster chooser";
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(played.size(), 2u) << "a prompt made afresh greets again";
}

} // namespace
} // namespace quillon::test
