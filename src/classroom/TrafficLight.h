#pragma once
// TrafficLightsV3 — the traffic light: a behaviour board for one class. Each student's name is a blue box in a
// grey tray along the bottom, with a "Whole Class" box; the teacher drags a box onto the green,
// yellow or red panel of the background. The board records nothing and is set up afresh from
// the roster's name file every time it is opened.
#include "forms/Forms.h"
#include "rosters/RosterFiles.h"

#include <array>

namespace quillon {

class TrafficLight : public forms::Form {
public:
    static constexpr int kSlots = 31;
    static constexpr int kBoxes = 32; // box 32 is the class box
    static constexpr int kBoxWidth = 2100;
    static constexpr int kBoxHeight = 590;

    TrafficLight();

    // Boxes 1 to 31 show slots 1 to 31, box 32 the whole class.
    forms::ControlArray<forms::PictureBox, kBoxes> Container;
    // The name on box k; the names are the boxes' drag handles.
    forms::ControlArray<forms::Label, kSlots> StudentNameLBL;
    forms::Label StudentNameLBLCLASS;
    forms::PictureBox Sidebar;
    forms::Image ResetButton, DoneButton;

    // ---- Fields
    forms::Field RosterNumTXT{QStringLiteral("1")};
    forms::Field StudentNum{QStringLiteral("Number Of Students")};
    // The roster's names as read, slot i+1 at index i.
    forms::ControlArray<forms::Field, kSlots, 0> StudentNameStore;
    // Where the last left press on a box's name fell, in twips from the name's corner.
    qint16 DragStartX = 0;
    qint16 DragStartY = 0;

    void Form_Load() override;
    void SetupTheClass();
    // The class as read: its count, and its names from slot 1 at index 0.
    void SetupTheClass(const rosters::ClassRoster& students);
    void LoadClassRoster(const std::array<QString, kSlots>& names);
    void TransferStudentNames();
    void HideBlueBoxes();
    void CheckStudentNumber();
    void OriginalBlueBoxPlacement();
    void ResetButton_Click();
    void DoneButton_Click();

    // Dragging box k (1 to 32) by its name.
    void Name_MouseDown(int box, const forms::MouseEvent& e);
    void Name_MouseMove(int box, const forms::MouseEvent& e);
    void Name_MouseUp(int box, const forms::MouseEvent& e);

    // Box k's top-left corner in twips.
    float boxLeft(int box) const { return places_[box - 1].left; }
    float boxTop(int box) const { return places_[box - 1].top; }
    void moveBox(int box, float left, float top);
    forms::Label& nameOf(int box) { return box == kBoxes ? StudentNameLBLCLASS : StudentNameLBL[box]; }

private:
    struct Place {
        float left;
        float top;
    };
    std::array<Place, kBoxes> places_{};
};

// The tray place of box k (1 to 32): five boxes to a column, box 31 at the top of the
// seventh column and the class box at its bottom.
struct TrayPlace {
    int left;
    int top;
};
TrayPlace TrayPlaceOf(int box);

// Opens the traffic light on roster n, the class name in the caption (every road: the dock's
// with one roster in use and a picker row). The class is read whole first: one that cannot be
// read throws and leaves the board as it was.
void OpenTrafficLightOnRoster(const QString& rosterNum);

} // namespace quillon
