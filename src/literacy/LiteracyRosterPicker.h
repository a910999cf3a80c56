#pragma once
// ChooseRosterLITERACY — the literacy station tracker's roster picker. Its two services act on the pick board alone
// and never create the picker: the weekday name in English, and a roster's names on the board.
#include "rosters/RosterPicker.h"

namespace quillon {

class LiteracyRosterPicker final : public RosterPicker {
public:
    LiteracyRosterPicker();
    // Opens the pick board on roster n for today, titled with the row's class name.
    void Roster_Click(int n) override;

    // A French weekday name on the board becomes the English one the pick files are named by.
    static void ChangeFrWeekDayToEn();
    // The names of roster n into the board's name slots.
    static void LOADSTUDENTROSTERBANK(int n);

protected:
    void PlayChooseSound() override;
};

} // namespace quillon
