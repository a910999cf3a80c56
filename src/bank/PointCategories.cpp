/*
 * Reads, checks and prepares for saving a roster's give or take-away categories. LoadCategorySet
 * fills the names and values, then the count, and checks only the values that the count shows; a
 * bad count or value is kept as a failure in the result, not thrown. CategorySetFiles turns a set
 * back into lines for the same three files. The other public functions hold the rules for count
 * and value texts that loading and editing rely on.
 */
#include "bank/PointCategories.h"

#include "common/ListFiles.h"
#include "common/Numbers.h"

#include <algorithm>

namespace quillon::bank {
namespace {

struct SetStems {
    QString names;
    QString values;
    QString count;
};

SetStems stemsOf(PointSet set)
{
    if (set == PointSet::Give)
        return {rosters::stem::GiveCategories, rosters::stem::GiveValues, rosters::stem::GiveCount};
    return {rosters::stem::TakeCategories, rosters::stem::TakeValues, rosters::stem::TakeCount};
}

// The lines a cleared roster writes under `stem`.
QStringList clearedLines(const QString& stem)
{
    for (const rosters::ClearedFile& file : rosters::ClearedRosterFiles()) {
        if (file.stem == stem)
            return file.lines;
    }
    return {};
}

// Puts the cleared roster's lines in first and loads the file over them, so a slot the file does
// not reach keeps its cleared text. The other way round, the defaults would overwrite the roster's
// own lines.
std::array<QString, kCategories> readEight(const QString& stem, const QString& rosterNum)
{
    std::array<QString, kCategories> slots;
    const QStringList cleared = clearedLines(stem);
    for (int i = 0; i < kCategories && i < cleared.size(); ++i)
        slots[static_cast<std::size_t>(i)] = cleared[i];
    LoadListSlots(rosters::RosterFile(stem, rosterNum), slots);
    return slots;
}

QStringList linesOf(const std::array<QString, kCategories>& slots)
{
    return QStringList(slots.begin(), slots.end());
}

} // namespace

CategorySet LoadCategorySet(const QString& rosterNum, PointSet set)
{
    const SetStems stems = stemsOf(set);
    CategorySet categories;
    categories.names = readEight(stems.names, rosterNum);
    categories.values = readEight(stems.values, rosterNum);
    const QString countFile = rosters::RosterFile(stems.count, rosterNum);
    const rosters::StoredCount stored = rosters::ReadStoredCount(countFile, kCategories);
    if (stored.count)
        categories.count = NumberToText(*stored.count);
    else
        categories.countFailure = rosters::CountFileFailure(countFile, stored.held, kCategories, QStringLiteral("categories"));
    // A failed count leaves the text empty, so no category is shown and no value is checked.
    const int shown = ShownCategories(categories.count);
    for (int i = 0; i < shown; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!CategoryPointsOf(categories.values[at])) {
            categories.valueFailure =
                rosters::CountLineFailure(rosters::RosterFile(stems.values, rosterNum), i + 1, categories.names[at],
                                          categories.values[at], QStringLiteral("a whole number of points"));
            break;
        }
    }
    return categories;
}

std::vector<FileLines> CategorySetFiles(const QString& rosterNum, PointSet set, const CategorySet& categories)
{
    const SetStems stems = stemsOf(set);
    return {
        {rosters::RosterFile(stems.names, rosterNum), linesOf(categories.names)},
        {rosters::RosterFile(stems.values, rosterNum), linesOf(categories.values)},
        {rosters::RosterFile(stems.count, rosterNum), {categories.count}},
    };
}

int ShownCategories(const QString& count)
{
    if (count == QLatin1String("0"))
        return 0;
    return ExactNumberUpTo(count, kCategories);
}

QString CategoryCountEntry(const QString& typed)
{
    // "05" becomes "5" and "00" becomes "0", while "12" stays whole and is refused as above 8.
    // Zero has its own test because the other one asks for more than 0.
    const QString digit = typed.size() == 2 && typed.startsWith(QLatin1Char('0')) ? typed.mid(1) : typed;
    if (digit == QLatin1String("0") || ExactNumberUpTo(digit, kCategories) > 0)
        return digit;
    return QString();
}

std::optional<int> CategoryPointsOf(const QString& value)
{
    return StoredWholeNumber(value);
}

bool IsCategoryValue(const QString& value)
{
    const QString trimmed = value.trimmed();
    // The limit is on the characters after a minus sign, so "-999" passes with three and "0007"
    // fails with four, though its value is 7.
    const qsizetype digits = trimmed.startsWith(QLatin1Char('-')) ? trimmed.size() - 1 : trimmed.size();
    return IsWholeNumberText(trimmed) && digits >= 1 && digits <= 3;
}

} // namespace quillon::bank
