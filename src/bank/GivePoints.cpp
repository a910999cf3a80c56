/*
 * Describes the give-points window as data and opens it; the shared PointsDialog receives the
 * whole design through the constructor. OpenGivePoints goes ahead only when a bank board is open
 * and holds a class.
 */
#include "bank/GivePoints.h"

#include "bank/BankBoard.h"

namespace quillon {
namespace {

// The header binds Add5Button, Add2Button and Add1Button to award buttons 1, 2 and 3, so the
// awards must stay in this order. With Floor::None a count may stay below zero: -5 and an award of
// 2 give -3.
const PointsDialog::Design kGiveDesign{
    .className = "GivePoints",
    .caption = "Give Points -",
    .teacherName = "the give-points window",
    .clientWidth = 15000,
    .clientHeight = 6375,
    .avatarAt = 240,
    .nameLeft = 2400,
    .buttonsLeft = 10600,
    .countLeft = 11160,
    // Two rows of four, the first row first.
    .boxes = {{
        {600, 2640, 1080, 375, 14.25},
        {3000, 2640, 1080, 375, 14.25},
        {5400, 2640, 1080, 375, 12},
        {7800, 2640, 840, 615, 12},
        {600, 4560, 1080, 375, 12},
        {3000, 4560, 1080, 375, 14.25},
        {5400, 4560, 1080, 375, 14.25},
        {7800, 4560, 1080, 375, 14.25},
    }},
    .valueCaption = "1",
    .awards = {{
        {"Add5Button", 2160, "5", "+5 Points!"},
        {"Add2Button", 3000, "2", "+2 Points!"},
        {"Add1Button", 3840, "1", "+1 Point!"},
    }},
    .set = bank::PointSet::Give,
    .floor = bank::Floor::None,
    .categoryLine = "+%1 for %2",
    .messageBack = "\\ResourceFiles\\BankArtwork\\PositivePointBack3.bmp",
    .sound = "\\chaching.WAV",
    .messageName = QColor(Qt::blue),
    .messageValue = QColor(Qt::black),
    .captionNamesStudent = true,
};

} // namespace

GivePoints::GivePoints() : PointsDialog(kGiveDesign) {}

void OpenGivePoints(int slot)
{
    if (const BankBoard* board = forms::find<BankBoard>(); board && board->holdsSetUp())
        OpenPointsDialogOnBoardSlot<GivePoints>(board->bank.RosterNumTXT, slot);
}

} // namespace quillon
