/*
 * A strict range test on both axes: left 3600 fails, 3601 passes.
 */
#include "calendar/PlaceValue.h"

namespace quillon::calendar {

bool CountsOnBoard(int left, int top)
{
    return left > 3600 && left < 11760 && top > 1440 && top < 6360;
}

} // namespace quillon::calendar
