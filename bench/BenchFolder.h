#pragma once
// A program folder of the benchmark's own: the built pictures and sounds linked in, and roster 1
// written as the editor leaves a class of 31 ("Student Number 1" ..).
#include "forms/Forms.h"
#include "forms/Toolkit.h"
#include "rosters/RosterFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quillon::bench {

class ClassOf31Folder {
public:
    static constexpr int kStudents = 31;

    ClassOf31Folder()
    {
        const QString built = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
        forms::InitialiseToolkit(built);
        for (const char* shared : {"ResourceFiles", "SoundEffects"})
            QFile::link(built + QLatin1Char('/') + QLatin1String(shared), dir_.path() + QLatin1Char('/') + QLatin1String(shared));
        QDir(dir_.path()).mkpath(QStringLiteral("StudentRosters/Roster1/AbsentLists"));
        SetProgramFolder(dir_.path());
        for (const rosters::ClearedFile& file : rosters::ClearedRosterFiles())
            SaveListFile(rosters::RosterFile(file.stem, 1), file.lines);
        SaveListFile(rosters::RosterFile(rosters::stem::Names, 1), names());
        SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, 1), {QString::number(kStudents)});
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 1), {QStringLiteral("Room 12")});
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

} // namespace quillon::bench
