/*
 * Brings up the program's windows one by one for tests, mostly by the clicks and handlers that
 * lead to them. The functions build on each other: the message about too few points goes through
 * the store, the rewards menu, the bank and the dock. They work on the shared forms and on files
 * in the program folder, so a test needs its fixture, and a roster to work with, before a visit.
 * The table of stops gives each path a name, and TourOnThreeScreens pairs those names with screen
 * sizes. Visit does not set the size; that is left to the test.
 */
#include "support/Tour.h"

#include "support/Rosters.h"
#include "support/TestProgram.h"

#include "app/DockBar.h"
#include "app/FirstTime.h"
#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceRosterPicker.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AvatarChooser.h"
#include "attendance/BirthdayGreeting.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/BusNotesQuestionFR.h"
#include "attendance/HotLunchQuestion.h"
#include "attendance/NotesReminder.h"
#include "bank/BankBoard.h"
#include "bank/GivePoints.h"
#include "bank/PointCategoriesEditor.h"
#include "bank/ResetPointsQuestion.h"
#include "bank/TakeAwayPoints.h"
#include "birthdays/BirthdayPicker.h"
#include "birthdays/BirthdaySavedMessage.h"
#include "calendar/PlaceValueBoard.h"
#include "calendar/TalkingCalendar.h"
#include "classroom/CountDownTimer.h"
#include "classroom/TrafficLight.h"
#include "classroom/WeatherActivity.h"
#include "common/Clock.h"
#include "hotlunch/HotLunchMenuEditor.h"
#include "hotlunch/HotLunchOrders.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "literacy/WeekdayChooser.h"
#include "rewards/NotEnoughPointsMessage.h"
#include "rewards/PointLeaders.h"
#include "rewards/RewardsMenu.h"
#include "rewards/Store.h"
#include "rewards/TicketDraw.h"
#include "rosters/EraseEverythingQuestion.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "rosters/RosterFiles.h"

