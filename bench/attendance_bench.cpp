// The attendance screen on a full class of 31: the class read from its files, and the whole
// opening as a teacher sees it (created, set up, shown on the screen and painted), beside a bare
// window holding 31 labels opened the same way, and the opening taken apart (creation, set-up,
// paint, pictures not yet decoded, the first opening in a process). Run under a display
// (xvfb-run, QT_QPA_PLATFORM=xcb) the openings wait for the window server as a teacher does.
#include "BenchFolder.h"
#include "app/WarmUp.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AttendanceHistory.h"
#include "attendance/AvatarChooser.h"
#include "attendance/BirthdayGreeting.h"
#include "attendance/HotLunchQuestion.h"
#include "attendance/HotLunchQuestionFR.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/BusNotesQuestionFR.h"
#include "attendance/NotesReminder.h"
#include "attendance/NotesReminderFR.h"
#include "rosters/DockLink.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

// Until the window is on the screen with everything painted.
void untilShown(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::abort();
    QCoreApplication::processEvents();
}

// The class of 31 with the dock standing, as in the program.
struct ProgramWithDock {
    ProgramWithDock() { Dock(); }
    bench::ClassOf31Folder folder;
};

void openAttendance()
{
    OpenAttendanceOnRoster(QStringLiteral("1"));
    untilShown(forms::the<AttendanceScreen>().widget());
}

void closeAttendance()
{
    if (AttendanceScreen* screen = forms::find<AttendanceScreen>())
        screen->Close();
    forms::Registry::instance().destroyClosed();
}

// The yardstick: a plain window of the attendance screen's size with the class's 31 names,
// created, shown and painted once.
void openBareWindow(const QStringList& names)
{
    QWidget window;
    window.setFixedSize(985, 641);
    for (int i = 0; i < names.size(); ++i) {
        auto* label = new QLabel(names[i], &window);
        label->setGeometry(8 + (i % 7) * 136, 96 + (i / 7) * 104, 128, 25);
    }
    window.show();
    untilShown(&window);
}

void BM_AttendanceReadClassOf31(benchmark::State& state)
{
    ProgramWithDock program;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAttendanceClass(QStringLiteral("1")));
}
BENCHMARK(BM_AttendanceReadClassOf31)->Unit(benchmark::kMillisecond);

void BM_BareWindowWith31Labels(benchmark::State& state)
{
    const QStringList names = bench::ClassOf31Folder::names();
    for (auto _ : state)
        openBareWindow(names);
}
BENCHMARK(BM_BareWindowWith31Labels)->Unit(benchmark::kMillisecond);

void BM_AttendanceOpenOnClassOf31(benchmark::State& state)
{
    ProgramWithDock program;
    for (auto _ : state) {
        openAttendance();
        state.PauseTiming();
        closeAttendance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttendanceOpenOnClassOf31)->Unit(benchmark::kMillisecond);

// ---- The opening taken apart

// The window made and loaded (its own set-up of roster 1 included), not yet shown.
void BM_AttendanceCreate(benchmark::State& state)
{
    ProgramWithDock program;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&forms::the<AttendanceScreen>());
        state.PauseTiming();
        closeAttendance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttendanceCreate)->Unit(benchmark::kMillisecond);

// A set-up of the class on a screen that exists, files read.
void BM_AttendanceSetUp(benchmark::State& state)
{
    ProgramWithDock program;
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    for (auto _ : state)
        screen.SetupTheClass(ReadAttendanceClass(QStringLiteral("1")));
}
BENCHMARK(BM_AttendanceSetUp)->Unit(benchmark::kMillisecond);

// Painting the shown screen once.
void BM_AttendancePaint(benchmark::State& state)
{
    ProgramWithDock program;
    openAttendance();
    QWidget* window = forms::the<AttendanceScreen>().widget();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->grab());
}
BENCHMARK(BM_AttendancePaint)->Unit(benchmark::kMillisecond);

// The opening with no picture decoded yet.
void BM_AttendanceOpenPicturesCold(benchmark::State& state)
{
    ProgramWithDock program;
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        openAttendance();
        state.PauseTiming();
        closeAttendance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttendanceOpenPicturesCold)->Unit(benchmark::kMillisecond);

// On an 800 x 600 screen, where the screen is drawn smaller to fit.
void BM_AttendanceOpenOnSmallScreen(benchmark::State& state)
{
    ProgramWithDock program;
    forms::SetScreenSizeOverride(QSize(800, 600));
    for (auto _ : state) {
        openAttendance();
        state.PauseTiming();
        closeAttendance();
        state.ResumeTiming();
    }
    forms::SetScreenSizeOverride(QSize(1366, 768));
}
BENCHMARK(BM_AttendanceOpenOnSmallScreen)->Unit(benchmark::kMillisecond);

// ---- The first opening in a process: fonts and pictures met for the first time. Each is
// true only when run alone (--benchmark_filter=^BM_FirstOpen...$): the other benchmarks warm
// what they measure.

