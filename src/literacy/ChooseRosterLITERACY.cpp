/*
 * Opens the literacy tracker for the roster clicked, handing over its number and the name on its
 * label, and then closes the picker.
 */
#include "literacy/ChooseRosterLITERACY.h"

#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyStation.h"
#include "literacy/TrackerFiles.h"

namespace quillon {

ChooseRosterLITERACY::ChooseRosterLITERACY()
    : RosterPicker({"ChooseRosterLITERACY", "List Of Class Rosters For Literacy Station Tracker", true, 10680, 2400})
{
}

void ChooseRosterLITERACY::Roster_Click(int n)
{
    // A named local lasts until the end of the click, so it spans the closing as well as the
    // opening.
    const NamedStep opening(QStringLiteral("open the literacy station tracker"));
    OpenLiteracyFromPicker(n, RosterNameLBL[n].caption());
    Close(forms::CloseReason::Program);
}

void ChooseRosterLITERACY::ChangeFrWeekDayToEn()
{
    QString& weekDay = forms::the<LiteracyStation>().dayOfPicks.WeekDay;
    weekDay = literacy::FrenchWeekdayToEnglish(weekDay);
}

void ChooseRosterLITERACY::LOADSTUDENTROSTERBANK(int n)
{
    forms::the<LiteracyStation>().LOADSTUDENTROSTERBANK(QString::number(n));
}

void ChooseRosterLITERACY::PlayChooseSound()
{
    PlayChooseRosterSound();
}

} // namespace quillon
