// The dock's strip is its own: every window is placed, and drawn smaller only where it must be,
// in the screen's area left of the dock, and stays there when the dock changes its width.
#include "app/DockBar.h"
#include "app/FirstTime.h"
#include "app/HelpWindow.h"
#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AvatarChooser.h"
#include "attendance/AttendanceRosterPicker.h"
#include "attendance/BirthdayGreeting.h"
#include "attendance/HotLunchQuestion.h"
#include "attendance/HotLunchQuestionFR.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/BusNotesQuestionFR.h"
#include "attendance/NotesReminder.h"
#include "attendance/NotesReminderFR.h"
#include "bank/ResetPointsQuestion.h"
#include "bank/BankLaunch.h"
#include "bank/BankBoard.h"
#include "bank/BankRosterPicker.h"
#include "bank/PointCategoriesEditor.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "birthdays/BirthdaySavedMessage.h"
#include "birthdays/BirthdayPicker.h"
#include "calendar/PlaceValueBoard.h"
#include "calendar/TalkingCalendar.h"
#include "hotlunch/HotLunchMenuEditor.h"
#include "hotlunch/HotLunchOrders.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyRosterPicker.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "rewards/NotEnoughPointsMessage.h"
#include "rewards/PointLeaders.h"
#include "rewards/RewardsMenu.h"
#include "rewards/Store.h"
#include "rewards/TicketDraw.h"
#include "rosters/EraseEverythingQuestion.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "rosters/RosterFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"
#include "classroom/TrafficLightRosterPicker.h"
#include "classroom/CountDownTimer.h"
#include "classroom/WeatherActivity.h"
#include "classroom/TrafficLight.h"

#include <functional>

