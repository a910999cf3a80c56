// Opening the board on a class: its size and name slots, the stations' status and limits,
// the names, and the picks already made today.
#include "literacy/LiteracyStation.h"

#include "literacy/TrackerFiles.h"
#include "rosters/RosterFiles.h"

namespace quillon {

QString LiteracyStation::rosterOnBoard() const
{
    const QString& roster = RosChosenNumTXT.text();
    return ExactNumberUpTo(roster, rosters::kRosterCount) > 0 ? roster : QString();
}

void LiteracyStation::LoadStudentNumRoster()
{
    const QString roster = RosChosenNumTXT.text();
    LoadListValue(rosters::RosterFile(rosters::stem::StudentNumber, roster), StudentNum);
    LoadStationSettings();
    CheckChoiceStatus();
    // Each opening loads the day's picks once, into emptied lists.
    EmptyStudentChoices();
    PickROSTERToLoadPrevChoices();
}

void LiteracyStation::LoadStationSettings()
{
    const QString roster = rosterOnBoard();
    if (roster.isEmpty())
        return;
    for (const literacy::StationChoice& choice : literacy::kStations) {
        if (const auto status = literacy::ReadStationStatus(roster, choice))
            Station[choice.number].Status.setText(*status);
    }
    for (const literacy::StationChoice& choice : literacy::kStations) {
        if (const auto limit = literacy::ReadStationLimit(roster, choice))
            Station[choice.number].Limit.setText(*limit);
    }
}

void LiteracyStation::CheckChoiceStatus()
{
    for (const literacy::StationChoice& choice : literacy::kStations) {
        const QString& status = Station[choice.number].Status.text();
        if (status == literacy::kOn)
            setStationShown(choice.number, true);
        else if (status == literacy::kOff)
            setStationShown(choice.number, false);
    }
}

void LiteracyStation::FINDSTUDENTNUMBER()
{
    const int shown = ExactNumberUpTo(StudentNum.text(), kSlots);
    for (int i : StudentNameBack.indexes()) {
        StudentNameBack[i].setVisible(i < shown);
        StudentNameLBL[i].setVisible(i < shown);
    }
}

void LiteracyStation::EmptyStudentChoices()
{
    for (QStringList& picks : StudentChoices)
        picks.clear();
}

void LiteracyStation::PickROSTERToLoadPrevChoices()
{
    const QString roster = rosterOnBoard();
    if (roster.isEmpty())
        return;
    for (int slot = 1; slot <= kSlots; ++slot)
        picksOfSlot(slot) += literacy::ReadPicks(roster, slot, WeekDay.text());
}

void LiteracyStation::LOADSTUDENTROSTERBANK(const QString& rosterNum)
{
    // One line is one name, so a name with a comma stays whole and no later name moves.
    LoadListSlots(rosters::RosterFile(rosters::stem::Names, rosterNum), StudentNameLBL);
}

} // namespace quillon