void BM_FirstOpenBareWindow(benchmark::State& state)
{
    const QStringList names = bench::ClassOf31Folder::names();
    for (auto _ : state)
        openBareWindow(names);
}
BENCHMARK(BM_FirstOpenBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstOpenAttendance(benchmark::State& state)
{
    ProgramWithDock program;
    for (auto _ : state)
        openAttendance();
}
BENCHMARK(BM_FirstOpenAttendance)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first opening after the program's warm-up at start-up has run its course.
void BM_FirstOpenAttendanceAfterWarmUp(benchmark::State& state)
{
    ProgramWithDock program;
    WarmUpNow();
    for (auto _ : state)
        openAttendance();
}
BENCHMARK(BM_FirstOpenAttendanceAfterWarmUp)->Iterations(1)->Unit(benchmark::kMillisecond);

// The sign-in prompts and the avatar chooser, each created, loaded and shown over the screen
// on its class of 31.
template <class Window>
void BM_AttendancePrompt(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    OpenAttendanceOnRoster(QStringLiteral("1"));
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<Window>(); });
}
BENCHMARK(BM_AttendancePrompt<BusNotesQuestion>)->Name("BM_Message2")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<BusNotesQuestionFR>)->Name("BM_MessageFR")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<NotesReminder>)->Name("BM_Result")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<NotesReminderFR>)->Name("BM_ResultFR")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<HotLunchQuestion>)->Name("BM_HotLunchAsk")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<HotLunchQuestionFR>)->Name("BM_HotLunchAskFR")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendancePrompt<AvatarChooser>)->Name("BM_ChooseAvatar")->Unit(benchmark::kMillisecond);

// One tick of the bus: it only changes which frame shows.
void BM_Message2BusTick(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    BusNotesQuestion& question = forms::the<BusNotesQuestion>();
    question.Show();
    for (auto _ : state)
        question.GIFTIMER_Timer();
}
BENCHMARK(BM_Message2BusTick)->Unit(benchmark::kMicrosecond);

// The side menu opened on a name of a class of 31, and closed.
void BM_AttendanceSideMenu(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    screen.ReturnSideBarButton_Click();
    for (auto _ : state) {
        screen.SignInNameLBL_Click(30);
        benchmark::DoNotOptimize(screen.widget()->grab());
        screen.ExitButton_Click();
    }
}
BENCHMARK(BM_AttendanceSideMenu)->Unit(benchmark::kMillisecond);

} // namespace

using namespace quillon;

// ---- The day's record: the history of a school year, the greeting, the two small windows

namespace {

// A school year of saved days in roster 1's history, each a day file of the class of 31.
void writeSchoolYear(int days)
{
    QStringList index;
    QDate day(2026, 9, 1);
    for (int i = 0; i < days; ++i, day = day.addDays(1)) {
        SaveListFile(AbsentListsFile(QStringLiteral("1"), DayFileName(day)),
                     DayFileLines(QStringLiteral("Room 12"), DayFileStem(day), bench::ClassOf31Folder::names().mid(0, 3),
                                  bench::ClassOf31Folder::names().mid(3)));
        index.append(DayFileName(day));
    }
    SaveListFile(AttendanceDatesFile(QStringLiteral("1")), index);
}

void BM_AbsentReportOpenOnASchoolYear(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    writeSchoolYear(180);
    bench::OpenShowClose(state, []() -> forms::Form& {
        OpenAttendanceHistory(QStringLiteral("1"));
        AttendanceHistory& report = forms::the<AttendanceHistory>();
        report.DateList.setListIndex(179);
        return report;
    });
}
BENCHMARK(BM_AbsentReportOpenOnASchoolYear)->Unit(benchmark::kMillisecond);

void BM_HappyBirthdayOpenShowClose(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    bench::OpenShowClose(state, []() -> forms::Form& {
        BirthdayGreeting& greeting = forms::the<BirthdayGreeting>();
        greeting.StudentNameLBL.setCaption(QStringLiteral("Student Number 31"));
        return greeting;
    });
}
BENCHMARK(BM_HappyBirthdayOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_HappyBirthdayCandleTicks(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    BirthdayGreeting& greeting = forms::the<BirthdayGreeting>();
    for (int t = 0; t < BirthdayGreeting::kCandles; ++t)
        greeting.CandleTimer.onTimer();
    for (auto _ : state)
        greeting.CandleTimer2.onTimer();
}
BENCHMARK(BM_HappyBirthdayCandleTicks)->Unit(benchmark::kMicrosecond);

void BM_AttendanceSavedOpenShowClose(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<AttendanceSaved>(); });
}
BENCHMARK(BM_AttendanceSavedOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_ResetSavedAttendanceConfirmOpenShowClose(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<EraseHistoryQuestion>(); });
}
BENCHMARK(BM_ResetSavedAttendanceConfirmOpenShowClose)->Unit(benchmark::kMillisecond);

// Save on a class of 31 half signed in, with a school year in the index.
void BM_AttendanceSaveDayOfClassOf31(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    writeSchoolYear(180);
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    for (int slot = 1; slot <= 15; ++slot)
        screen.SignInHandOff(slot);
    for (auto _ : state) {
        screen.SaveAttendanceButton_Click();
        state.PauseTiming();
        SaveListFile(AttendanceDatesFile(QStringLiteral("1")), screen.sheet().DateList.mid(0, 180));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttendanceSaveDayOfClassOf31)->Unit(benchmark::kMillisecond);

} // namespace
