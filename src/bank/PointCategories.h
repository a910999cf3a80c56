#pragma once
// A roster's two category sets, the give set and the take-away set: eight names, eight values
// and how many of them the point windows show, each kept in three files of the roster.
#include "common/SaveBatch.h"
#include "rosters/RosterFiles.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace quillon::bank {

inline constexpr int kCategories = rosters::kCategoryCount;

enum class PointSet { Give, Take };

struct CategorySet {
    std::array<QString, kCategories> names;
    std::array<QString, kCategories> values;
    QString count; // how many categories show, "0" to "8" when well formed
    // The count file holds no count from 0 to 8 (read as "", which shows none): why, to be told.
    std::optional<Failure> countFailure;
    // A category the windows show whose value is no whole number that fits an int ("2.5",
    // "abc", ""): the first such line of the values file, named. A point window refuses to
    // open on it; the editor shows it to be corrected.
    std::optional<Failure> valueFailure;
};

// The set's three files of roster n, read whole. A name or value the file lacks is the one a
// cleared roster holds; the count is read as a whole number from 0 to 8, blanks and leading
// zeros aside, and is "" with its failure kept when the file holds anything else (empty too).
// Each value of the categories shown is read strictly (CategoryPointsOf), its failure kept.
// Throws Failure when a file is missing, before anything is taken.
CategorySet LoadCategorySet(const QString& rosterNum, PointSet set);

// The set's three files of roster n with their lines, for one batch save: eight names, eight
// values, one count.
std::vector<FileLines> CategorySetFiles(const QString& rosterNum, PointSet set, const CategorySet& categories);

// How many categories a count text shows: "0" to "8" exactly; any other text ("08", "9", " 3",
// "") shows none.
int ShownCategories(const QString& count);

// What the editor's count box keeps of a typed text: a single digit "0" to "8" stays, a
// leading zero is dropped ("05" keeps "5"), and anything else empties the box.
QString CategoryCountEntry(const QString& typed);

// The points a category value gives: a whole number that fits an int ("2", "-1", "007");
// nothing for any other text, which is never added to a count.
std::optional<int> CategoryPointsOf(const QString& value);

// A category value the editor stores: a whole number from -999 to 999, blanks around it
// aside ("2", "-1"; not "2.5", "abc" or "").
bool IsCategoryValue(const QString& value);

} // namespace quillon::bank
