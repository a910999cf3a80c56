// The birthday picker opened for a student of a full class of 31, offscreen: created, laid
// out for today's month, shown and closed; and a month step.
#include "BenchFolder.h"
#include "birthdays/BirthdayPicker.h"

#include <benchmark/benchmark.h>

namespace {

const quillon::BirthdayStudent kStudent{QStringLiteral("1"), 31, QStringLiteral("Student Number 31")};

void BM_BirthdayPickerOpenShowClose(benchmark::State& state)
{
    quillon::bench::ClassOf31Folder folder;
    for (auto _ : state) {
        quillon::OpenBirthdayPicker(kStudent);
        forms::the<quillon::BirthdayPicker>().Close();
        forms::Registry::instance().destroyClosed();
    }
}
BENCHMARK(BM_BirthdayPickerOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_BirthdayPickerMonthStep(benchmark::State& state)
{
    quillon::bench::ClassOf31Folder folder;
    quillon::OpenBirthdayPicker(kStudent);
    quillon::BirthdayPicker& picker = forms::the<quillon::BirthdayPicker>();
    for (auto _ : state)
        picker.NextMonth_Click();
    picker.Close();
    forms::Registry::instance().destroyClosed();
}
BENCHMARK(BM_BirthdayPickerMonthStep)->Unit(benchmark::kMicrosecond);

} // namespace