namespace quillon::test {
namespace {

// Widths and heights in pixels, tried in this order within one test. The narrowest is the hardest:
// with the dock in its normal layout, 191 pixels wide, an 800 pixel screen leaves 609 for a window
// and its frame.
const QSize kScreens[] = {{1366, 768}, {1024, 600}, {800, 600}};

QString sizeName(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The window's outer rectangle on the screen, with the frame it has.
QRect outerRect(const forms::Form& window)
{
    // frameGeometry counts the title bar and borders, where geometry would give the client area
    // alone. A window whose contents clear the dock but whose border runs under it must still
    // fail.
    return window.widget()->frameGeometry();
}

// For failure messages: position, then size, so a window at the top left reads like "0,0 609x600".
QString describe(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Goes around the program's own way of opening F: the window is created if it does not exist yet,
// then shown. It suits messages and questions that would need a long run of clicks to reach.
template <class F>
forms::Form& shown()
{
    F& window = forms::the<F>();
    window.Show();
    return window;
}

// The counterpart of shown, for a window that a click or an Open call should already have opened.
// It looks the window up without creating it, so an opener that did nothing is noticed.
template <class F>
F& found()
{
    F* window = forms::find<F>();
    // An exception and not an ASSERT, since GoogleTest's fatal assertions work only in functions
    // returning void. It ends the test before a null window is used.
    if (!window)
        throw std::runtime_error("the window did not open");
    return *window;
}

// Opens a window the way a teacher reaches it, as far as the way is short; the rest are shown
// over the tool they belong to.
struct WindowCase {
    // Also becomes the last part of the test's name, so it has to be unique in the table and made
    // of letters and digits.
    const char* name;
    // Called with the dock already shown, once for each screen and each time on a fresh set of
    // windows. It must return the window under test, not one it passed through on the way.
    std::function<forms::Form&(DockBar&)> open;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a case
// would appear in the output as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each opener starts from no window but the dock, so one that needs a tool beneath it opens that
// tool first. The return type is spelled out in each lambda because a deduced one would drop the
// reference and try to return the window by value.
const WindowCase kWindows[] = {
    {"Wendle", [](DockBar& dock) -> forms::Form& { Click(dock.WhiteBoardButton); return found<HelpWindow>(); }},
    {"FirstTime", [](DockBar&) -> forms::Form& { return shown<FirstTime>(); }},
    {"ChooseClassRoster", [](DockBar& dock) -> forms::Form& { Click(dock.EditRosterButton); return found<RosterChooser>(); }},
    {"EditRosterV3", [](DockBar&) -> forms::Form& { RosterChooser::Roster_Click(1); return found<RosterEditor>(); }},
    {"MsgResetRoster", [](DockBar&) -> forms::Form& { return shown<SortWarning>(); }},
    {"AreYouSureERASEEVERYTHING", [](DockBar&) -> forms::Form& { return shown<EraseEverythingQuestion>(); }},
    {"ChooseRosterQuick", [](DockBar&) -> forms::Form& { ShowAttendancePicker(); return found<AttendanceRosterPicker>(); }},
    {"AttendanceV3", [](DockBar& dock) -> forms::Form& { Click(dock.TakeAttendanceButton); return found<AttendanceScreen>(); }},
    {"AttendanceSaved", [](DockBar&) -> forms::Form& { return shown<AttendanceSaved>(); }},
    {"HappyBirthday", [](DockBar&) -> forms::Form& { return shown<BirthdayGreeting>(); }},
    {"AbsentReport", [](DockBar&) -> forms::Form& { OpenAttendanceHistory(QStringLiteral("1")); return found<AttendanceHistory>(); }},
    {"ResetSavedAttendanceConfirm", [](DockBar&) -> forms::Form& { return shown<EraseHistoryQuestion>(); }},
    {"Message2", [](DockBar&) -> forms::Form& { return shown<BusNotesQuestion>(); }},
    {"MessageFR", [](DockBar&) -> forms::Form& { return shown<BusNotesQuestionFR>(); }},
    {"Result", [](DockBar&) -> forms::Form& { return shown<NotesReminder>(); }},
    {"ResultFR", [](DockBar&) -> forms::Form& { return shown<NotesReminderFR>(); }},
    {"HotLunchAsk", [](DockBar&) -> forms::Form& { return shown<HotLunchQuestion>(); }},
    {"HotLunchAskFR", [](DockBar&) -> forms::Form& { return shown<HotLunchQuestionFR>(); }},
    {"ChooseAvatar", [](DockBar&) -> forms::Form& {
         OpenAvatarChooser({QStringLiteral("1"), 1}, Picture{});
         return found<AvatarChooser>();
     }},
    {"NewBDay", [](DockBar&) -> forms::Form& {
         OpenBirthdayPicker({QStringLiteral("1"), 1, QStringLiteral("Anne-Sophie Beauregard")});
         return found<BirthdayPicker>();
     }},
    {"BdayUpdate", [](DockBar&) -> forms::Form& { return shown<BirthdaySavedMessage>(); }},
    {"ChooseRosterQuickBANK", [](DockBar&) -> forms::Form& { ShowBankPicker(); return found<BankRosterPicker>(); }},
    {"BankV3", [](DockBar& dock) -> forms::Form& { Click(dock.BankButton); return found<BankBoard>(); }},
    {"GivePoints", [](DockBar& dock) -> forms::Form& { Click(dock.BankButton); OpenGivePoints(1); return found<GivePoints>(); }},
    {"TakeAwayPoints", [](DockBar& dock) -> forms::Form& { Click(dock.BankButton); OpenTakeAwayPoints(1); return found<TakeAwayPoints>(); }},
    {"EditPointCategories", [](DockBar& dock) -> forms::Form& {
         // The board comes first so that the editor opens over it, as it does in use; the editor
         // is then asked for directly and not through a button on the board.
         Click(dock.BankButton);
         OpenPointCategoryEditor({QStringLiteral("1"), 1}, bank::PointSet::Give);
         return found<PointCategoriesEditor>();
     }},
    {"AreyousureBANK", [](DockBar& dock) -> forms::Form& { Click(dock.BankButton); return shown<ResetPointsQuestion>(); }},
    {"RewardsMenu", [](DockBar& dock) -> forms::Form& { Click(dock.BankButton); OpenRewardsMenu(); return found<RewardsMenu>(); }},
    {"TicketDraw", [](DockBar& dock) -> forms::Form& {
         // Three windows deep: the board, the rewards menu, then the menu's own button. found is
         // used for the menu as well, so if the menu fails to open the test stops there and does
         // not click a button of a missing window.
         Click(dock.BankButton);
         OpenRewardsMenu();
         Click(found<RewardsMenu>().TicketDrawButton);
         return found<TicketDraw>();
     }},
    {"PointLeaders", [](DockBar& dock) -> forms::Form& {
         Click(dock.BankButton);
         OpenRewardsMenu();
         Click(found<RewardsMenu>().PointLeadersButton);
         return found<PointLeaders>();
     }},
    {"Store", [](DockBar& dock) -> forms::Form& {
         Click(dock.BankButton);
         OpenRewardsMenu();
         Click(found<RewardsMenu>().TheStoreButton);
         return found<Store>();
     }},
    {"MsgNotEnoughPoints", [](DockBar&) -> forms::Form& { return shown<NotEnoughPointsMessage>(); }},
    {"ChooseRosterLITERACY", [](DockBar&) -> forms::Form& { ShowLiteracyPicker(); return found<LiteracyRosterPicker>(); }},
    {"LiteracyStation", [](DockBar& dock) -> forms::Form& { Click(dock.LiteracyStations); return found<LiteracyBoard>(); }},
    {"ResultLiteracyStation", [](DockBar& dock) -> forms::Form& { Click(dock.LiteracyStations); return shown<PickMadeMessage>(); }},
    {"LiteracyStationOptions", [](DockBar& dock) -> forms::Form& { Click(dock.LiteracyStations); return shown<TrackerOptions>(); }},
    {"TrackerSettingsSAVED", [](DockBar&) -> forms::Form& { return shown<TrackerOptionsSaved>(); }},
    {"ChooseLiteracyStationWEEKDAY", [](DockBar& dock) -> forms::Form& { Click(dock.LiteracyStations); return shown<WeekdayChooser>(); }},
    {"LiteracyStationWeekView", [](DockBar& dock) -> forms::Form& { Click(dock.LiteracyStations); return shown<WeekChartWindow>(); }},
    {"HotLunchOrder", [](DockBar& dock) -> forms::Form& { Click(dock.HotLunchBuyerButton); return found<HotLunchOrders>(); }},
    {"EditHotLunchMenu", [](DockBar&) -> forms::Form& { return shown<HotLunchMenuEditor>(); }},
    {"ChooseRosterQuickTRAFFIC", [](DockBar&) -> forms::Form& { ShowTrafficLightPicker(); return found<TrafficLightRosterPicker>(); }},
    {"TrafficLightsV3", [](DockBar& dock) -> forms::Form& { Click(dock.TrafficLightsButton); return found<TrafficLight>(); }},
    {"CountDownTimer", [](DockBar& dock) -> forms::Form& { Click(dock.TimerButton); return found<CountDownTimer>(); }},
    {"TheWeatherV3", [](DockBar& dock) -> forms::Form& { Click(dock.WeatherButton); return found<WeatherActivity>(); }},
    {"TheCalendar", [](DockBar& dock) -> forms::Form& { Click(dock.CalendarButton); return found<TalkingCalendar>(); }},
    {"ShowTheDate", [](DockBar& dock) -> forms::Form& { Click(dock.CalendarButton); return shown<PlaceValueBoard>(); }},
};

// One test per window, with the screens looped over inside it. A fatal failure on one screen
// therefore skips the remaining screens for that window but leaves the other windows' tests alone.
class EveryWindowLeftOfTheDock : public ProgramFixture, public testing::WithParamInterface<WindowCase> {};

// For each screen it rebuilds the program's windows from nothing, opens the dock and then the
// window, and measures the window against the room left of the dock. The room is read from the
// dock itself, so no dock width is written down here.
TEST_P(EveryWindowLeftOfTheDock, OnEveryScreenTheWindowLiesLeftOfTheDockAndShrinksOnlyWhereItMust)
{
    for (const QSize screen : kScreens) {
        SCOPED_TRACE(sizeName(screen).toStdString());
        // Drops the windows of the previous screen. Left in place, they would be found again with
        // the scale and position they got there. The new size is set before the dock is created,
        // so that dock and window are both laid out for it.
        forms::Registry::instance().reset();
        forms::SetScreenSizeOverride(screen);
        // The roster and the file holding its number are written before anything opens, because
        // many openers go straight to a tool without choosing a roster.
        WriteRoster(1, {.names = ClassOf(31)});
        writeBytes(rosters::kRosterNumberFile, "1\r\n");
        DockBar& dock = forms::the<DockBar>();
        dock.Show();

        forms::Form& window = GetParam().open(dock);
        // Fatal, since the geometry of a window that is not shown proves nothing about where it
        // would be placed.
        ASSERT_TRUE(window.visible());
        // The streamed message is evaluated only when the check fails, so failures[0] is never
        // read from an empty list.
        EXPECT_TRUE(failures.empty()) << qPrintable(FailureMessage(failures[0].failure, failures[0].doing));
        // The dock stands at the right edge, so its x is also the width left over. With x at 609
        // on the smallest screen the rectangle covers columns 0 to 608, and a window may touch the
        // dock but not overlap it by a pixel.
        const QRect free(QPoint(0, 0), QSize(dock.widget()->x(), screen.height()));
        EXPECT_TRUE(free.contains(outerRect(window))) << qPrintable(describe(outerRect(window)));
        // Drawn as designed wherever that fits.
        const QSize designed(forms::TwipsToPixels(window.width()), forms::TwipsToPixels(window.height()));
        // Both sides must fit for the scale to be one. The opposite case needs no check here: a
        // window too large for the room can pass the containment check above only by being drawn
        // smaller.
        if (designed.width() <= free.width() && designed.height() <= free.height()) {
            EXPECT_TRUE(window.drawScale().isOne()) << window.drawScale().factor();
        }
    }
}

// Makes a separate test of each table entry, named after the entry, so one window can be run by
// itself with a filter.
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowLeftOfTheDock, testing::ValuesIn(kWindows), NameFrom(&WindowCase::name));

// ---- The strip follows the dock, and the windows follow the strip

class DockStrip : public ProgramFixture {
protected:
    // The screen and roster are settled before a test body creates the dock, for the same reason
    // as in the test above.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        forms::SetScreenSizeOverride(kSmall);
        WriteRoster(1, {.names = ClassOf(31)});
        writeBytes(rosters::kRosterNumberFile, "1\r\n");
    }

    // Reads the dock's x at each call, so the same check serves whatever layout the dock is in at
    // that moment.
    static void expectLeftOf(const DockBar& dock, const forms::Form& window)
    {
        const QRect free(0, 0, dock.widget()->x(), kSmall.height());
        EXPECT_TRUE(free.contains(outerRect(window))) << qPrintable(window.className() + " " + describe(outerRect(window)));
    }

    static constexpr QSize kSmall{800, 600};
};

// Takes one large and one small window through four dock layouts, recording the large one's scale
// and the small one's position in each, and then compares the layouts with one another. The large
// window shows the rescaling, the small one the moving.
TEST_F(DockStrip, TheWindowsShownFollowTheDocksWidthShrinkingAndGrowingBack)
{
    DockBar& dock = forms::the<DockBar>();
    dock.Show();
    Click(dock.BankButton); // too large for the small screen: drawn smaller
    BankBoard& board = *forms::find<BankBoard>();
    forms::the<AttendanceSaved>().Show(); // small: fits in every layout
    const forms::Form& small = *forms::find<AttendanceSaved>();
    settle(); // the windows framed by the window manager

    // The steps depend on their order: each starts from the layout the one before it left. The
    // first does nothing and so checks the starting state. On the 800 pixel screen the strips
    // leave 609, 516, 781 and again 609 pixels.
    const struct {
        const char* layout;
        std::function<void()> enter;
        int strip; // the dock's width in pixels
    } steps[] = {
        {"normal", [] {}, 191},
        {"sounds sub-bar", [&] { Click(dock.SoundsButton); }, 284},
        {"hide strip", [&] { Click(dock.HideButton); }, 19},
        {"normal again", [&] { dock.Form_Click(); }, 191},
    };
    // Indexed like steps, so a step added there needs these sizes and the loop's bound raised too.
    double factor[4];
    QPoint smallAt[4];
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(steps[i].layout);
        steps[i].enter();
        // The strip that windows are fitted against and the place where the dock really stands are
        // separate values. Checking both catches one changing without the other.
        EXPECT_EQ(forms::ReservedStripPixels(), steps[i].strip);
        EXPECT_EQ(dock.widget()->x(), kSmall.width() - steps[i].strip);
        expectLeftOf(dock, board);
        expectLeftOf(dock, small);
        EXPECT_TRUE(small.drawScale().isOne());
        factor[i] = board.drawScale().factor();
        smallAt[i] = outerRect(small).topLeft();
    }
    // The room goes from 609 to 516 and then to 781 pixels, so the scales must order the same way:
    // sub-bar, normal, hidden.
    EXPECT_LT(factor[1], factor[0]) << "shrunk to clear the sub-bar";
    EXPECT_GT(factor[2], factor[0]) << "grown into the room the hidden dock leaves";
    // Equal to the first scale and not merely near it: passing through other layouts must leave no
    // trace in the result.
    EXPECT_DOUBLE_EQ(factor[3], factor[0]) << "back as it was";
    // The right edge lands on 516, which is 800 less 284. The window's width can be read after the
    // loop because its scale was one in each step.
    EXPECT_EQ(smallAt[1].x() + outerRect(small).width(), kSmall.width() - 284) << "moved just clear of the sub-bar";
    EXPECT_EQ(smallAt[2], smallAt[1]) << "a window clear of the dock stays where it is";

    // A window hidden while the dock widened is placed left of it when it shows again.
    board.Hide();
    // Opening the sub-bar takes 93 more pixels, 284 against 191, while the board is hidden. Its
    // old scale and place would put it under the dock if showing did not fit it again.
    Click(dock.SoundsButton);
    board.Show();
    expectLeftOf(dock, board);

    // The strip goes with the dock.
    dock.Close();
    // Destroys the closed dock now instead of waiting for the event loop. The strip is read after
    // both closing and destruction, and must then be zero.
    forms::Registry::instance().destroyClosed();
    EXPECT_EQ(forms::ReservedStripPixels(), 0);
}

} // namespace
} // namespace quillon::test
