/*
 * Builds the points bank's window and ties its controls to the board's handlers. The constructor
 * lays the controls out once, in stacking order, and then connects each panel and the selected
 * slot. Form_Load puts the window in its opening state: narrowed, sounds on, options panel closed.
 * Neither of them reads a roster, so the board holds no class until it is set up on one.
 */
#include "bank/BankBoard.h"

#include "common/Numbers.h"
#include "forms/DesignedButtons.h"

namespace quillon {
namespace {

// The window as designed, and its width once narrowed to the board and sidebar: the working
// fields beyond that width are never seen.
constexpr int kDesignWidth = 23910;
constexpr int kDesignHeight = 9750;
constexpr int kNarrowedWidth = 14700;

} // namespace

// Two spaces follow the dash, as in the design caption the constructor sets: class "Room 4" gives
// "Student Bank -  Room 4".
QString BankTitle(const QString& className)
{
    return QStringLiteral("Student Bank -  ") + className;
}

BankBoard::BankBoard() : forms::Form(QStringLiteral("BankV3"))
{
    setCaption(QStringLiteral("Student Bank -  Your Classroom Name"));
    setTeacherName(QStringLiteral("the points bank"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    setPicture(design(QStringLiteral("Background")));

    // Stacking, lowest first: panel 0, the sidebar, panels 1 to 30 (panel 30 lies on the
    // sidebar), the point message, the options panel.
    Panel[0].design(*this, 0);
    designSidebar(*this);
    // The two buttons of a switch share one spot, as PointMenuOff and PointMenuOn do at 240, 3720,
    // so only one of a pair should be visible at a time.
    forms::PlaceDesignedButtons(*this, Sidebar, {
        {&BankBoard::Add1AllButton, "Add1AllButton", 240, 2040, &BankBoard::Add1AllButton_Click},
        {&BankBoard::Minus1AllButton, "Minus1AllButton", 240, 2880, &BankBoard::Minus1AllButton_Click},
        {&BankBoard::PointMenuOff, "PointMenuOff", 240, 3720, &BankBoard::PointMenuOff_Click},
        {&BankBoard::PointMenuOn, "PointMenuOn", 240, 3720, &BankBoard::PointMenuOn_Click},
        {&BankBoard::MuteOffButton, "MuteOffButton", 240, 4480, &BankBoard::MuteOffButton_Click},
        {&BankBoard::MuteOnButton, "MuteOnButton", 240, 4480, &BankBoard::MuteONButton_Click},
        {&BankBoard::HidePointsButton, "HidePointsButton", 240, 5280, &BankBoard::HidePointsButton_Click},
        {&BankBoard::ShowPointsButton, "ShowPointsButton", 240, 5280, &BankBoard::ShowPointsButton_Click},
        {&BankBoard::TicketDrawButton, "TicketDrawButton", 240, 6720, &BankBoard::TicketDrawButton_Click},
        {&BankBoard::ResetPoints, "ResetPoints", 240, 7440, &BankBoard::ResetPoints_Click},
        {&BankBoard::ExitButton, "ExitButton", 200, 8280, &BankBoard::ExitButton_Click},
    });
    for (int i = 1; i < kSlots; ++i)
        Panel[i].design(*this, i);
    designPointMessage(*this);
    designOptionsPanel(*this);
    forms::PlaceDesignedButtons(*this, StudentOptionsBANK, {
        {&BankBoard::MarkasAbsentButton, "MarkasAbsentButton", 2640, 2400, &BankBoard::MarkasAbsentButton_Click},
        {&BankBoard::SignInButton, "SignInButton", 2640, 3240, &BankBoard::SignInButton_Click},
        {&BankBoard::MakeSTARStudentButton, "MakeSTARStudentButton", 2595, 4080, &BankBoard::MakeSTARStudentButton_Click},
        {&BankBoard::BirthdayStatusButton, "BirthdayStatusButton", 2595, 4920, &BankBoard::BirthdayStatusButton_Click},
        {&BankBoard::ResetSingleStudentButton, "ResetSingleStudentButton", 2595, 6120,
         &BankBoard::ResetSingleStudentButton_Click},
        {&BankBoard::DoneButton, "DoneButton", 190, 5760, &BankBoard::DoneButton_Click},
    });

    // Each handler keeps its own copy of i, the panel's index from 0 to 30. Slot numbers run one
    // higher: a click on panel 4 concerns slot 5.
    for (int i = 0; i < kSlots; ++i) {
        StudentPanel& panel = Panel[i];
        panel.StudentLBL.onClick = [this, i] { StudentLBL_Click(i); };
        panel.Add1GREEN.onClick = [this, i] { Add1GREEN_Click(i); };
        panel.Minus1RED.onClick = [this, i] { Minus1RED_Click(i); };
    }
    // The options panel follows the selection while it shows (a panel's +1 or -1, the store).
    StudentSelectedTXT.onChange = [this] {
        // The field holds a slot number, not a panel index. A result of 0 names no slot and leaves
        // the panel as filled.
        const int slot = ExactNumberUpTo(StudentSelectedTXT.text(), kSlots);
        if (slot && StudentOptionsBANK.visible())
            fillOptionsPanel(slot);
    };
}

void BankBoard::Form_Load()
{
    Sidebar.setLeft(kSidebarLeft);
    setWidth(kNarrowedWidth);
    StopAllSound();
    showSoundsOn(true);
    // The roster's stored show-points switch is separate: the Hide and Show Points handlers set it
    // in the model themselves.
    showCountsHidden(false);
    StudentOptionsBANK.setVisible(false);
    PointMessageBack_Click();
}

} // namespace quillon
