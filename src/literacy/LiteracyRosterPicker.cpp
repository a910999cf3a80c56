/*
 * Opens the pick board from a clicked roster row, and gives static access to the board's weekday
 * and name slots without needing a picker.
 */
#include "literacy/LiteracyRosterPicker.h"

#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerFiles.h"

namespace quillon {

LiteracyRosterPicker::LiteracyRosterPicker()
    : RosterPicker({"ChooseRosterLITERACY", "List Of Class Rosters For Literacy Station Tracker", true, 10680, 2400})
{
}

void LiteracyRosterPicker::Roster_Click(int n)
{
    const NamedStep opening(QStringLiteral("open the literacy station tracker"));
    OpenLiteracyFromPicker(n, RosterNameLBL[n].caption());
    // Reached only when the opening succeeds; if a class file cannot be read, the picker stays
    // open.
    Close(forms::CloseReason::Program);
}

void LiteracyRosterPicker::ChangeFrWeekDayToEn()
{
    // A reference, so the board's own day changes; the picks it holds are not read again.
    QString& weekDay = forms::the<LiteracyBoard>().dayOfPicks.WeekDay;
    weekDay = literacy::FrenchWeekdayToEnglish(weekDay);
}

void LiteracyRosterPicker::LOADSTUDENTROSTERBANK(int n)
{
    forms::the<LiteracyBoard>().LOADSTUDENTROSTERBANK(QString::number(n));
}

void LiteracyRosterPicker::PlayChooseSound()
{
    PlayChooseRosterSound();
}

} // namespace quillon
