#include "bank/BankV3.h"

#include "common/Numbers.h"

namespace quillon {
namespace {

// The window as designed, and its width once narrowed to the board and sidebar: the working
// fields beyond that width are never seen.
constexpr int kDesignWidth = 23910;
constexpr int kDesignHeight = 9750;
constexpr int kNarrowedWidth = 14700;

constexpr int kSidebarLeft = 12360;

// Bold Arial, centred, over the art beneath, in the colour given.
forms::LabelStyle boldCentred(double points, const QColor& colour)
{
    forms::LabelStyle style = forms::WhiteBoldCentred(points);
    style.foreColor = colour;
    return style;
}

struct DesignedImage {
    forms::Image BankV3::*image;
    const char* name;
    int left;
    int top;
};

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
    designSidebar();
    for (int i = 1; i < kSlots; ++i)
        Panel[i].design(*this, i);
    designPointMessage();
    designOptionsPanel();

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

void BankV3::designSidebar()
{
    Sidebar.placeDesigned(*this, QStringLiteral("Sidebar"), kSidebarLeft, 0, 2270, 9855);
    static const DesignedImage buttons[] = {
        {&BankV3::Add1AllButton, "Add1AllButton", 240, 2040},
        {&BankV3::Minus1AllButton, "Minus1AllButton", 240, 2880},
        {&BankV3::PointMenuOff, "PointMenuOff", 240, 3720},
        {&BankV3::PointMenuOn, "PointMenuOn", 240, 3720},
        {&BankV3::MuteOffButton, "MuteOffButton", 240, 4480},
        {&BankV3::MuteOnButton, "MuteOnButton", 240, 4480},
        {&BankV3::HidePointsButton, "HidePointsButton", 240, 5280},
        {&BankV3::ShowPointsButton, "ShowPointsButton", 240, 5280},
        {&BankV3::TicketDrawButton, "TicketDrawButton", 240, 6720},
        {&BankV3::ResetPoints, "ResetPoints", 240, 7440},
        {&BankV3::ExitButton, "ExitButton", 200, 8280},
    };
    for (const DesignedImage& b : buttons)
        (this->*b.image).placeDesigned(Sidebar, QString::fromLatin1(b.name), b.left, b.top);
    Add1AllButton.onClick = [this] { Add1AllButton_Click(); };
    Minus1AllButton.onClick = [this] { Minus1AllButton_Click(); };
    ResetPoints.onClick = [this] { ResetPoints_Click(); };
    PointMenuOff.onClick = [this] { PointMenuOff_Click(); };
    PointMenuOn.onClick = [this] { PointMenuOn_Click(); };
    MuteOffButton.onClick = [this] { MuteOffButton_Click(); };
    MuteOnButton.onClick = [this] { MuteONButton_Click(); };
    HidePointsButton.onClick = [this] { HidePointsButton_Click(); };
    ShowPointsButton.onClick = [this] { ShowPointsButton_Click(); };
    TicketDrawButton.onClick = [this] { TicketDrawButton_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

void BankV3::designOptionsPanel()
{
    StudentOptionsBANK.placeDesigned(*this, QStringLiteral("StudentOptionsBANK"), 17760, 1080, 8175, 7250);
    StudentAvatarBIG.place(StudentOptionsBANK, QStringLiteral("StudentAvatarBIG"), 80, 120, 2055, 2055);
    StudentAvatarBIG.setStretch(true);

    const struct {
        forms::Label* label;
        const char* name;
        int top;
        int height;
        double points;
        QColor colour;
        const char* caption;
    } labels[] = {
        {&StudentNameLBL, "StudentNameLBL", 840, 615, 27.75, Qt::white, "Student Name"},
        {&StudentStatusLBL, "StudentStatusLBL", 1440, 615, 24, QColor(0, 255, 0), "Student is present"},
        {&PointsLBL, "PointsLBL", 2040, 375, 15.75, Qt::white, "Student currently has"},
    };
    for (const auto& l : labels) {
        // Clear of the panel's frame at its right.
        l.label->place(StudentOptionsBANK, QString::fromLatin1(l.name), 2280, l.top, 5655, l.height);
        l.label->setStyle(boldCentred(l.points, l.colour));
        l.label->setCaption(QString::fromLatin1(l.caption));
    }
    StudentNameLBL.setShrinkToFit();

    static const DesignedImage buttons[] = {
        {&BankV3::MarkasAbsentButton, "MarkasAbsentButton", 2640, 2400},
        {&BankV3::SignInButton, "SignInButton", 2640, 3240},
        {&BankV3::MakeSTARStudentButton, "MakeSTARStudentButton", 2595, 4080},
        {&BankV3::BirthdayStatusButton, "BirthdayStatusButton", 2595, 4920},
        {&BankV3::ResetSingleStudentButton, "ResetSingleStudentButton", 2595, 6120},
        {&BankV3::DoneButton, "DoneButton", 190, 5760},
    };
    for (const DesignedImage& b : buttons)
        (this->*b.image).placeDesigned(StudentOptionsBANK, QString::fromLatin1(b.name), b.left, b.top);
    MarkasAbsentButton.onClick = [this] { MarkasAbsentButton_Click(); };
    SignInButton.onClick = [this] { SignInButton_Click(); };
    MakeSTARStudentButton.onClick = [this] { MakeSTARStudentButton_Click(); };
    BirthdayStatusButton.onClick = [this] { BirthdayStatusButton_Click(); };
    ResetSingleStudentButton.onClick = [this] { ResetSingleStudentButton_Click(); };
    DoneButton.onClick = [this] { DoneButton_Click(); };
}

void BankV3::designPointMessage()
{
    PointMessageBack.placeDesigned(*this, QStringLiteral("PointMessageBack"), 1680, 6240, 8775, 2295);
    MsgStudentNameLBL.place(PointMessageBack, QStringLiteral("MsgStudentNameLBL"), 1320, 240, 6015, 855);
    MsgStudentNameLBL.setStyle(boldCentred(36, Qt::blue));
    MsgStudentNameLBL.setShrinkToFit();
    MsgStudentNameLBL.setCaption(QStringLiteral("Student Name"));
    MsgValue.place(PointMessageBack, QStringLiteral("MsgValue"), 1320, 1440, 6975, 735);
    MsgValue.setStyle(boldCentred(18, Qt::black));
    MsgValue.setCaption(QStringLiteral("Enter point reason here."));
    BigAvatar.place(PointMessageBack, QStringLiteral("BigAvatar"), 7440, 240);

    // A click anywhere on the message takes it away.
    for (forms::Control* part : {static_cast<forms::Control*>(&PointMessageBack), static_cast<forms::Control*>(&MsgStudentNameLBL),
                                 static_cast<forms::Control*>(&MsgValue), static_cast<forms::Control*>(&BigAvatar)})
        part->onClick = [this] { PointMessageBack_Click(); };
    // 16 ms, one display frame: the hold and the slide keep the pace teachers know.
    Timer1.place(*this, QStringLiteral("Timer1"), 16, false);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void BankV3::Form_Load()
{
    Sidebar.setLeft(kSidebarLeft);
    setWidth(kNarrowedWidth);
    StopAllSound();
    MuteOffButton.setVisible(true);
    MuteOnButton.setVisible(false);
    HidePointsButton.setVisible(true);
    ShowPointsButton.setVisible(false);
    StudentOptionsBANK.setVisible(false);
    Timer1.setEnabled(false);
    PointMessageBack.setVisible(false);
    PointMessageBack.setLeft(kMessageParkedLeft);
}

} // namespace quillon