namespace quillon::test {
namespace {

const QString kOne = QStringLiteral("1");

template <class Window>
Window& shown(Window* window)
{
    // The steps before must have opened the window: a null pointer here means that the path to it
    // broke.
    EXPECT_NE(window, nullptr);
    window->Show();
    return *window;
}

// For a window wanted by its type alone, such as FirstTime, which no earlier step here opens.
template <class Window>
Window& shown()
{
    return shown(&forms::the<Window>());
}

DockBar& dock()
{
    // Paths start here, and one path may come by more than once, so this must be fine to call
    // while the dock is already up.
    DockBar& dock = forms::the<DockBar>();
    dock.Show();
    return dock;
}

// ---- Attendance

AttendanceScreen& attendance()
{
    // The handler is called directly, past the checks in Click for a hidden or disabled control.
    dock().TakeAttendanceButton.onClick();
    return shown(forms::find<AttendanceScreen>());
}

// The student in slot `slot` dropped in the sign-in box: the bus-notes question opens.
BusNotesQuestion& signedIn(int slot)
{
    // Slots count from 1 here, while lists count from 0: birthdayGreeting sets entry 0 for the
    // student it signs in as slot 1.
    attendance().SignInHandOff(slot);
    return shown(forms::find<BusNotesQuestion>());
}

AttendanceScreen& sideMenu()
{
    AttendanceScreen& screen = attendance();
    screen.SignInHandOff(1);
    // The bus-notes question is closed unanswered, as it would otherwise stay open beside the
    // attendance screen. Clicking the signed-in name then brings up the menu, which is part of
    // that screen.
    forms::close<BusNotesQuestion>();
    screen.SignInNameLBL_Click(0);
    return screen;
}

NotesReminder& notesReminder()
{
    Click(signedIn(1).YesButton);
    return shown(forms::find<NotesReminder>());
}

BusNotesQuestionFR& frenchBusNotes()
{
    AttendanceScreen& screen = attendance();
    // The language must be set before the sign-in, because that is when the French question is
    // opened in place of the English one.
    screen.sheet().LanguageTXT = QStringLiteral("FR");
    screen.SignInHandOff(2);
    return shown(forms::find<BusNotesQuestionFR>());
}

HotLunchQuestion& hotLunchQuestion()
{
    // Set before the sign-in, and it has to last: signedIn presses the dock's attendance button a
    // second time. Answering No to the bus notes then leads on to the lunch question.
    attendance().sheet().HotLunchTXT = QStringLiteral("ON");
    Click(signedIn(1).NoButton);
    return shown(forms::find<HotLunchQuestion>());
}

AvatarChooser& avatarChooser()
{
    sideMenu().ChangeAvatarButton_Click();
    return shown(forms::find<AvatarChooser>());
}

BirthdayGreeting& birthdayGreeting()
{
    QStringList birthdays(rosters::kSlotCount, rosters::kDefaultBirthday);
    // Month and day are joined without zeros or a separator: month 3 and day 15 give "315". The
    // other slots keep the default, and the file is saved before the sign-in that must find it.
    birthdays[0] = QString::number(Today().month()) + QString::number(Today().day());
    SaveListFile(rosters::RosterFile(rosters::stem::Birthdays, kOne), birthdays);
    attendance().SignInHandOff(1);
    BirthdayGreeting& greeting = shown<BirthdayGreeting>();
    // The timer is fired by hand, so the greeting is seen one tick in without waiting for real
    // time.
    greeting.CandleTimer.onTimer();
    return greeting;
}

AttendanceSaved& attendanceSaved()
{
    AttendanceScreen& screen = attendance();
    for (int slot : {1, 2, 3})
        screen.SignInHandOff(slot);
    // The question is closed by its type, so one call does after the three sign-ins, and saving
    // starts without it.
    forms::close<BusNotesQuestion>();
    screen.SaveAttendanceButton_Click();
    return shown(forms::find<AttendanceSaved>());
}

AttendanceHistory& attendanceHistory()
{
    // Saving an attendance first gives the history a date to list; without one there would be
    // nothing for index 0 to select.
    attendanceSaved().Close();
    OpenAttendanceHistory(kOne);
    AttendanceHistory& history = shown<AttendanceHistory>();
    history.DateList.setListIndex(0);
    return history;
}

EraseHistoryQuestion& eraseHistoryQuestion()
{
    Click(attendanceHistory().EraseButton);
    return shown(forms::find<EraseHistoryQuestion>());
}

// Three classes in use, the second and third with the long class name: the dock's attendance
// button opens the picker.
AttendanceRosterPicker& attendancePicker()
{
    for (int roster : {2, 3})
        WriteRoster(roster, {.names = LongNamesClass(), .className = LongClassName()});
    // The roster number goes both into the file and into the dock's box, because Visit has already
    // shown the dock by now and a change to the file alone might not reach it.
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("3")});
    dock().RosNumTXT.setText(QStringLiteral("3"));
    dock().TakeAttendanceButton.onClick();
    return shown(forms::find<AttendanceRosterPicker>());
}

// ---- Bank and rewards

BankBoard& bank()
{
    dock().BankButton.onClick();
    return shown(forms::find<BankBoard>());
}

BankBoard& bankOptions()
{
    BankBoard& board = bank();
    board.StudentLBL_Click(0);
    return board;
}

ResetPointsQuestion& resetPointsQuestion()
{
    bank().ResetPoints_Click();
    return shown(forms::find<ResetPointsQuestion>());
}

GivePoints& givePoints()
{
    bank();
    // Opened inside a dispatch, as from a real event, so a failure goes to the program's failure
    // handling instead of being thrown at the test. The bank is opened first, as it would be for a
    // teacher.
    forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(1); });
    return shown(forms::find<GivePoints>());
}

TakeAwayPoints& takeAwayPoints()
{
    bank();
    forms::Dispatch(forms::EventSource{}, [] { OpenTakeAwayPoints(2); });
    return shown(forms::find<TakeAwayPoints>());
}

