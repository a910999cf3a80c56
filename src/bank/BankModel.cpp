/*
 * Keeps one roster's points, names, pictures and switches in memory and moves them between there
 * and the roster's files. Load fills a fresh model and returns it only when its reads succeed;
 * adopt then puts it in place of the live one. Point changes touch memory alone, so they last only
 * if a save method follows. A slot has either a number or the kept text of a line that held none,
 * and countText decides which is given out.
 */
#include "bank/BankModel.h"

#include "bank/PointRules.h"
#include "common/ListFiles.h"
#include "common/Numbers.h"
#include "common/SaveBatch.h"

#include <algorithm>

namespace quillon::bank {
namespace {

// The name a roster's unused slot may hold: no student.
const QString kPlaceholderName = QStringLiteral("Student Name");

// Item k of the roster's file into slot k, for as many items as there are slots.
void readSlots(const QString& stem, const QString& rosterNum, PerSlot<QString>& into)
{
    // A file of 20 items fills slots 0 to 19 and leaves the others at their earlier values; of 35
    // items, the last four are ignored.
    const QStringList items = LoadListFile(rosters::RosterFile(stem, rosterNum));
    const int count = std::min<int>(static_cast<int>(items.size()), kSlots);
    for (int i = 0; i < count; ++i)
        into[static_cast<std::size_t>(i)] = items[i];
}

// A switch file the program folder lacks reads as "ON"; its next save creates it.
void readSwitch(const QString& stem, const QString& rosterNum, QString& value)
{
    // The last item counts: "ON" then "OFF" reads as "OFF". A file that exists but is empty leaves
    // `value` alone, unlike a missing one.
    const std::optional<QStringList> items = LoadListFileIfPresent(rosters::RosterFile(stem, rosterNum));
    if (!items)
        value = kOn;
    else if (!items->isEmpty())
        value = items->last();
}

QStringList listOf(const PerSlot<QString>& values)
{
    return QStringList(values.begin(), values.end());
}

} // namespace

BankModel::BankModel()
{
    // These defaults are what a slot keeps when its file is too short to reach it.
    PointCountLBL.fill(0);
    StudentAvatarPathTXT.fill(rosters::kDefaultAvatar);
    for (int i = 0; i < kSlots; ++i)
        StudentNameBackPATHTxt[static_cast<std::size_t>(i)] = rosters::DefaultNameBack(i);
}

BankModel BankModel::Load(const QString& rosterNum, const BankModel& current)
{
    BankModel read;
    read.RosterNumTXT = rosterNum;
    const rosters::ClassRoster students = rosters::ReadClassRoster(rosterNum);
    read.StudentNum = students.count;
    // The placeholder becomes an empty name, so the rest of the model sees such a slot as having
    // no student.
    for (std::size_t i = 0; i < read.names.size(); ++i)
        read.names[i] = students.names[i] == kPlaceholderName ? QString() : students.names[i];
    readSlots(rosters::stem::Avatars, rosterNum, read.StudentAvatarPathTXT);

    // Each count strictly: a student's line that is no whole number stops the reading with its
    // line and student named. A line past the class is nobody's points: it is kept as it is.
    const QString pointsFile = rosters::RosterFile(rosters::stem::BankAccount, rosterNum);
    const QStringList lines = LoadListFile(pointsFile);
    for (int i = 0; i < std::min<int>(static_cast<int>(lines.size()), kSlots); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        read.PointCountLBL[slot] = StoredWholeNumber(lines[i]);
        if (read.PointCountLBL[slot])
            continue;
        if (i < students.count)
            throw rosters::CountLineFailure(pointsFile, i + 1, read.names[slot], lines[i],
                                            QStringLiteral("a whole number of points"));
        read.keptLines[slot] = lines[i];
    }

    readSlots(rosters::stem::NameBacks, rosterNum, read.StudentNameBackPATHTxt);
    // The current switches go in before the files are read; the other way round they would
    // overwrite what was just read. They survive only where a switch file is empty.
    read.GivePointsONorOFFTXT = current.GivePointsONorOFFTXT;
    read.ShowPointsTXT = current.ShowPointsTXT;
    readSwitch(kPointMenuStem, rosterNum, read.GivePointsONorOFFTXT);
    readSwitch(kShowPointsStem, rosterNum, read.ShowPointsTXT);
    return read;
}

// Absent marks and looks belong to the board's session, not to the files, so they are cleared
// after the copy, which would otherwise bring in those of `read`.
void BankModel::adopt(const BankModel& read)
{
    *this = read;
    AbsentText.fill(false);
    looks.fill(Look::Own);
}

QStringList BankModel::namesList() const
{
    return listOf(names);
}

QString BankModel::countText(int index) const
{
    const auto slot = static_cast<std::size_t>(index);
    // at() throws for an index outside 0 to 30, so the unchecked access to keptLines below is
    // within range.
    const std::optional<int>& points = PointCountLBL.at(slot);
    return points ? NumberToText(*points) : keptLines[slot];
}

QString BankModel::pointsLine(int index) const
{
    return PointsLine(countText(index));
}

void BankModel::plusOne(int index)
{
    // A slot without a number is skipped, so its kept line is not turned into a count by a
    // whole-class change.
    if (std::optional<int>& points = PointCountLBL.at(static_cast<std::size_t>(index)))
        points = PlusOne(*points);
}

void BankModel::minusOne(int index)
{
    if (std::optional<int>& points = PointCountLBL.at(static_cast<std::size_t>(index)))
        points = MinusOne(*points);
}

void BankModel::award(int index, int amount, Floor floor)
{
    if (std::optional<int>& points = PointCountLBL.at(static_cast<std::size_t>(index)))
        points = CountAfterAward(*points, amount, floor);
}

void BankModel::setPoints(int index, int points)
{
    PointCountLBL.at(static_cast<std::size_t>(index)) = points;
}

void BankModel::resetAll()
{
    // Unlike plusOne and minusOne, this gives a number to slots that had only a kept line, and
    // countText then returns "0" for them.
    PointCountLBL.fill(0);
}

QStringList BankModel::countLines() const
{
    // There is one line per slot, 31 in all, whatever the class size, so line k + 1 of the file
    // stays tied to index k.
    QStringList lines;
    for (int i = 0; i < kSlots; ++i)
        lines.append(countText(i));
    return lines;
}

QStringList BankModel::bannerLines() const
{
    return listOf(StudentNameBackPATHTxt);
}

void BankModel::saveBoard() const
{
    // The show-points switch is not in this batch; saveShowPoints writes it separately.
    SaveBatch({
        {rosters::RosterFile(rosters::stem::BankAccount, RosterNumTXT), countLines()},
        {rosters::RosterFile(rosters::stem::NameBacks, RosterNumTXT), bannerLines()},
        {rosters::RosterFile(kPointMenuStem, RosterNumTXT), {GivePointsONorOFFTXT}},
    });
}

void BankModel::saveBannersAndCounts() const
{
    SaveBatch({
        {rosters::RosterFile(rosters::stem::NameBacks, RosterNumTXT), bannerLines()},
        {rosters::RosterFile(rosters::stem::BankAccount, RosterNumTXT), countLines()},
    });
}

void BankModel::saveShowPoints() const
{
    SaveListFile(rosters::RosterFile(kShowPointsStem, RosterNumTXT), {ShowPointsTXT});
}

} // namespace quillon::bank
