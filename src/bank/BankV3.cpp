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
    for (int i = 1; i < kSlots; ++i)
        Panel[i].design(*this, i);
    designPointMessage(*this);
    designOptionsPanel(*this);
    const std::pair<forms::Image*, void (BankV3::*)()> clicks[] = {
        {&Add1AllButton, &BankV3::Add1AllButton_Click},       {&Minus1AllButton, &BankV3::Minus1AllButton_Click},
        {&ResetPoints, &BankV3::ResetPoints_Click},           {&PointMenuOff, &BankV3::PointMenuOff_Click},
        {&PointMenuOn, &BankV3::PointMenuOn_Click},           {&MuteOffButton, &BankV3::MuteOffButton_Click},
        {&MuteOnButton, &BankV3::MuteONButton_Click},         {&HidePointsButton, &BankV3::HidePointsButton_Click},
        {&ShowPointsButton, &BankV3::ShowPointsButton_Click}, {&TicketDrawButton, &BankV3::TicketDrawButton_Click},
        {&ExitButton, &BankV3::ExitButton_Click},             {&MarkasAbsentButton, &BankV3::MarkasAbsentButton_Click},
        {&SignInButton, &BankV3::SignInButton_Click},         {&MakeSTARStudentButton, &BankV3::MakeSTARStudentButton_Click},
        {&BirthdayStatusButton, &BankV3::BirthdayStatusButton_Click},
        {&ResetSingleStudentButton, &BankV3::ResetSingleStudentButton_Click},
        {&DoneButton, &BankV3::DoneButton_Click},
    };
    for (const auto& [button, click] : clicks)
        button->onClick = [this, click] { (this->*click)(); };

    for (int i = 0; i < kSlots; ++i) {
        StudentPanel& panel = Panel[i];
        panel.StudentLBL.onClick = [this, i] { StudentLBL_Click(i); };
        panel.Add1GREEN.onClick = [this, i] { Add1GREEN_Click(i); };
        panel.Minus1RED.onClick = [this, i] { Minus1RED_Click(i); };
    }
    // The options panel follows the selection while it shows (a panel's +1 or -1, the store).
    StudentSelectedTXT.onChange = [this] {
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
    showSoundsOn(true);
    showCountsHidden(false);
    StudentOptionsBANK.setVisible(false);
    PointMessageBack_Click();
}

} // namespace quillon
