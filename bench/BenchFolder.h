#pragma once
// The benchmarks' one program folder: the built pictures and sounds linked in, six rosters as
// Clear leaves them, and roster 1 a class of 31 ("Student Number 1" ..) named "Room 12". Each
// benchmark writes what its window needs beyond that.
#include "common/SaveBatch.h"
#include "forms/Forms.h"
#include "forms/Toolkit.h"
#include "rosters/RosterFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace quillon::bench {

class ClassOf31Folder {
public:
    static constexpr int kStudents = rosters::kSlotCount;

    ClassOf31Folder()
    {
        const QString built = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
        forms::InitialiseToolkit(built);
        for (const char* shared : {"ResourceFiles", "SoundEffects"})
            QFile::link(built + QLatin1Char('/') + QLatin1String(shared), dir_.path() + QLatin1Char('/') + QLatin1String(shared));
        SetProgramFolder(dir_.path());
        for (int n = 1; n <= rosters::kRosterCount; ++n) {
            QDir(dir_.path()).mkpath(QStringLiteral("StudentRosters/Roster%1/AbsentLists").arg(n));
            SaveBatch(rosters::ClearedRosterBatch(QString::number(n)));
        }
        SaveListFile(rosters::RosterFile(rosters::stem::Names, 1), names());
        SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, 1), {QString::number(kStudents)});
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 1), {QStringLiteral("Room 12")});
        SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("1")});
        SaveListFile(QStringLiteral("\\StudentRosters\\Roster1\\AbsentLists\\AttendanceDates.txt"), {});
    }
    ~ClassOf31Folder() { forms::Registry::instance().reset(); }

    static QStringList names()
    {
        QStringList all;
        for (int slot = 1; slot <= kStudents; ++slot)
            all << QStringLiteral("Student Number %1").arg(slot);
        return all;
    }

private:
    QTemporaryDir dir_;
};

// Times `open` (which creates or finds the window) with the window shown; it is closed after.
template <class Open>
void OpenShowClose(benchmark::State& state, Open open)
{
    for (auto _ : state) {
        forms::Form& window = open();
        window.Show();
        window.Close();
        forms::Registry::instance().destroyClosed();
    }
}

} // namespace quillon::bench
