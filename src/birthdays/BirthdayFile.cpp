/*
 * Passes a birthday key to the shared roster slot writer, naming the birthdays file.
 */
#include "birthdays/BirthdayFile.h"

#include "rosters/RosterFiles.h"

namespace quillon::birthdays {

void SaveBirthdayOfSlot(const QString& rosterNum, int slot, const QString& key)
{
    rosters::SaveRosterSlot(rosters::stem::Birthdays, rosterNum, slot, key);
}

} // namespace quillon::birthdays
