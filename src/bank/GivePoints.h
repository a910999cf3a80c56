#pragma once
// The give-points window: the teacher gives the student whose +1 was clicked on the bank board
// points by one of the roster's give categories or by 1, 2 or 5.
#include "bank/PointsDialog.h"

namespace quillon {

class GivePoints : public PointsDialog {
public:
    static constexpr bank::PointSet kSet = bank::PointSet::Give;

    GivePoints();

    forms::Image& Add5Button = AwardButton[1];
    forms::Image& Add2Button = AwardButton[2];
    forms::Image& Add1Button = AwardButton[3];
};

// The give-points window on slot k (1 to 31) of the class on the bank board; nothing while
// the board holds no class.
void OpenGivePoints(int slot);

} // namespace quillon