PointCategoriesEditor& pointCategoriesEditor()
{
    // The editor is reached from the take-away window, so the bank and that window are both open
    // beneath it.
    Click(takeAwayPoints().EditButton);
    return shown(forms::find<PointCategoriesEditor>());
}

RewardsMenu& rewardsMenu()
{
    // Two buttons share this name: the bank's opens the rewards menu, and the menu's own, used in
    // ticketDraw, opens the draw.
    Click(bank().TicketDrawButton);
    return shown(forms::find<RewardsMenu>());
}

TicketDraw& ticketDraw()
{
    Click(rewardsMenu().TicketDrawButton);
    TicketDraw& draw = shown(forms::find<TicketDraw>());
    Click(draw.PickAWinnerButton);
    // One tick by hand after the pick shows the draw under way, however slow the machine is.
    draw.BlipTimer.onTimer();
    return draw;
}

PointLeaders& pointLeaders()
{
    Click(rewardsMenu().PointLeadersButton);
    return shown(forms::find<PointLeaders>());
}

Store& store()
{
    Click(rewardsMenu().TheStoreButton);
    Store& shop = shown(forms::find<Store>());
    // Choosing the first student matters to notEnoughPoints, which goes on to buy something in
    // that student's name.
    Click(shop.SignInNameLBL[0]);
    return shop;
}

NotEnoughPointsMessage& notEnoughPoints()
{
    Store& shop = store();
    // The message comes up if the last banner costs more than the chosen student has, so this stop
    // depends on the points in the test's files.
    Click(shop.Banner.back().NameBack);
    return shown(forms::find<NotEnoughPointsMessage>());
}

// ---- Birthdays, calendar, hot lunch

BirthdayPicker& birthdayPicker()
{
    // Opened by a direct call with its roster, slot and name, without a click on another window.
    // The long name puts the picker's layout to the test.
    OpenBirthdayPicker({kOne, 1, LongNamesClass().front()});
    return shown(forms::find<BirthdayPicker>());
}

BirthdaySavedMessage& birthdaySaved()
{
    BirthdayPicker& picker = birthdayPicker();
    // The event source names the window, the button and the event, so a failure while saving is
    // reported as coming from that click.
    forms::Dispatch(forms::EventSource{&picker, &picker.SaveBirthdayButton.name(), "click"}, picker.SaveBirthdayButton.onClick);
    return shown(forms::find<BirthdaySavedMessage>());
}

TalkingCalendar& calendar()
{
    dock().CalendarButton.onClick();
    return shown(forms::find<TalkingCalendar>());
}

TalkingCalendar& frenchCalendar()
{
    // The local variable hides the function of the same name even in its own initialiser, so the
    // call has to be qualified.
    TalkingCalendar& calendar = test::calendar();
    calendar.EN_Click();
    return calendar;
}

// ---- Literacy

LiteracyBoard& literacy()
{
    dock().LiteracyStations.onClick();
    return shown(forms::find<LiteracyBoard>());
}

PickMadeMessage& pickMade()
{
    LiteracyBoard& board = literacy();
    // The student is picked before the station: the message confirms a pick, which needs both.
    board.StudentNameLBL[0].onClick();
    board.Station[1].Banner.onClick();
    return shown(forms::find<PickMadeMessage>());
}

TrackerOptions& trackerOptions()
{
    literacy().OptionsButton_Click();
    return shown(forms::find<TrackerOptions>());
}

WeekdayChooser& weekdayChooser()
{
    trackerOptions().ViewTrackerChartButton_Click();
    return shown(forms::find<WeekdayChooser>());
}

WeekChartWindow& weekChart()
{
    // The chart comes after the weekday question, so the whole week is chosen here to get past it.
    weekdayChooser().ChooseAllWeek_Click();
    return shown(forms::find<WeekChartWindow>());
}

// ---- Rosters

