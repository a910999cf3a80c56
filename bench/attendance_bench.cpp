// The attendance screen on a full class of 31: the class read from its files, and the whole
// opening as a teacher sees it (created, set up, shown and painted once).
#include "BenchFolder.h"
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceV3.h"
#include "attendance/AbsentReport.h"
#include "attendance/HappyBirthday.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

void BM_AttendanceReadClassOf31(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAttendanceClass(QStringLiteral("1")));
}
BENCHMARK(BM_AttendanceReadClassOf31)->Unit(benchmark::kMillisecond);

void BM_AttendanceOpenOnClassOf31(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    for (auto _ : state) {
        OpenAttendanceOnRoster(QStringLiteral("1"), QStringLiteral("Room 12"), QStringLiteral("31"));
        AttendanceV3& screen = forms::the<AttendanceV3>();
        benchmark::DoNotOptimize(screen.widget()->grab());
        state.PauseTiming();
        screen.Close();
        forms::Registry::instance().destroyClosed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttendanceOpenOnClassOf31)->Unit(benchmark::kMillisecond);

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
        AbsentReport& report = forms::the<AbsentReport>();
        report.DateList.setListIndex(179);
        return report;
    });
}
BENCHMARK(BM_AbsentReportOpenOnASchoolYear)->Unit(benchmark::kMillisecond);

void BM_HappyBirthdayOpenShowClose(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    bench::OpenShowClose(state, []() -> forms::Form& {
        HappyBirthday& greeting = forms::the<HappyBirthday>();
        greeting.StudentNameLBL.setCaption(QStringLiteral("Student Number 31"));
        return greeting;
    });
}
BENCHMARK(BM_HappyBirthdayOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_HappyBirthdayCandleTicks(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    HappyBirthday& greeting = forms::the<HappyBirthday>();
    for (int t = 0; t < HappyBirthday::kCandles; ++t)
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
    bench::OpenShowClose(state, []() -> forms::Form& { return forms::the<ResetSavedAttendanceConfirm>(); });
}
BENCHMARK(BM_ResetSavedAttendanceConfirmOpenShowClose)->Unit(benchmark::kMillisecond);

// Save on a class of 31 half signed in, with a school year in the index.
void BM_AttendanceSaveDayOfClassOf31(benchmark::State& state)
{
    bench::ClassOf31Folder folder;
    writeSchoolYear(180);
    OpenAttendanceOnRoster(QStringLiteral("1"), QStringLiteral("Room 12"), QStringLiteral("31"));
    AttendanceV3& screen = forms::the<AttendanceV3>();
    for (int slot = 1; slot <= 15; ++slot)
        screen.SignInHandOff(slot);
    for (auto _ : state) {
        screen.SaveAttendanceButton_Click();
        state.PauseTiming();
        SaveListFile(AttendanceDatesFile(QStringLiteral("1")), screen.DateList.mid(0, 180));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttendanceSaveDayOfClassOf31)->Unit(benchmark::kMillisecond);

} // namespace
