/*
 * Builds the board of 32 draggable boxes, fills it from a roster and moves the boxes under the
 * mouse. Opening passes a roster already read to SetupTheClass, which carries the names from the
 * store to the labels, shows the boxes that have a name and sends them all to their tray places.
 * Box numbers run from 1, while the name store and places_ count from 0. After construction boxes
 * change place through moveBox, which keeps places_ and the visible container in step; dragging
 * and resetting both rely on that.
 */
#include "classroom/TrafficLight.h"

#include "common/Numbers.h"
#include "rosters/RosterFiles.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

constexpr int kClientWidth = 15075;
constexpr int kClientHeight = 9855;
constexpr int kOuterWidth = 15165;
constexpr int kNameWidth = 2055;
// The name fills its box's height, so a long name has room for two lines in its middle.
constexpr int kNameHeight = TrafficLight::kBoxHeight;

const QString kCaptionPrefix = QStringLiteral("Time Out Strike Out -  ");

// The first six columns take boxes 1 to 30 and the seventh takes boxes 31 and 32. The last column
// ends at 12860 + 2100 = 14960, within the client width of 15075.
constexpr std::array<int, 7> kColumnLefts{70, 2200, 4330, 6460, 8600, 10720, 12860};
constexpr std::array<int, 5> kRowTops{6360, 7050, 7740, 8430, 9120};

// The boxes from back to front, as the design stacks them; the side bar lies behind them all.
constexpr std::array<int, 32> kBackToFront{1, 2, 3, 4, 5, 6, 11, 16, 21, 26, 31, 7, 8, 9, 10, 12,
                                           13, 14, 15, 17, 18, 19, 20, 22, 23, 24, 25, 27, 28, 29, 30, 32};

} // namespace

// Boxes fill a column from top to bottom before the next one starts. Box 8 gives column 7 / 5 = 1
// and row 7 % 5 = 2, so left 2200 and top 7740. The box number must lie between 1 and 32.
TrayPlace TrayPlaceOf(int box)
{
    if (box == TrafficLight::kSlots)
        return {kColumnLefts[6], kRowTops[0]};
    // The general rule would put box 32 in the second row, directly under box 31; this case sends
    // it to the bottom row instead.
    if (box == TrafficLight::kBoxes)
        return {kColumnLefts[6], kRowTops[4]};
    return {kColumnLefts[(box - 1) / 5], kRowTops[(box - 1) % 5]};
}

