// The birthday picker opened for a student of a full class of 31, offscreen: created, laid
// out for today's month, shown and closed; and a month step.
#include "birthdays/NewBDay.h"
#include "forms/Toolkit.h"
#include "rosters/RosterFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct PickerFolder {
    PickerFolder()
    {
        forms::InitialiseToolkit(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
        QDir(dir.path()).mkpath(QStringLiteral("StudentRosters/Roster1"));
        quillon::SetProgramFolder(dir.path());
        quillon::SaveListFile(quillon::rosters::RosterFile(quillon::rosters::stem::Birthdays, QStringLiteral("1")),
                              QStringList(31, QStringLiteral("None")));
    }
    QTemporaryDir dir;
};

const quillon::BirthdayStudent kStudent{QStringLiteral("1"), 31, QStringLiteral("Student Number 31")};

void BM_BirthdayPickerOpenShowClose(benchmark::State& state)
{
    PickerFolder folder;
    for (auto _ : state) {
        quillon::OpenBirthdayPicker(kStudent);
        forms::the<quillon::NewBDay>().Close();
        forms::Registry::instance().destroyClosed();
    }
}
BENCHMARK(BM_BirthdayPickerOpenShowClose)->Unit(benchmark::kMillisecond);

void BM_BirthdayPickerMonthStep(benchmark::State& state)
{
    PickerFolder folder;
    quillon::OpenBirthdayPicker(kStudent);
    quillon::NewBDay& picker = forms::the<quillon::NewBDay>();
    for (auto _ : state)
        picker.NextMonth_Click();
    picker.Close();
    forms::Registry::instance().destroyClosed();
}
BENCHMARK(BM_BirthdayPickerMonthStep)->Unit(benchmark::kMicrosecond);

} // namespace
