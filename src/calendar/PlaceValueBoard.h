#pragma once
// ShowTheDate — the place-value board: a student shows a number from 1 to 31 (first today's day) with
// ten-rods and unit cubes dragged from the stock onto the board, then checks it.
#include "calendar/PlaceValue.h"
#include "forms/Forms.h"

namespace quillon {

class PlaceValueBoard : public forms::Form {
public:
    PlaceValueBoard();

    // ---- Stock, board and totals (listed from the bottom of the stack to the top)
    forms::Image BaseTenSideBar, Image3, Image4, BaseTenBack;
    forms::Image TakeAway10Button, TakeAway1Button, CheckAnswerButton;
    forms::PictureBox Sidebar;
    forms::Image ExitButton;
    forms::ControlArray<forms::PictureBox, calendar::kTenRods> TenRod;
    forms::PictureBox BaseTenBanner;
    forms::Image NumberShow;
    forms::PictureBox TotalBack;
    forms::Image TensPlace, OnesPlace;
    forms::ControlArray<forms::PictureBox, calendar::kOneCubes> OneUNIT;
    forms::PictureBox CorrectBack;
    forms::Image PickAnotherButton;
    forms::PictureBox PickNumberBack;
    forms::ControlArray<forms::Image, 31, 0> Numbers;
    forms::PictureBox Ten10, Ten20, Ten30;
    forms::ControlArray<forms::PictureBox, calendar::kOneCubes> One;
    forms::PictureBox TryAgainBack;
    forms::Image KeepTryingButton;

    // ---- Fields
    forms::Field TargetLBL{QStringLiteral("0")};
    forms::Field TotalLBLTens{QStringLiteral("0")};
    forms::Field TotalLBLOnes{QStringLiteral("0")};
    forms::Field YourTotalLBL{QStringLiteral("0")};
    qint16 DragStartX = 0;
    qint16 DragStartY = 0;

    void Form_Load() override;
    void ResetTheTensandOnes();
    void ShowTheNumberBoard();
    void CheckOnesValue();
    void HideTheExampleTensandOnes();
    void CheckAnswerButton_Click();
    void KeepTryingButton_Click();
    void PickAnotherButton_Click();
    void Numbers_Click(int index);
    void TakeAway10Button_Click();
    void TakeAway1Button_Click();

    // ---- Dragging a stock piece (rods 1 to 3, cubes 1 to 9)
    void Piece_MouseDown(forms::PictureBox& piece, const forms::MouseEvent& e);
    void Piece_MouseMove(forms::PictureBox& piece, const forms::MouseEvent& e);
    void TenRod_MouseUp(int rod);
    void OneUNIT_MouseUp(int cube);

    const calendar::PlaceValueCount& count() const { return count_; }

private:
    void designStockAndBoard();
    void designPanels();
    void returnHome(forms::PictureBox& piece);
    void showTens();
    void loadPlacePictures();

    calendar::PlaceValueCount count_;
};

} // namespace quillon