TrafficLight::TrafficLight() : forms::Form(QStringLiteral("TrafficLightsV3"))
{
    setCaption(QStringLiteral("Time Out Strike Out - Please Drag A Name To The Appropriate Color"));
    setTeacherName(QStringLiteral("the traffic light"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kClientWidth, kClientHeight);
    setPicture(design(QStringLiteral("Background")));

    Sidebar.placeDesigned(*this, QStringLiteral("Sidebar"), 13140, 0, 1960, 6290);
    ResetButton.placeDesigned(Sidebar, QStringLiteral("ResetButton"), 60, 3240, 1830, 1380);
    DoneButton.placeDesigned(Sidebar, QStringLiteral("DoneButton"), 65, 4800, 1830, 1380);
    ResetButton.onClick = [this] { ResetButton_Click(); };
    DoneButton.onClick = [this] { DoneButton_Click(); };

    // Every box shows the same blue bar.
    const Picture bar = design(QStringLiteral("Container"));
    // The list must hold every box number exactly once, since this loop is what places, dresses
    // and wires each box.
    for (int box : kBackToFront) {
        const QString number = QString::number(box);
        forms::PictureBox& container = Container[box];
        const TrayPlace home = TrayPlaceOf(box);
        container.place(*this, QStringLiteral("Container") + number, home.left, home.top, kBoxWidth, kBoxHeight);
        container.setPicture(bar);
        places_[box - 1] = {float(home.left), float(home.top)};

        forms::Label& name = nameOf(box);
        const bool classBox = box == kBoxes;
        // The first name starts 30 lower and is 30 shorter, so it still ends at the bottom of its
        // box.
        const int top = box == 1 ? 30 : 0;
        name.place(container, classBox ? QStringLiteral("StudentNameLBLCLASS") : QStringLiteral("StudentNameLBL") + number,
                   0, top, kNameWidth, kBoxHeight - top);
        name.setStyle(forms::WhiteBoldCentred(14.25));
        name.setShrinkToFit();
        name.setCaption(classBox ? QStringLiteral("Whole Class") : QStringLiteral("Student Name"));
        // The box number is captured by value, so the same three handlers serve all 32 names.
        name.onMouseDown = [this, box](const forms::MouseEvent& e) { Name_MouseDown(box, e); };
        name.onMouseMove = [this, box](const forms::MouseEvent& e) { Name_MouseMove(box, e); };
        name.onMouseUp = [this, box](const forms::MouseEvent& e) { Name_MouseUp(box, e); };
    }
}

void TrafficLight::Form_Load()
{
    setWidth(kOuterWidth);
}

// ---- Set-up

void TrafficLight::SetupTheClass()
{
    SetupTheClass(rosters::ReadClassRoster(RosterNumTXT.text()));
}

// The order matters: names reach the store first, then the labels, and CheckStudentNumber decides
// from the label captions which boxes to show. Run before the transfer, it would judge the
// previous class's names.
void TrafficLight::SetupTheClass(const rosters::ClassRoster& students)
{
    StudentNum.setText(NumberToText(students.count));
    LoadClassRoster(students.names);
    TransferStudentNames();
    HideBlueBoxes();
    CheckStudentNumber();
    OriginalBlueBoxPlacement();
}

void TrafficLight::LoadClassRoster(const std::array<QString, kSlots>& names)
{
    // Items past the 31st have no box and are left out.
    for (int i : StudentNameStore.indexes())
        StudentNameStore[i].setText(names[static_cast<std::size_t>(i)]);
}

void TrafficLight::TransferStudentNames()
{
    // Labels count from 1 and the store from 0, so label 31 takes its text from store index 30.
    for (int k : StudentNameLBL.indexes())
        StudentNameLBL[k].setCaption(StudentNameStore[k - 1].text());
    StudentNameLBLCLASS.setCaption(QStringLiteral("Whole Class"));
}

void TrafficLight::HideBlueBoxes()
{
    for (int k : StudentNameLBL.indexes())
        Container[k].setVisible(false);
    // The class box is not among the StudentNameLBL indexes, so CheckStudentNumber leaves it alone
    // and it stays visible for any class, even an empty one.
    Container[kBoxes].setVisible(true);
}

void TrafficLight::CheckStudentNumber()
{
    // An empty slot hides its own box and the others do not close up, so a gap in the roster is a
    // gap in the tray.
    for (int k : StudentNameLBL.indexes())
        Container[k].setVisible(!StudentNameLBL[k].caption().isEmpty());
}

void TrafficLight::OriginalBlueBoxPlacement()
{
    // Hidden boxes are sent home too. Names and visibility are untouched, which lets the reset
    // button use this alone.
    for (int box : Container.indexes()) {
        const TrayPlace home = TrayPlaceOf(box);
        moveBox(box, float(home.left), float(home.top));
    }
}

void TrafficLight::ResetButton_Click()
{
    OriginalBlueBoxPlacement();
}

void TrafficLight::DoneButton_Click()
{
    Close(forms::CloseReason::Program);
}

// ---- Dragging

void TrafficLight::moveBox(int box, float left, float top)
{
    // The place is kept as a float and rounded just for the container, so reading it back through
    // boxLeft and boxTop gives the value before rounding.
    places_[box - 1] = {left, top};
    Container[box].move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

void TrafficLight::Name_MouseDown(int box, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    // Clamping keeps the grab point within the name, 0 to 2055 across and 0 to 590 down, which
    // also fits the 16-bit fields.
    DragStartX = static_cast<qint16>(std::clamp(e.x, 0, kNameWidth));
    DragStartY = static_cast<qint16>(std::clamp(e.y, 0, kNameHeight));
    Container[box].setMousePointer(Qt::SizeAllCursor);
}

// Positions are measured from the name's corner, so the difference from the grab point is how far
// the box must travel. Grabbed at 200 with the pointer now at 260, a box at 1000 moves to 1000 -
// (200 - 260) = 1060. The grab point itself is not updated, because the name moves along with its
// box.
void TrafficLight::Name_MouseMove(int box, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    // The grabbed point stays under the pointer, but the box stays wholly inside the window
    // so that it can always be taken again.
    const float left = boxLeft(box) - float(DragStartX - e.x);
    const float top = boxTop(box) - float(DragStartY - e.y);
    // With a client area of 15075 by 9855 the left edge stops at 12975 and the top at 9265.
    moveBox(box, std::clamp(left, 0.0f, float(clientWidth() - kBoxWidth)),
            std::clamp(top, 0.0f, float(clientHeight() - kBoxHeight)));
}

void TrafficLight::Name_MouseUp(int box, const forms::MouseEvent&)
{
    Container[box].setMousePointer(Qt::ArrowCursor);
}

// ---- Opening on a roster

void OpenTrafficLightOnRoster(const QString& rosterNum)
{
    // Both reads come before the board is touched, so a failure in either leaves the present class
    // on it.
    const QString className = rosters::ReadClassName(rosterNum);
    const rosters::ClassRoster students = rosters::ReadClassRoster(rosterNum);
    TrafficLight& light = forms::the<TrafficLight>();
    light.Show();
    // The number is stored so that SetupTheClass without an argument would read this same roster;
    // here the class already read is passed on.
    light.RosterNumTXT.setText(rosterNum);
    light.setCaption(kCaptionPrefix + className);
    light.SetupTheClass(students);
}

} // namespace quillon
