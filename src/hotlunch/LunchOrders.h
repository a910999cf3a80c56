#pragma once
// The day's hot-lunch orders beneath the order screen: a whole count for each of today's two
// meal options and the four everyday items, and the current menu week. The counts are never
// stored and are forgotten with the screen; the week is read from and written to its file.
#include "hotlunch/MenuTable.h"

#include <QString>

#include <array>

namespace quillon {

class LunchOrders {
public:
    static constexpr int kMostOrders = 10;

    // Orders of today's option 1 and option 2.
    int MealCounterTXT = 0;
    int MealCounterTXT2 = 0;
    // EverdayItemCounterTXT1 to 4: orders of everyday items 1 to 4, here at index 0 to 3.
    std::array<int, kEverydayItems> EverdayItemCounterTXT{};
    // "1" or "2"; any other text the file holds is kept as it is, and then no meal is offered.
    QString WeekNum = QStringLiteral("1");

    // One order more, up to ten; false when the count is already there and nothing changed.
    static bool AddOrder(int& count);
    // One order less, down to none; false when there was none.
    static bool TakeOrderAway(int& count);
    // Every count back to none; the week stays.
    void ResetCounts();

    // The week file's last item into WeekNum; a file with no items leaves it. Throws Failure
    // when the file is missing.
    void LoadWeekNumber();
    // WeekNum as the week file's one line.
    void SaveWeekNumber() const;
};

} // namespace quillon
