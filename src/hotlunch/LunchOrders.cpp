/*
 * Counts are changed through references, so one pair of bounds checks serves meals and everyday
 * items alike and a refused step leaves the number as it was; the week passes through its own
 * file.
 */
#include "hotlunch/LunchOrders.h"

#include "common/ListFiles.h"

namespace quillon {

bool LunchOrders::AddOrder(int& count)
{
    if (count >= kMostOrders)
        return false;
    ++count;
    return true;
}

bool LunchOrders::TakeOrderAway(int& count)
{
    if (count <= 0)
        return false;
    --count;
    return true;
}

void LunchOrders::ResetCounts()
{
    MealCounterTXT = 0;
    MealCounterTXT2 = 0;
    EverdayItemCounterTXT.fill(0);
}

void LunchOrders::LoadWeekNumber()
{
    LoadListValue(kWeekFile, WeekNum);
}

void LunchOrders::SaveWeekNumber() const
{
    SaveListFile(kWeekFile, {WeekNum});
}

} // namespace quillon
