#include "bank/BankFiles.h"

#include "common/ListFiles.h"
#include "common/Numbers.h"
#include "common/SaveBatch.h"

#include <algorithm>

namespace quillon::bank {
namespace {

// Item k of the roster's file into slot k's field, for as many items as there are slots.
template <class Set>
void readSlots(const QString& stem, const QString& rosterNum, BankRoster& roster, Set set)
{
    const QStringList items = LoadListFile(rosters::RosterFile(stem, rosterNum));
    const int count = std::min<int>(static_cast<int>(items.size()), kSlots);
    for (int i = 0; i < count; ++i)
        set(roster.students[static_cast<std::size_t>(i)], items[i]);
}

// The points file's counts into the slots, each read strictly: a student's line that is no
// whole number stops the reading with its line and student named. A line past the class is
// nobody's points and is never changed: it is kept as it is.
void readPoints(const QString& rosterNum, int classSize, BankRoster& roster)
{
    const QString file = rosters::RosterFile(rosters::stem::BankAccount, rosterNum);
    const QStringList items = LoadListFile(file);
    const int count = std::min<int>(static_cast<int>(items.size()), kSlots);
    for (int i = 0; i < count; ++i) {
        BankStudent& student = roster.students[static_cast<std::size_t>(i)];
        student.points = StoredWholeNumber(items[i]);
        if (student.points)
            continue;
        if (i < classSize)
            throw rosters::CountLineFailure(file, i + 1, student.name, items[i], QStringLiteral("a whole number of points"));
        student.unread = items[i];
    }
}

// A switch file the program folder lacks reads as "ON"; its next save creates it.
void readSwitch(const QString& stem, const QString& rosterNum, QString& value)
{
    const std::optional<QStringList> items = LoadListFileIfPresent(rosters::RosterFile(stem, rosterNum));
    if (!items)
        value = kOn;
    else if (!items->isEmpty())
        value = items->last();
}

} // namespace

QString BankStudent::countText() const
{
    return points ? NumberToText(*points) : unread;
}

BankRoster LoadBankRoster(const QString& rosterNum, const BankSwitches& current)
{
    BankRoster roster;
    roster.rosterNum = rosterNum;
    for (int i = 0; i < kSlots; ++i) {
        BankStudent& student = roster.students[static_cast<std::size_t>(i)];
        student.points = 0;
        student.avatarPath = rosters::kDefaultAvatar;
        student.nameBackPath = rosters::DefaultNameBack(i);
    }
    const rosters::ClassRoster students = rosters::ReadClassRoster(rosterNum);
    roster.studentNum = NumberToText(students.count);
    for (int i = 0; i < kSlots; ++i)
        roster.students[static_cast<std::size_t>(i)].name = students.names[static_cast<std::size_t>(i)];
    readSlots(rosters::stem::Avatars, rosterNum, roster, [](BankStudent& s, const QString& v) { s.avatarPath = v; });
    readPoints(rosterNum, students.count, roster);
    readSlots(rosters::stem::NameBacks, rosterNum, roster, [](BankStudent& s, const QString& v) { s.nameBackPath = v; });
    roster.pointMenu = current.pointMenu;
    roster.showPoints = current.showPoints;
    readSwitch(kPointMenuStem, rosterNum, roster.pointMenu);
    readSwitch(kShowPointsStem, rosterNum, roster.showPoints);
    return roster;
}

void SaveBank(const BankSave& save)
{
    SaveBatch({
        {rosters::RosterFile(rosters::stem::BankAccount, save.rosterNum), save.counts},
        {rosters::RosterFile(rosters::stem::NameBacks, save.rosterNum), save.nameBacks},
        {rosters::RosterFile(kPointMenuStem, save.rosterNum), {save.pointMenu}},
    });
}

void SaveShowPoints(const QString& rosterNum, const QString& showPoints)
{
    SaveListFile(rosters::RosterFile(kShowPointsStem, rosterNum), {showPoints});
}

} // namespace quillon::bank
