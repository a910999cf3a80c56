#pragma once
// A roster's birthday file: 31 lines, line k the birthday key of slot k or "None".
#include <QString>

namespace quillon::birthdays {

// Stores `key` as the birthday of one slot (1 to 31) of a roster ("1" to "6"). The file is
// read afresh and only the slot's line is replaced, so what the roster editor wrote for the
// other students stays; a short file is filled up with "None", a missing one made of "None"
// lines (its roster folder must exist). Throws Failure when the file cannot be written, and
// then leaves it as it was.
void SaveBirthdayOfSlot(const QString& rosterNum, int slot, const QString& key);

} // namespace quillon::birthdays
