#pragma once
// The take-away window: the teacher takes points from the student whose -1 was clicked on the
// bank board by one of the roster's take-away categories or by 1, 2 or 5. A count never falls
// below 0.
#include "bank/PointsDialog.h"

namespace quillon {

class TakeAwayPoints : public PointsDialog {
public:
    static constexpr bank::PointSet kSet = bank::PointSet::Take;

    TakeAwayPoints();

    forms::Image& Minus5Button = AwardButton[1];
    forms::Image& Minus2Button = AwardButton[2];
    forms::Image& Minus1Button = AwardButton[3];
};

// The take-away window on slot k (1 to 31) of the class on the bank board; nothing while the
// board holds no class.
void OpenTakeAwayPoints(int slot);

} // namespace quillon
