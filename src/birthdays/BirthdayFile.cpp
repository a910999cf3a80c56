#include "birthdays/BirthdayFile.h"

#include "common/ListFiles.h"
#include "common/ProgramFolder.h"
#include "rosters/RosterFiles.h"

namespace quillon::birthdays {

void SaveBirthdayOfSlot(const QString& rosterNum, int slot, const QString& key)
{
    Q_ASSERT(slot >= 1 && slot <= rosters::kSlotCount);
    const QString file = rosters::RosterFile(rosters::stem::Birthdays, rosterNum);
    // The other students' birthdays are written back as they read.
    QStringList lines = FindPath(file) ? LoadListFile(file) : QStringList();
    while (lines.size() < rosters::kSlotCount)
        lines.append(rosters::kDefaultBirthday);
    lines = lines.mid(0, rosters::kSlotCount);
    lines[slot - 1] = key;
    SaveListFile(file, lines);
}

} // namespace quillon::birthdays