RosterChooser& rosterChooser()
{
    dock().EditRosterButton.onClick();
    return shown(forms::find<RosterChooser>());
}

RosterEditor& rosterEditor()
{
    rosterChooser();
    // The click handler is static and takes the roster's number, but the chooser is opened first
    // so that the editor is reached the way a teacher gets there.
    RosterChooser::Roster_Click(1);
    return shown(forms::find<RosterEditor>());
}

// ---- Classroom tools

TrafficLight& trafficLight()
{
    dock().TrafficLightsButton.onClick();
    return shown(forms::find<TrafficLight>());
}

// The button is a template argument, so a window that needs just one press on the dock gets its
// stop without a function of its own.
template <class Window, forms::Image DockBar::*button>
Window& fromDock()
{
    (dock().*button).onClick();
    return shown(forms::find<Window>());
}

// Nothing opens until a stop's function is called. The lambdas name forms::Form& as their result
// so that paths returning different windows fit one table. The names become part of test names, so
// they must differ and keep to letters and digits.
const TourStop kStops[] = {
    {"Dock", []() -> forms::Form& { return dock(); }},
    {"Attendance", []() -> forms::Form& { return attendance(); }},
    {"AttendanceSideMenu", []() -> forms::Form& { return sideMenu(); }},
    {"AttendancePicker", []() -> forms::Form& { return attendancePicker(); }},
    {"AttendanceBusNotes", []() -> forms::Form& { return signedIn(1); }},
    {"AttendanceBusNotesFrench", []() -> forms::Form& { return frenchBusNotes(); }},
    {"AttendanceNotesReminder", []() -> forms::Form& { return notesReminder(); }},
    {"AttendanceHotLunch", []() -> forms::Form& { return hotLunchQuestion(); }},
    {"AttendanceAvatarChooser", []() -> forms::Form& { return avatarChooser(); }},
    {"AttendanceBirthdayGreeting", []() -> forms::Form& { return birthdayGreeting(); }},
    {"AttendanceSaved", []() -> forms::Form& { return attendanceSaved(); }},
    {"AttendanceHistory", []() -> forms::Form& { return attendanceHistory(); }},
    {"AttendanceHistoryErase", []() -> forms::Form& { return eraseHistoryQuestion(); }},
    {"Bank", []() -> forms::Form& { return bank(); }},
    {"BankOptions", []() -> forms::Form& { return bankOptions(); }},
    {"BankResetAll", []() -> forms::Form& { return resetPointsQuestion(); }},
    {"BankGivePoints", []() -> forms::Form& { return givePoints(); }},
    {"BankTakeAwayPoints", []() -> forms::Form& { return takeAwayPoints(); }},
    {"BankEditCategories", []() -> forms::Form& { return pointCategoriesEditor(); }},
    {"RewardsMenu", []() -> forms::Form& { return rewardsMenu(); }},
    {"RewardsTicketDraw", []() -> forms::Form& { return ticketDraw(); }},
    {"RewardsPointLeaders", []() -> forms::Form& { return pointLeaders(); }},
    {"RewardsStore", []() -> forms::Form& { return store(); }},
    {"RewardsNotEnoughPoints", []() -> forms::Form& { return notEnoughPoints(); }},
    {"BirthdaysPicker", []() -> forms::Form& { return birthdayPicker(); }},
    {"BirthdaysSaved", []() -> forms::Form& { return birthdaySaved(); }},
    {"Calendar", []() -> forms::Form& { return calendar(); }},
    {"CalendarFrench", []() -> forms::Form& { return frenchCalendar(); }},
    {"PlaceValueBoard", []() -> forms::Form& { return shown<PlaceValueBoard>(); }},
    {"HotLunchOrders", []() -> forms::Form& { return fromDock<HotLunchOrders, &DockBar::HotLunchBuyerButton>(); }},
    {"HotLunchMenuEditor", []() -> forms::Form& { return shown<HotLunchMenuEditor>(); }},
    {"Literacy", []() -> forms::Form& { return literacy(); }},
    {"LiteracyPickMade", []() -> forms::Form& { return pickMade(); }},
    {"LiteracyOptions", []() -> forms::Form& { return trackerOptions(); }},
    {"LiteracyWeekdayChooser", []() -> forms::Form& { return weekdayChooser(); }},
    {"LiteracyWeekChart", []() -> forms::Form& { return weekChart(); }},
    {"RosterChooser", []() -> forms::Form& { return rosterChooser(); }},
    {"RosterEditor", []() -> forms::Form& { return rosterEditor(); }},
    {"RosterSortWarning", []() -> forms::Form& { return shown<SortWarning>(); }},
    {"RosterEraseEverything", []() -> forms::Form& { return shown<EraseEverythingQuestion>(); }},
    {"FirstTime", []() -> forms::Form& { return shown<FirstTime>(); }},
    {"TrafficLight", []() -> forms::Form& { return trafficLight(); }},
    {"Countdown", []() -> forms::Form& { return fromDock<CountDownTimer, &DockBar::TimerButton>(); }},
    {"Weather", []() -> forms::Form& { return fromDock<WeatherActivity, &DockBar::WeatherButton>(); }},
};

} // namespace

