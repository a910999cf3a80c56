/*
 * Runs a drag-and-drop exercise in which tens and ones are gathered to match a target number.
 * Releasing a stock piece over the board marks it in count_, hides it and shows fixed display
 * pieces instead; count_ then feeds the text fields, and these name the digit pictures, so updates
 * go in that order. Checking compares ten times the tens plus the ones with TargetLBL. A wrong
 * total leaves the work in place, while a right one leads through the number panel to
 * Numbers_Click, which sets a new target and clears the counts.
 */
#include "calendar/PlaceValueBoard.h"

#include "common/Numbers.h"
#include "common/Sound.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

constexpr int kOpenWidth = 14775;
constexpr int kOpenHeight = 8475;
// The same corner as BaseTenBack, whose 8100 by 4950 size the two answer panels share, so a panel
// moved here covers the board exactly.
constexpr int kPanelLeft = 3600;
constexpr int kPanelTop = 1440;

constexpr int kRodWidth = 420, kRodHeight = 4200;
constexpr int kCubeSize = 420, kCubeHeight = 410;
constexpr int kStockLefts[3] = {240, 840, 1440};
constexpr int kRodTop = 960;
constexpr int kCubeTops[3] = {6120, 6720, 7320};

QString placePicture(const char* folder, const QString& count)
{
    // `count` is the bare digit text, so "Tens" with "2" gives
    // \ResourceFiles\Calendar\ShowDate\Tens\2.bmp.
    return QStringLiteral("\\ResourceFiles\\Calendar\\ShowDate\\") + QString::fromLatin1(folder) + QLatin1Char('\\')
        + count + QStringLiteral(".bmp");
}

struct Home {
    int left;
    int top;
};

// `rod` must be 1 to 3, since it indexes the array with no check.
Home rodHome(int rod)
{
    return {kStockLefts[rod - 1], kRodTop};
}

Home cubeHome(int cube)
{
    // Row by row from 1: cube 5 has offset 4, so column 4 % 3 = 1 and row 4 / 3 = 1, at 840, 6720.
    return {kStockLefts[(cube - 1) % 3], kCubeTops[(cube - 1) / 3]};
}

} // namespace

