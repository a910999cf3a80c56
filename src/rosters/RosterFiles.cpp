/*
 * Builds the paths of a roster's text files from a stem and a roster number, and reads, checks and
 * rewrites those files. Per-student reads start from the cleared roster's values and lay the
 * file's lines over them, so one table serves both a clear and the filling up of short files.
 * One-value files give their last item, range-checked before it is used as a count. An unusable
 * file surfaces as a Failure, except where rosters are counted or chosen: there it is absorbed, so
 * one bad file does not block the others.
 */
#include "rosters/RosterFiles.h"

#include "common/ListFiles.h"
#include "common/Failure.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"

#include <algorithm>

namespace quillon::rosters {
namespace {

QStringList repeated(const QString& value, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(value);
    return lines;
}

QStringList defaultNameBacks()
{
    QStringList lines;
    for (int i = 0; i < kSlotCount; ++i)
        lines.append(DefaultNameBack(i));
    return lines;
}

const QStringList kGiveCategories = {
    QStringLiteral("Participation"),    QStringLiteral("Listening"),
    QStringLiteral("Being Respectful"), QStringLiteral("Following Directions"),
    QStringLiteral("Working Quietly"),  QStringLiteral("Ready To Start"),
    QStringLiteral("Is On Task"),       QStringLiteral("Teamwork"),
};

const QStringList kTakeCategories = {
    QStringLiteral("Being Disruptive"),       QStringLiteral("Talking"),
    QStringLiteral("Off Task"),               QStringLiteral("Not waiting for their turn."),
    QStringLiteral("Being Disrespectful"),    QStringLiteral("Not Listening"),
    QStringLiteral("Not raising their hand"), QStringLiteral("Arguing"),
};

} // namespace

QString RosterFolder(const QString& rosterNum)
{
    return QStringLiteral("\\StudentRosters\\Roster") + rosterNum;
}

QString RosterFile(const QString& stem, const QString& rosterNum)
{
    return RosterFolder(rosterNum) + QLatin1Char('\\') + stem + rosterNum + QStringLiteral(".txt");
}

QString RosterFile(const QString& stem, int rosterNum)
{
    return RosterFile(stem, NumberToText(rosterNum));
}

namespace {

// The stem must be one of the thirteen in the table, because the entry found is dereferenced with
// no fallback.
const ClearedFile& clearedFileOf(const QString& stem)
{
    const auto& files = ClearedRosterFiles();
    const auto at = std::find_if(files.begin(), files.end(), [&stem](const ClearedFile& file) { return file.stem == stem; });
    Q_ASSERT(at != files.end());
    return *at;
}

Slots clearedSlots(const QString& stem)
{
    const QStringList cleared = clearedFileOf(stem).lines;
    Slots slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = cleared.value(static_cast<qsizetype>(i));
    return slots;
}

} // namespace

Slots ReadRosterSlots(const QString& stem, const QString& rosterNum)
{
    // The cleared values have to go in before the file is laid over them. With 20 lines in a
    // points file, indexes 20 to 30 keep "0".
    Slots slots = clearedSlots(stem);
    LoadListSlots(RosterFile(stem, rosterNum), slots);
    return slots;
}

Slots ReadRosterSlotsOrCleared(const QString& stem, const QString& rosterNum)
{
    // Cleared values stand in for an absent file alone. A file that is there takes the reading
    // path, so its Failure stops SaveRosterSlot before defaults are written over data it could not
    // read.
    return FindPath(RosterFile(stem, rosterNum)) ? ReadRosterSlots(stem, rosterNum) : clearedSlots(stem);
}

void SaveRosterSlot(const QString& stem, const QString& rosterNum, int slot, const QString& value)
{
    Q_ASSERT(slot >= 1 && slot <= kSlotCount);
    // Slots are counted from 1 here and from 0 in the array, so slot 31 is index 30. The read
    // comes first: if it throws, nothing has been written.
    Slots slots = ReadRosterSlotsOrCleared(stem, rosterNum);
    slots[static_cast<std::size_t>(slot - 1)] = value;
    SaveListFile(RosterFile(stem, rosterNum), QStringList(slots.begin(), slots.end()));
}

Failure CountFileFailure(const QString& relative, const QString& held, int highest, const QString& counted)
{
    // All three texts go in with one arg call, which replaces the markers in a single pass, so a
    // "%2" in the file's own text is shown as it stands.
    return Failure(Failure::Action::Read, relative,
                   held.isEmpty() ? QStringLiteral("it is empty")
                                  : QStringLiteral("it holds \"%1\", not a number of %2 from 0 to %3")
                                        .arg(CutShort(held, 40), counted, NumberToText(highest)));
}

Failure CountLineFailure(const QString& relative, int line, const QString& whose, const QString& held,
                         const QString& expected)
{
    const QString where = whose.isEmpty() ? QStringLiteral("line %1").arg(line)
                                          : QStringLiteral("line %1 (%2)").arg(line).arg(CutShort(whose, 40));
    return Failure(Failure::Action::Read, relative,
                   held.isEmpty() ? QStringLiteral("it holds nothing on %1, not %2").arg(where, expected)
                                  : QStringLiteral("it holds \"%1\" on %2, not %3").arg(CutShort(held, 40), where, expected));
}

StoredCount ReadStoredCount(const QString& relative, int highest)
{
    const QStringList items = LoadListFile(relative);
    StoredCount stored;
    // With several items the last one counts: "12" followed by "15" gives 15. An empty held text
    // means either no items or an empty last one.
    stored.held = items.isEmpty() ? QString() : items.last();
    stored.count = WholeNumberWithin(stored.held, 0, highest);
    return stored;
}

int ReadCountFile(const QString& relative, int highest, const QString& counted)
{
    const StoredCount stored = ReadStoredCount(relative, highest);
    // This tests whether a count is present, not its value, so a stored 0 passes and is returned.
    if (!stored.count)
        throw CountFileFailure(relative, stored.held, highest, counted);
    return *stored.count;
}

int ReadStudentCount(const QString& rosterNum)
{
    return ReadCountFile(RosterFile(stem::StudentNumber, rosterNum), kSlotCount, QStringLiteral("students"));
}

ClassRoster ReadClassRoster(const QString& rosterNum)
{
    ClassRoster roster;
    roster.count = ReadStudentCount(rosterNum);
    roster.names = ReadRosterSlots(stem::Names, rosterNum);
    // ReadStudentCount has limited the count to 0 to 31, so the start of the fill cannot pass the
    // end. A count of 25 empties indexes 25 to 30; a count of 31 empties none.
    std::fill(roster.names.begin() + roster.count, roster.names.end(), QString());
    return roster;
}

QString DefaultNameBack(int slotIndex)
{
    static const std::array<QString, 5> colours = {
        QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackBlue3.bmp"),
        QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackGreen.bmp"),
        QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackPurple.bmp"),
        QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackGrey.bmp"),
        QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackRed.bmp"),
    };
    // Index 23 gives 3, grey, and 24 gives 4, red. Index 30 would give 5, past the five colours,
    // so the result is capped at 4.
    return colours[static_cast<std::size_t>(std::min(slotIndex / 6, 4))];
}

// The table is built on the first call and shared afterwards. It copies the category lists above,
// which are set up at program start, so another file's static initialisers must not call this.
const std::array<ClearedFile, 13>& ClearedRosterFiles()
{
    // Take-away values are negative: the take-away dialog adds them to a student's count.
    static const std::array<ClearedFile, 13> files = {{
        {stem::NameBacks, defaultNameBacks()},
        {stem::Avatars, repeated(kDefaultAvatar, kSlotCount)},
        {stem::Names, repeated(QString(), kSlotCount)},
        {stem::BankAccount, repeated(kDefaultPoints, kSlotCount)},
        {stem::Birthdays, repeated(kDefaultBirthday, kSlotCount)},
        {stem::GiveCategories, kGiveCategories},
        {stem::TakeCategories, kTakeCategories},
        {stem::TakeValues, repeated(QStringLiteral("-1"), kCategoryCount)},
        {stem::GiveValues, repeated(QStringLiteral("1"), kCategoryCount)},
        {stem::StudentNumber, {QStringLiteral("0")}},
        {stem::GiveCount, {QStringLiteral("8")}},
        {stem::TakeCount, {QStringLiteral("8")}},
        {stem::ClassName, {kNewRosterName}},
    }};
    return files;
}

std::vector<FileLines> ClearedRosterBatch(const QString& rosterNum)
{
    std::vector<FileLines> batch;
    for (const ClearedFile& file : ClearedRosterFiles())
        batch.push_back({RosterFile(file.stem, rosterNum), file.lines});
    return batch;
}

bool IsRosterInUse(const QString& className)
{
    const QString trimmed = className.trimmed();
    // The constant ends in a blank, so it is trimmed as well; without that a trimmed class name
    // could never equal it. "new - click to add students" therefore counts as not in use.
    return !trimmed.isEmpty() && trimmed.compare(kNewRosterName.trimmed(), Qt::CaseInsensitive) != 0;
}

QString ReadClassName(const QString& rosterNum)
{
    const QStringList items = LoadListFile(RosterFile(stem::ClassName, rosterNum));
    return items.isEmpty() ? QString() : items.last();
}

std::array<QString, kRosterCount> ReadClassNamesOrNone()
{
    std::array<QString, kRosterCount> names;
    for (int n = 1; n <= kRosterCount; ++n) {
        // The try sits inside the loop so that an unreadable file costs its own entry alone, which
        // stays empty and so counts as not in use.
        try {
            names[static_cast<std::size_t>(n - 1)] = ReadClassName(NumberToText(n));
        } catch (const Failure&) {
            // The windows that show the class names report the file; the count only skips it.
        }
    }
    return names;
}

int CountInUse(const std::array<QString, kRosterCount>& classNames)
{
    return static_cast<int>(std::count_if(classNames.begin(), classNames.end(), IsRosterInUse));
}

int HighestInUse(const std::array<QString, kRosterCount>& classNames)
{
    // Searching from the top copes with gaps: with rosters 1 and 4 in use this returns 4, while
    // CountInUse gives 2.
    for (int n = kRosterCount; n >= 1; --n) {
        if (IsRosterInUse(classNames[static_cast<std::size_t>(n - 1)]))
            return n;
    }
    return 0;
}

int CountRostersInUse()
{
    return CountInUse(ReadClassNamesOrNone());
}

// A readable roster in use wins over an unreadable one before it: with 2 unreadable and 3 in use
// the result is "3". With 2 and 5 unreadable and none in use, it is "2".
QString TheRosterInUse()
{
    int unread = 0;
    for (int n = 1; n <= kRosterCount; ++n) {
        try {
            if (IsRosterInUse(ReadClassName(NumberToText(n))))
                return NumberToText(n);
        } catch (const Failure&) {
            if (unread == 0)
                unread = n;
        }
    }
    return NumberToText(unread > 0 ? unread : 1);
}

bool IsRosterNumberText(const QString& count)
{
    return count == QLatin1String("0") || ExactNumberUpTo(count, kRosterCount) > 0;
}

StoredRosterCount ReadRosterNumberFile()
{
    // Both a file that cannot be loaded and one with a wrong text end here. The count file is not
    // rewritten; the true flag tells the caller that its text was not used.
    const auto recount = [](const Failure& why) {
        ReportFailure(why, QStringLiteral("read the saved number of class rosters"),
                      QStringLiteral("Quillon counted the class rosters again from their class names and carried on."));
        return StoredRosterCount{NumberToText(CountRostersInUse()), true};
    };
    QStringList items;
    try {
        items = LoadListFile(kRosterNumberFile);
    } catch (const Failure& failure) {
        return recount(failure);
    }
    const QString count = items.isEmpty() ? QString() : items.last();
    if (!IsRosterNumberText(count))
        return recount(CountFileFailure(kRosterNumberFile, count, kRosterCount, QStringLiteral("rosters")));
    return {count, false};
}

bool ReportAndGoOn(const QString& doing, const QString& outcome, const std::function<void()>& step)
{
    // Failure is the one exception type caught; others pass through to the caller. What the step
    // changed before it failed is not undone here.
    try {
        step();
        return true;
    } catch (const Failure& failure) {
        ReportFailure(failure, doing, outcome);
        return false;
    }
}

RosterCount ReadRosterCount(const QString& count)
{
    if (count == QLatin1String("0"))
        return RosterCount::None;
    if (count == QLatin1String("1"))
        return RosterCount::One;
    // "01" matches neither exact text above, reads as 1 and falls to Other. A fraction such as
    // "1.5" is above 1 and counts as Several.
    const double value = TextToNumber(count);
    if (value > 1 && value <= 6)
        return RosterCount::Several;
    return RosterCount::Other;
}

} // namespace quillon::rosters
