#pragma once
// The class's day on the literacy pick board, without a window: the roster on the board, its
// size, the weekday whose picks it holds, each student's picks of that day, each station's
// status and limit, and who stands behind each name in a station's list. A pick and a
// take-back are written to the student's pick file before they are held, so the board never
// shows a pick the file refused.
#include "literacy/Stations.h"
#include "literacy/TrackerFiles.h"

#include <QList>
#include <QStringList>

namespace quillon::literacy {

// One name in a station's list and whose pick it stands for, so a take-back finds the right
// student's picks even when two students share a name or the board has since opened on
// another class or day.
struct Pick {
    QString name;
    int rosterNum = 0; // the roster on the board when it was made; 0 for none
    int slot = 0;      // 1 to 31; 0 when no slot was chosen
    QString weekDay;
};

struct StationOfDay {
    // "ON" shows the station and "OFF" hides it; any other text (the design's word, or a file's
    // "on") means neither and is kept as it is.
    QString Status;
    // Held and saved, compared with nothing: a station takes picks past its limit.
    int Limit = kDefaultLimitNumber;
    // The station's list, oldest first: one entry a pick since the board opened or was cleared.
    QList<Pick> picks;
};

class DayOfPicks {
public:
    DayOfPicks();

    // The roster on the board, 1 to 6; 0 until a class is set up.
    int RosChosenNumTXT = 0;
    // The English weekday name whose pick files the picks are read from and written to.
    QString WeekDay{QStringLiteral("DAY OF WEEK")};
    // The class size, 0 to 31.
    int StudentNum = 0;
    // The picks of StudentIndex i for the day in WeekDay, one pick text each, oldest first.
    DayPicks StudentChoices;

    // Stations 1 to 6.
    StationOfDay& Station(int number) { return stations_.at(static_cast<std::size_t>(number - 1)); }
    const StationOfDay& Station(int number) const { return stations_.at(static_cast<std::size_t>(number - 1)); }

    // The roster's number as its files are named ("1" to "6"); empty before a class is set up.
    QString rosterOnBoard() const;
    // The picks of StudentSlot 1 to 31.
    QStringList& picksOfSlot(int slot) { return StudentChoices.at(static_cast<std::size_t>(slot - 1)); }
    const QStringList& picksOfSlot(int slot) const { return StudentChoices.at(static_cast<std::size_t>(slot - 1)); }

    // The class read whole: roster, weekday, size, statuses (a status file of no item keeps the
    // status held), limits, and the day's picks in place of any held. The station lists stay.
    void SetUpForClass(const TrackerClass& onFile);

    // Student `slot` (0 for none chosen) named `name` picks station `number`: the pick text
    // joins the student's picks and file, the name the station's list.
    void PickStation(int number, const QString& name, int slot);
    // Takes back the entry at `item` of station `number`'s list (which must hold it) and its
    // pick from the picks and file of the student, class and day it was made for.
    Pick TakeBack(int number, int item);
    // Empties the six station lists; the picks stay.
    void ClearStationLists();

    void EmptyStudentChoices();
    // The class's saved picks of another weekday, all 31 files read before any pick changes.
    void LoadPicksOfDay(const QString& weekDay);
    // The class's six limit files and the 31 pick files of the day in WeekDay.
    void SaveRosterStuff();
    void SaveStudentPreviousPICKS(int slot);
    // Empties every student's picks and writes the class's pick files of every weekday empty,
    // with its limits, Sunday first; then the day is today's, also when a write fails half way.
    // Without a class nothing is written and the day stays.
    void EmptyPicksOfWeek();

    // Whether student `slot`'s picks of the day name station `number`.
    bool SlotPicked(int slot, int number) const;

private:
    void recordPicks(int slot, const QStringList& picks);
    std::array<StationOfDay, kStationCount> stations_;
};

} // namespace quillon::literacy
