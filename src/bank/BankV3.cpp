/*
 * Builds the points bank window and puts it in its starting state. The constructor lays out the
 * controls from the lowest layer up, ties the sidebar and options buttons to their handlers, and
 * gives each panel clicks that carry its index. A change of the selected slot refills the options
 * panel while that panel is visible. Form_Load then narrows the window and resets the sound, the
 * count display, the options panel and the point message.
 */
#include "bank/BankV3.h"

#include "common/Numbers.h"

namespace quillon {
namespace {

// The window as designed, and its width once narrowed to the board and sidebar: the working
// fields beyond that width are never seen.
constexpr int kDesignWidth = 23910;
constexpr int kDesignHeight = 9750;
constexpr int kNarrowedWidth = 14700;

} // namespace

QString BankTitle(const QString& className)
{
    return QStringLiteral("Student Bank -  ") + className;
}

BankV3::BankV3() : forms::Form(QStringLiteral("BankV3"))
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
    // The two buttons of a switch share one position, such as PointMenuOff and PointMenuOn at 240,
    // 3720, so their handlers must show one and hide the other.
    PlaceButtons(*this, Sidebar, {
        {&BankV3::Add1AllButton, "Add1AllButton", 240, 2040, &BankV3::Add1AllButton_Click},
        {&BankV3::Minus1AllButton, "Minus1AllButton", 240, 2880, &BankV3::Minus1AllButton_Click},
        {&BankV3::PointMenuOff, "PointMenuOff", 240, 3720, &BankV3::PointMenuOff_Click},
        {&BankV3::PointMenuOn, "PointMenuOn", 240, 3720, &BankV3::PointMenuOn_Click},
        {&BankV3::MuteOffButton, "MuteOffButton", 240, 4480, &BankV3::MuteOffButton_Click},
        {&BankV3::MuteOnButton, "MuteOnButton", 240, 4480, &BankV3::MuteONButton_Click},
        {&BankV3::HidePointsButton, "HidePointsButton", 240, 5280, &BankV3::HidePointsButton_Click},
        {&BankV3::ShowPointsButton, "ShowPointsButton", 240, 5280, &BankV3::ShowPointsButton_Click},
        {&BankV3::TicketDrawButton, "TicketDrawButton", 240, 6720, &BankV3::TicketDrawButton_Click},
        {&BankV3::ResetPoints, "ResetPoints", 240, 7440, &BankV3::ResetPoints_Click},
        {&BankV3::ExitButton, "ExitButton", 200, 8280, &BankV3::ExitButton_Click},
    });
    // Starts at 1 because panel 0 is already designed, beneath the sidebar.
    for (int i = 1; i < kSlots; ++i)
        Panel[i].design(*this, i);
    designPointMessage(*this);
    designOptionsPanel(*this);
    PlaceButtons(*this, StudentOptionsBANK, {
        {&BankV3::MarkasAbsentButton, "MarkasAbsentButton", 2640, 2400, &BankV3::MarkasAbsentButton_Click},
        {&BankV3::SignInButton, "SignInButton", 2640, 3240, &BankV3::SignInButton_Click},
        {&BankV3::MakeSTARStudentButton, "MakeSTARStudentButton", 2595, 4080, &BankV3::MakeSTARStudentButton_Click},
        {&BankV3::BirthdayStatusButton, "BirthdayStatusButton", 2595, 4920, &BankV3::BirthdayStatusButton_Click},
        {&BankV3::ResetSingleStudentButton, "ResetSingleStudentButton", 2595, 6120,
         &BankV3::ResetSingleStudentButton_Click},
        {&BankV3::DoneButton, "DoneButton", 190, 5760, &BankV3::DoneButton_Click},
    });

    // Each handler captures i by value and so keeps its own panel's index; panel 0 stands for slot
    // 1.
    for (int i = 0; i < kSlots; ++i) {
        StudentPanel& panel = Panel[i];
        panel.StudentLBL.onClick = [this, i] { StudentLBL_Click(i); };
        panel.Add1GREEN.onClick = [this, i] { Add1GREEN_Click(i); };
        panel.Minus1RED.onClick = [this, i] { Minus1RED_Click(i); };
    }
    // The options panel follows the selection while it shows (a panel's +1 or -1, the store).
    StudentSelectedTXT.onChange = [this] {
        // A result of 0 leaves the options panel as it was; slot 7 refills it from panel 6.
        const int slot = ExactNumberUpTo(StudentSelectedTXT.text(), kSlots);
        if (slot && StudentOptionsBANK.visible())
            fillOptionsPanel(slot);
    };
}

void BankV3::Form_Load()
{
    Sidebar.setLeft(kSidebarLeft);
    setWidth(kNarrowedWidth);
    StopAllSound();
    // This sets state as well as looks: soundsOn() and questionMarkMode() read the visibility of
    // the sidebar buttons.
    showSoundsOn(true);
    showCountsHidden(false);
    StudentOptionsBANK.setVisible(false);
    // Called directly to put the message at rest: it stops Timer1, zeroes the tick count, and
    // parks the message at 15000, beyond the narrowed width of 14700.
    PointMessageBack_Click();
}

} // namespace quillon