std::span<const TourStop> TourStops()
{
    return kStops;
}

forms::Form& Visit(const TourStop& stop)
{
    // The dock is shown even for stops that do not pass through it, such as FirstTime, so that
    // windows are seen beside it as in use.
    dock();
    return stop.open();
}

std::vector<StopOnScreen> TourOnThreeScreens()
{
    const QSize screens[] = {{1366, 768}, {1024, 600}, {800, 600}};
    // Each entry points into the static table, so the pointers stay good after this returns. The
    // first stop at 1366 by 768 is named "DockOn1366x768".
    std::vector<StopOnScreen> visits;
    for (const TourStop& stop : TourStops()) {
        for (const QSize screen : screens)
            visits.push_back({&stop, screen, QStringLiteral("%1On%2x%3").arg(QLatin1String(stop.window)).arg(screen.width()).arg(screen.height())});
    }
    return visits;
}

void PrintTo(const StopOnScreen& visit, std::ostream* out)
{
    *out << visit.name.toStdString();
}

QStringList LongNamesClass()
{
    // Chosen to strain the layout: hyphens, a long word with no place to break, a short name
    // between long ones, and two that begin alike. The accents are escaped, so the source's
    // encoding does not matter, and they exist in Windows-1252, in which rosters are saved.
    QStringList names = {
        QStringLiteral("Maximilian Featherstonehaugh-Smith"),
        QStringLiteral("Wojciechowska-Brzeczyszczykiewicz"),
        QStringLiteral("Alexandrina Konstantinopoulou"),
        QStringLiteral("Maximilian Bartholomew-Richardson"),
        QStringLiteral("Marie-\u00c8ve Lef\u00e8bvre-Gagnon"),
        QStringLiteral("Venkataramanasubramaniyan"),
        QStringLiteral("Chlo\u00e9"),
        QStringLiteral("Zo\u00eb \u00d1u\u00f1ez"),
        QStringLiteral("\u00c9lo\u00efse C\u00f4t\u00e9-Desrosiers"),
    };
    const QStringList sample = SampleClassNames();
    // Nine names stand above, so the sample's first nine are skipped and its other 22 fill the
    // class up to 31.
    names += sample.mid(names.size());
    return names;
}

QString LongClassName()
{
    return QStringLiteral("Mrs. Featherstonehaugh-Smith's Grade 3 Class, Room 12");
}

void WriteLongNamesClass()
{
    WriteRoster(1, {.names = LongNamesClass(), .className = LongClassName()});
    // Records roster 1 as the one in use, to match the roster just written; attendancePicker later
    // raises the number to 3.
    SaveListFile(rosters::kRosterNumberFile, {kOne});
}

} // namespace quillon::test
