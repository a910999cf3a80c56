/*
 * Supplies the layout, texts and amounts that turn the shared PointsDialog into the take-away
 * window, and opens that window for a slot of the board. Clicks and awards run in the base class,
 * which reads these values.
 */
#include "bank/TakeAwayPoints.h"

#include "bank/BankBoard.h"

namespace quillon {
namespace {

// PointsDialog keeps a reference to this, not a copy, so it must outlive the windows. The smallest
// nameTop, 840, is below 975 and so becomes the height of the value labels in all eight boxes.
const PointsDialog::Design kTakeDesign{
    .className = "TakeAwayPoints",
    .caption = "Take Away Points -",
    .teacherName = "the take-away window",
    .clientWidth = 14565,
    .clientHeight = 6390,
    .avatarAt = 120,
    .nameLeft = 2160,
    .buttonsLeft = 10620,
    .countLeft = 11115,
    // The upper row shows boxes 5, 6, 7 and 4, the lower row 1, 2, 3 and 8.
    .boxes = {{
        {600, 4680, 840, 615, 12},
        {3000, 4680, 1080, 375, 14.25},
        {5280, 4680, 840, 615, 12},
        {7680, 2520, 840, 615, 12},
        {600, 2520, 960, 495, 11.25},
        {3000, 2520, 1080, 375, 14.25},
        {5280, 2520, 840, 615, 14.25},
        {7680, 4680, 1080, 375, 14.25},
    }},
    .valueCaption = "-1",
    .awards = {{
        {"Minus5Button", 2160, "-5", "-5 Points!"},
        {"Minus2Button", 3000, "-2", "-2 Points!"},
        {"Minus1Button", 3840, "-1", "-1 Point!"},
    }},
    .set = bank::PointSet::Take,
    .floor = bank::Floor::AtZero,
    // The value carries its own sign.
    .categoryLine = "%1 for %2",
    .messageBack = "\\ResourceFiles\\BankArtwork\\NegativePointBack2.bmp",
    .sound = "\\Takeaway.WAV",
    .messageName = QColor(Qt::white),
    .messageValue = QColor(255, 255, 128),
    .captionNamesStudent = false,
};

} // namespace

TakeAwayPoints::TakeAwayPoints() : PointsDialog(kTakeDesign) {}

void OpenTakeAwayPoints(int slot)
{
    // Without a board holding a set-up nothing opens, and the roster number is read only after
    // that check.
    if (const BankBoard* board = forms::find<BankBoard>(); board && board->holdsSetUp())
        OpenPointsDialogOnBoardSlot<TakeAwayPoints>(board->bank.RosterNumTXT, slot);
}

} // namespace quillon