PlaceValueBoard::PlaceValueBoard() : forms::Form(QStringLiteral("ShowTheDate"))
{
    setCaption(QStringLiteral("Show The Date"));
    setTeacherName(QStringLiteral("the place-value board"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(14685, 12375);
    setPicture(design(QStringLiteral("Background")));
    designStockAndBoard();
    designPanels();

    CheckAnswerButton.onClick = [this] { CheckAnswerButton_Click(); };
    KeepTryingButton.onClick = [this] { KeepTryingButton_Click(); };
    PickAnotherButton.onClick = [this] { PickAnotherButton_Click(); };
    TakeAway10Button.onClick = [this] { TakeAway10Button_Click(); };
    TakeAway1Button.onClick = [this] { TakeAway1Button_Click(); };
    ExitButton.onClick = [this] { Close(); };
    for (int i : Numbers.indexes())
        Numbers[i].onClick = [this, i] { Numbers_Click(i); };
    for (int rod : TenRod.indexes()) {
        forms::PictureBox& piece = TenRod[rod];
        // `piece` refers to a control held by the form, so the reference outlives the loop; the
        // number is captured by value, as the loop variable does not.
        piece.onMouseDown = [this, &piece](const forms::MouseEvent& e) { Piece_MouseDown(piece, e); };
        piece.onMouseMove = [this, &piece](const forms::MouseEvent& e) { Piece_MouseMove(piece, e); };
        piece.onMouseUp = [this, rod](const forms::MouseEvent&) { TenRod_MouseUp(rod); };
    }
    for (int cube : OneUNIT.indexes()) {
        forms::PictureBox& piece = OneUNIT[cube];
        piece.onMouseDown = [this, &piece](const forms::MouseEvent& e) { Piece_MouseDown(piece, e); };
        piece.onMouseMove = [this, &piece](const forms::MouseEvent& e) { Piece_MouseMove(piece, e); };
        piece.onMouseUp = [this, cube](const forms::MouseEvent&) { OneUNIT_MouseUp(cube); };
    }
}

// Created bottom first: pictures beneath the stock, the stock beneath the panels, the
// board's pieces above the answer panels and the try-again panel above everything.
void PlaceValueBoard::designStockAndBoard()
{
    BaseTenSideBar.placeDesigned(*this, QStringLiteral("BaseTenSideBar"), 0, 0, 2220, 8055);
    Image3.placeDesigned(*this, QStringLiteral("Image3"), 120, 120, 1965, 795);
    Image4.placeDesigned(*this, QStringLiteral("Image4"), 120, 5280, 1965, 795);
    BaseTenBack.placeDesigned(*this, QStringLiteral("BaseTenBack"), 3600, 1440, 8100, 4950);
    TakeAway10Button.placeDesigned(*this, QStringLiteral("TakeAway10Button"), 3960, 5740, 3165, 630);
    TakeAway1Button.placeDesigned(*this, QStringLiteral("TakeAway1Button"), 8160, 5740, 3165, 630);
    CheckAnswerButton.placeDesigned(*this, QStringLiteral("CheckAnswerButton"), 9720, 6435, 1935, 1545);
    Sidebar.placeDesigned(*this, QStringLiteral("Sidebar"), 12960, 0, 1730, 8055);
    ExitButton.placeDesigned(Sidebar, QStringLiteral("ExitButton"), 150, 6720, 1425, 1200);
    for (int rod : TenRod.indexes()) {
        const Home home = rodHome(rod);
        TenRod[rod].placeDesigned(*this, QStringLiteral("TenRod%1").arg(rod), home.left, home.top, kRodWidth, kRodHeight);
    }
    BaseTenBanner.placeDesigned(*this, QStringLiteral("BaseTenBanner"), 2520, 120, 10200, 1215);
    NumberShow.place(BaseTenBanner, QStringLiteral("NumberShow"), 8280, 120, 1110, 1005);
    TotalBack.placeDesigned(*this, QStringLiteral("TotalBack"), 3600, 6440, 5700, 1550);
    TensPlace.place(TotalBack, QStringLiteral("TensPlace"), 3720, 0, 945, 1545);
    OnesPlace.place(TotalBack, QStringLiteral("OnesPlace"), 4680, 0, 945, 1545);
    for (int cube : OneUNIT.indexes()) {
        const Home home = cubeHome(cube);
        OneUNIT[cube].placeDesigned(*this, QStringLiteral("OneUNIT%1").arg(cube), home.left, home.top, kCubeSize, kCubeHeight);
    }
}

void PlaceValueBoard::designPanels()
{
    CorrectBack.placeDesigned(*this, QStringLiteral("CorrectBack"), 120, 8160, 8100, 4950);
    PickAnotherButton.placeDesigned(CorrectBack, QStringLiteral("PickAnotherButton"), 480, 3600, 7050, 1155);
    PickNumberBack.placeDesigned(*this, QStringLiteral("PickNumberBack"), 8520, 8280, 10230, 6120);
    // Eight to a row from index 0: index 10 is column 2, row 1, at left 360 + 2400 = 2760 and top
    // 960 + 1080 = 2040.
    for (int i : Numbers.indexes())
        Numbers[i].placeDesigned(PickNumberBack, QStringLiteral("Numbers%1").arg(i), 360 + 1200 * (i % 8),
                                 960 + 1080 * (i / 8), 1110, 1005);
    const struct {
        forms::PictureBox* ten;
        const char* name;
        int left;
    } tens[] = {{&Ten10, "Ten10", 4320}, {&Ten20, "Ten20", 5280}, {&Ten30, "Ten30", 6240}};
    for (const auto& t : tens)
        t.ten->placeDesigned(*this, QString::fromLatin1(t.name), t.left, 3480, 210, 2100);
    for (int n : One.indexes())
        One[n].placeDesigned(*this, QStringLiteral("One%1").arg(n), 8400 + 1200 * ((n - 1) % 3), 3480 + 840 * ((n - 1) / 3),
                             kCubeSize, kCubeHeight);
    TryAgainBack.placeDesigned(*this, QStringLiteral("TryAgainBack"), 120, 8400, 8100, 4950);
    KeepTryingButton.placeDesigned(TryAgainBack, QStringLiteral("KeepTryingButton"), 480, 3600, 7050, 1155);
}

void PlaceValueBoard::Form_Load()
{
    setWidth(kOpenWidth);
    setHeight(kOpenHeight);
    loadPlacePictures();
    ResetTheTensandOnes();
}

void PlaceValueBoard::loadPlacePictures()
{
    TensPlace.setPicture(LoadPictureFile(placePicture("Tens", TotalLBLTens.text())));
    OnesPlace.setPicture(LoadPictureFile(placePicture("Ones", TotalLBLOnes.text())));
}

void PlaceValueBoard::ResetTheTensandOnes()
{
    // Every stock piece goes home, counted or merely dragged aside. TargetLBL is left alone, so
    // Numbers_Click can set the new target before calling this.
    for (int rod : TenRod.indexes())
        returnHome(TenRod[rod]);
    for (int cube : OneUNIT.indexes())
        returnHome(OneUNIT[cube]);
    HideTheExampleTensandOnes();
    count_.reset();
    TotalLBLTens.setText(QStringLiteral("0"));
    TotalLBLOnes.setText(QStringLiteral("0"));
    YourTotalLBL.setText(QStringLiteral("0"));
    // Follows the texts, because the pictures are chosen by what TotalLBLTens and TotalLBLOnes
    // hold; called earlier it would reload the old digits.
    loadPlacePictures();
    TakeAway1Button.setVisible(false);
    TakeAway10Button.setVisible(false);
}

// Finds the piece's number by comparing addresses, as the caller passes just the control. It also
// makes the piece visible, because counting had hidden it; a control from neither array is left
// untouched.
void PlaceValueBoard::returnHome(forms::PictureBox& piece)
{
    for (int rod : TenRod.indexes()) {
        if (&TenRod[rod] == &piece) {
            piece.move(rodHome(rod).left, rodHome(rod).top);
            piece.setVisible(true);
            return;
        }
    }
    for (int cube : OneUNIT.indexes()) {
        if (&OneUNIT[cube] == &piece) {
            piece.move(cubeHome(cube).left, cubeHome(cube).top);
            piece.setVisible(true);
            return;
        }
    }
}

void PlaceValueBoard::HideTheExampleTensandOnes()
{
    for (forms::PictureBox* ten : {&Ten10, &Ten20, &Ten30})
        ten->setVisible(false);
    for (int n : One.indexes())
        One[n].setVisible(false);
}

void PlaceValueBoard::ShowTheNumberBoard()
{
    // The panel ends at 2480 + 10230 = 12710, short of the side bar at 12960, so the Exit button
    // stays uncovered.
    PickNumberBack.move(2480, 1560);
    PickNumberBack.setVisible(true);
}

// The board shows exactly the counted pieces.
void PlaceValueBoard::showTens()
{
    // Display rods fill from the first regardless of which stock rods were used: rod 3 counted
    // alone gives tens = 1 and shows Ten10. Taking a rod away therefore empties the last filled
    // place.
    const int tens = count_.tens();
    forms::PictureBox* display[] = {&Ten10, &Ten20, &Ten30};
    for (int n = 1; n <= calendar::kTenRods; ++n)
        display[n - 1]->setVisible(n <= tens);
}

void PlaceValueBoard::CheckOnesValue()
{
    const int ones = count_.ones();
    for (int n : One.indexes())
        One[n].setVisible(n <= ones);
}

// ======================================================================== The check

void PlaceValueBoard::CheckAnswerButton_Click()
{
    // The total is built in two steps through YourTotalLBL: with 2 tens and 3 ones it holds 20,
    // then 23.
    YourTotalLBL.setText(NumberToText(TextToNumber(TotalLBLTens.text()) * 10));
    YourTotalLBL.setText(NumberToText(TextToNumber(YourTotalLBL.text()) + TextToNumber(TotalLBLOnes.text())));
    // A comparison of texts, so both sides need the same plain spelling of the number;
    // Numbers_Click writes the target with QString::number, without leading zeros.
    if (TargetLBL.text() != YourTotalLBL.text()) {
        TryAgainBack.move(kPanelLeft, kPanelTop);
        TryAgainBack.setVisible(true);
        return;
    }
    // A right answer also puts the try-again panel away, so the praise is seen.
    TryAgainBack.move(120, 8160);
    TryAgainBack.setVisible(false);
    CorrectBack.move(kPanelLeft, kPanelTop);
    CorrectBack.setVisible(true);
    PlaySoundFile(QStringLiteral("\\applause.WAV"));
    // The board is put away but count_ and the totals keep their values; Numbers_Click clears them
    // and brings back the board, the totals and the check button.
    BaseTenBack.setVisible(false);
    TotalBack.setVisible(false);
    CheckAnswerButton.setVisible(false);
    HideTheExampleTensandOnes();
    TakeAway1Button.setVisible(false);
    TakeAway10Button.setVisible(false);
}

void PlaceValueBoard::KeepTryingButton_Click()
{
    // Nothing else changes, so the student goes on from the same pieces and totals.
    TryAgainBack.move(120, 8160);
    TryAgainBack.setVisible(false);
}

void PlaceValueBoard::PickAnotherButton_Click()
{
    CorrectBack.setVisible(false);
    ShowTheNumberBoard();
}

void PlaceValueBoard::Numbers_Click(int index)
{
    NumberShow.setPicture(Numbers[index].picture());
    // The tiles are indexed from 0 and the numbers start at 1: index 22 sets the target to "23".
    TargetLBL.setText(QString::number(index + 1));
    PickNumberBack.setVisible(false);
    BaseTenBack.setVisible(true);
    TotalBack.setVisible(true);
    CheckAnswerButton.setVisible(true);
    ResetTheTensandOnes();
}

// ======================================================================== Pieces

void PlaceValueBoard::Piece_MouseDown(forms::PictureBox& piece, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    // Where in the piece it was grabbed, kept for the moves that follow. Stock pieces measure at
    // most 4200 in either direction, which fits in 16 bits.
    DragStartX = static_cast<qint16>(std::lround(e.x));
    DragStartY = static_cast<qint16>(std::lround(e.y));
    piece.setMousePointer(Qt::SizeAllCursor);
}

// The grabbed point stays under the pointer; the piece stays inside the visible window.
void PlaceValueBoard::Piece_MouseMove(forms::PictureBox& piece, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    // With a piece at 240 grabbed at 100, a pointer at 150 gives 240 - (100 - 150) = 290. The
    // inner max keeps the upper bound from falling below 0, which std::clamp needs when the window
    // is smaller than the piece.
    const int left = std::clamp(piece.left() - (DragStartX - e.x), 0, std::max(0, clientWidth() - piece.width()));
    const int top = std::clamp(piece.top() - (DragStartY - e.y), 0, std::max(0, clientHeight() - piece.height()));
    piece.move(left, top);
}

void PlaceValueBoard::TenRod_MouseUp(int rod)
{
    forms::PictureBox& piece = TenRod[rod];
    piece.setMousePointer(Qt::ArrowCursor);
    // A hidden rod is already counted, so it is ignored. One dropped off the board stays where it
    // was let go, uncounted and ready to be dragged again.
    if (!piece.visible() || !calendar::CountsOnBoard(piece.left(), piece.top()))
        return;
    count_.countTen(rod);
    TotalLBLTens.setText(QString::number(count_.tens()));
    piece.setVisible(false);
    TakeAway10Button.setVisible(true);
    TensPlace.setPicture(LoadPictureFile(placePicture("Tens", TotalLBLTens.text())));
    showTens();
}

void PlaceValueBoard::OneUNIT_MouseUp(int cube)
{
    forms::PictureBox& piece = OneUNIT[cube];
    piece.setMousePointer(Qt::ArrowCursor);
    if (!piece.visible() || !calendar::CountsOnBoard(piece.left(), piece.top()))
        return;
    count_.countOne(cube);
    TotalLBLOnes.setText(QString::number(count_.ones()));
    // The display cubes stand in for it from here on; the hidden stock cube keeps its drop spot
    // until returnHome moves it.
    piece.setVisible(false);
    TakeAway1Button.setVisible(true);
    OnesPlace.setPicture(LoadPictureFile(placePicture("Ones", TotalLBLOnes.text())));
    CheckOnesValue();
}

// Returns the rod that leaves the board.
void PlaceValueBoard::TakeAway10Button_Click()
{
    // 0 means no rod was counted and must not reach rodHome, which would index before its array.
    // With rods 1 and 3 counted, rod 3 goes home and Ten10 stays shown.
    if (const int rod = count_.takeAwayTen())
        returnHome(TenRod[rod]);
    TotalLBLTens.setText(QString::number(count_.tens()));
    showTens();
    if (count_.tens() == 0)
        TakeAway10Button.setVisible(false);
    TensPlace.setPicture(LoadPictureFile(placePicture("Tens", TotalLBLTens.text())));
}

void PlaceValueBoard::TakeAway1Button_Click()
{
    // Cubes leave by highest number, not by the last one dropped: after cube 7 and then cube 2,
    // cube 7 goes back first.
    if (const int cube = count_.takeAwayOne())
        returnHome(OneUNIT[cube]);
    TotalLBLOnes.setText(QString::number(count_.ones()));
    CheckOnesValue();
    if (count_.ones() == 0)
        TakeAway1Button.setVisible(false);
    OnesPlace.setPicture(LoadPictureFile(placePicture("Ones", TotalLBLOnes.text())));
}

} // namespace quillon
