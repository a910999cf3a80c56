/*
 * Keeps the class's rows in LeaderRecordSet between two steps: opening reads them from the board,
 * and SortAndListLeaders ranks them in place and writes them to List1. A background click repeats
 * the second step alone, without rereading the board.
 */
#include "rewards/PointLeaders.h"

namespace quillon {

PointLeaders::PointLeaders() : RewardsWindow(QStringLiteral("PointLeaders"))
{
    setCaption(QStringLiteral("Point Leaders"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(11820, 7590);
    setPicture(design(QStringLiteral("Background")));
    setTeacherName(QStringLiteral("the point leaders"));

    List1.place(*this, QStringLiteral("List1"), 1320, 1320, 6975, 5715);
    List1.setFont(forms::DesignFont(QStringLiteral("Arial"), 18, true));
    // A long name takes smaller type, and is cut at its end past that, with no bar to scroll it.
    List1.setShrinkToFit(forms::kLegiblePoints);
    DoneButton.placeDesigned(*this, QStringLiteral("DoneButton"), 9730, 6000, 1830, 1380);
    DoneButton.onClick = [this] { DoneButton_Click(); };
}

void PointLeaders::LoadLeaderRows(const BankBoard& board)
{
    // Old lines go at once; the new rows stay unlisted until SortAndListLeaders runs.
    List1.clear();
    LeaderRecordSet = rewards::LeaderRows(board.bank);
}

void PointLeaders::Form_Click()
{
    SortAndListLeaders();
}

void PointLeaders::SortAndListLeaders()
{
    rewards::SortLeaders(LeaderRecordSet);
    // Without this, a second click would append the whole class again below the first listing.
    List1.clear();
    for (const rewards::LeaderRow& row : LeaderRecordSet)
        List1.addItem(rewards::LeaderLine(row));
}

void PointLeaders::DoneButton_Click()
{
    backToBoard();
}

} // namespace quillon
