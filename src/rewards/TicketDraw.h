#pragma once
// The ticket draw: every point a ticket, one winner drawn with each ticket as likely; the
// winner's name is shown large, the winner's tickets leave the draw and the winner's points on
// the bank board go back to 0. Coloured lights run round the edges, one colour a second.
#include "rewards/RewardsWindow.h"
#include "rewards/Tickets.h"

namespace quillon {

class TicketDraw : public RewardsWindow {
public:
    TicketDraw();

    forms::Image PickAWinnerButton, ExitButton;
    forms::Label TicketDrawWinnerLBL;
    forms::Timer BlipTimer;
    forms::ControlArray<forms::Image, 10, 0> BlueBlip;
    forms::ControlArray<forms::Image, 9, 0> YellowBlip, RedBlip, PurpleBlip;
    // The light phase: "1" yellow, "2" blue, "3" red, "4" purple.
    forms::Field BlipCounter{QStringLiteral("0")};
    // The tickets, filled by the rewards menu.
    rewards::TicketList StudentList;

    void Form_Load() override;
    void PickAWinnerButton_Click();
    void PickAWinnerNOW();
    // The board's count of the winner's slot (1..31) back to 0, redrawn.
    void ResetWinnerPointsTo0(int slot);
    void BlipTimer_Timer();
    void ExitButton_Click();

protected:
    void leaving() override;

private:
    void designLights();
};

} // namespace quillon
