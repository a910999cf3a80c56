/*
 * Keeps each student's pick in two places: as a text in the slot's list, which is saved by class,
 * slot and weekday, and as an entry in the station's list that remembers the slot, class and day
 * it was made for. SetUpForClass fills the state from file; while the class number is 0, new picks
 * stay in memory. WeekDay decides which day's picks a save reaches, so it has to change together
 * with the student lists.
 */
#include "literacy/DayOfPicks.h"

#include "common/Clock.h"
#include "common/Numbers.h"
#include "rosters/RosterFiles.h"

namespace quillon::literacy {
namespace {

// Removes the latest entry equal to `pick`; false when there is none.
bool removeLatest(QStringList& picks, const QString& pick)
{
    const qsizetype at = picks.lastIndexOf(pick);
    if (at < 0)
        return false;
    picks.removeAt(at);
    return true;
}

QString rosterText(int rosterNum)
{
    return rosterNum > 0 ? QString::number(rosterNum) : QString();
}

} // namespace

DayOfPicks::DayOfPicks()
{
    for (const StationChoice& choice : kStations)
        Station(choice.number).Status = choice.statusDesign;
}

QString DayOfPicks::rosterOnBoard() const
{
    return rosterText(RosChosenNumTXT);
}

void DayOfPicks::SetUpForClass(const TrackerClass& onFile)
{
    RosChosenNumTXT = ExactNumberUpTo(onFile.rosterNum, rosters::kRosterCount);
    WeekDay = onFile.weekDay;
    StudentNum = onFile.studentNum;
    for (const StationChoice& choice : kStations) {
        const auto at = static_cast<std::size_t>(choice.number - 1);
        // A status not on file leaves the station's present one standing, while limits and picks
        // are replaced outright.
        if (onFile.statuses[at])
            Station(choice.number).Status = *onFile.statuses[at];
        Station(choice.number).Limit = onFile.limits[at];
    }
    StudentChoices = onFile.picks;
}

void DayOfPicks::recordPicks(int slot, const QStringList& picks)
{
    // The file comes first: should the save throw, the list in memory is still the old one.
    if (RosChosenNumTXT > 0)
        SavePicks(rosterOnBoard(), slot, WeekDay, picks);
    picksOfSlot(slot) = picks;
}

void DayOfPicks::PickStation(int number, const QString& name, int slot)
{
    // Without a slot the pick belongs to no student's list, and just the station records it.
    if (slot > 0)
        recordPicks(slot, picksOfSlot(slot) + QStringList{StationNumber(number).pickText});
    Station(number).picks.append({name, RosChosenNumTXT, slot, WeekDay});
}

Pick DayOfPicks::TakeBack(int number, int item)
{
    // Copied, because the entry is removed below and still returned.
    const Pick by = Station(number).picks.at(item);
    const QString& pickText = StationNumber(number).pickText;
    // The pick's own class and day decide what is mended. A Monday pick taken back while the board
    // holds Tuesday skips this branch, so Tuesday's list stays untouched and Monday's file is
    // rewritten.
    if (by.slot > 0 && by.rosterNum == RosChosenNumTXT && by.weekDay == WeekDay) {
        QStringList picks = picksOfSlot(by.slot);
        if (removeLatest(picks, pickText))
            recordPicks(by.slot, picks);
    } else if (by.slot > 0 && by.rosterNum > 0) {
        // A pick made for another class or day than the board holds now: mend that file alone.
        const QString roster = rosterText(by.rosterNum);
        QStringList picks = ReadPicks(roster, by.slot, by.weekDay);
        if (removeLatest(picks, pickText))
            SavePicks(roster, by.slot, by.weekDay, picks);
    }
    Station(number).picks.removeAt(item);
    return by;
}

void DayOfPicks::ClearStationLists()
{
    for (StationOfDay& station : stations_)
        station.picks.clear();
}

void DayOfPicks::EmptyStudentChoices()
{
    for (QStringList& picks : StudentChoices)
        picks.clear();
}

void DayOfPicks::LoadPicksOfDay(const QString& weekDay)
{
    // Read before anything is changed, so a read that throws leaves the old day with its old
    // lists. Without a class the lists become empty.
    const DayPicks picks = RosChosenNumTXT > 0 ? ReadDayPicks(rosterOnBoard(), weekDay) : DayPicks{};
    WeekDay = weekDay;
    StudentChoices = picks;
}

void DayOfPicks::SaveRosterStuff()
{
    if (RosChosenNumTXT == 0)
        return;
    const QString roster = rosterOnBoard();
    for (const StationChoice& choice : kStations)
        SaveStationLimit(roster, choice, NumberToText(Station(choice.number).Limit));
    for (int slot = 1; slot <= kSlotCount; ++slot)
        SaveStudentPreviousPICKS(slot);
}

void DayOfPicks::SaveStudentPreviousPICKS(int slot)
{
    if (RosChosenNumTXT > 0)
        SavePicks(rosterOnBoard(), slot, WeekDay, picksOfSlot(slot));
}

void DayOfPicks::EmptyPicksOfWeek()
{
    EmptyStudentChoices();
    if (RosChosenNumTXT == 0)
        return;
    // The destructor puts WeekDay back to today on leaving, also when a save in the loop throws;
    // otherwise later picks would be saved under whichever day the loop had reached.
    struct BackToToday {
        QString& weekDay;
        ~BackToToday() { weekDay = EnglishWeekdayName(Today()); }
    } backToToday{WeekDay};
    for (const QString& day : kWeekdaysSundayFirst) {
        WeekDay = day;
        // The lists were emptied above, so this writes empty picks under each day in turn; the
        // station limits are saved again with their present values.
        SaveRosterStuff();
    }
}

bool DayOfPicks::SlotPicked(int slot, int number) const
{
    for (const QString& entry : picksOfSlot(slot)) {
        if (EntryNamesStation(entry, StationNumber(number)))
            return true;
    }
    return false;
}

} // namespace quillon::literacy
