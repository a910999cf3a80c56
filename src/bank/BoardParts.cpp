/*
 * Lays out the bank board's sidebar, student options panel and point message, and switches what
 * they show. The controls themselves hold the state: which of two paired buttons is visible is the
 * setting, and the message's tick count is kept as text in a field. Each design method places its
 * controls, and the show and open methods then change them. The point message runs on its own
 * timer from opening until its slide ends or a click takes it away.
 */
#include "bank/BoardParts.h"

#include "common/Numbers.h"
#include "common/Pictures.h"

namespace quillon {
namespace {

// Bold Arial, centred, over the art beneath, in the colour given.
forms::LabelStyle boldCentred(double points, const QColor& colour)
{
    forms::LabelStyle style = forms::WhiteBoldCentred(points);
    style.foreColor = colour;
    return style;
}

} // namespace

// ---- The sidebar

void BankSidebarPart::designSidebar(forms::Form& board)
{
    Sidebar.placeDesigned(board, QStringLiteral("Sidebar"), kSidebarLeft, 0, 2270, 9855);
}

// The visible button is the stored setting, which soundsOn reads back from MuteOffButton. Both
// must change together, or the sidebar would show two switches or none.
void BankSidebarPart::showSoundsOn(bool on)
{
    MuteOffButton.setVisible(on);
    MuteOnButton.setVisible(!on);
}

// questionMarkMode reads ShowPointsButton, so hiding the counts here is also what turns that mode
// on.
void BankSidebarPart::showCountsHidden(bool hidden)
{
    HidePointsButton.setVisible(!hidden);
    ShowPointsButton.setVisible(hidden);
}

void BankSidebarPart::showPointMenuOn(bool on)
{
    PointMenuOff.setVisible(on);
    PointMenuOn.setVisible(!on);
}

// ---- The student options panel

namespace {

const QString kOptionsPicture = QStringLiteral("\\ResourceFiles\\BankArtwork\\StudentOptionsMenu.bmp");

} // namespace

// The designed place, 17760 from the left, is not where the panel is used: showOptionsPanel moves
// it to 2160, 720.
void StudentOptionsPart::designOptionsPanel(forms::Form& board)
{
    StudentOptionsBANK.placeDesigned(board, QStringLiteral("StudentOptionsBANK"), 17760, 1080, 8175, 7250);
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
}

void StudentOptionsPart::showOptionsPanel()
{
    // Loaded before the move, so a picture that fails to load leaves the panel where it was.
    StudentOptionsBANK.setPicture(LoadPictureFile(kOptionsPicture));
    StudentOptionsBANK.move(2160, 720, 8055, 7250);
}

void StudentOptionsPart::showStatus(bool absent)
{
    StudentStatusLBL.setCaption(absent ? QStringLiteral("Student is absent.") : QStringLiteral("Student is present."));
    StudentStatusLBL.setForeColor(absent ? QColor(255, 0, 0) : QColor(0, 255, 0));
}

// ---- The point message

namespace {

constexpr int kMessageLeft = 1680;
constexpr int kMessageTop = 6240;
constexpr int kMessageParkedLeft = 15000;
constexpr int kMessageStep = 15;
// Ticks the message holds still, and the tick after which its slide ends.
constexpr int kHoldTicks = 200;
// Ticks 201 to 501 each move the message by 15, which makes 301 steps and 4515 in all: from top
// 6240 down to 10755.
constexpr int kLastTick = 500;

} // namespace

void PointMessagePart::designPointMessage(forms::Form& board)
{
    PointMessageBack.placeDesigned(board, QStringLiteral("PointMessageBack"), kMessageLeft, kMessageTop, 8775, 2295);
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
    Timer1.place(board, QStringLiteral("Timer1"), 16, false);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void PointMessagePart::OpenPointMessage()
{
    // Stopping the timer and zeroing the count lets a new message open while an earlier one still
    // holds or slides, with its full hold again. The move undoes both the slide and the sideways
    // parking done by a click.
    Timer1.setEnabled(false);
    MsgTimerLBL.setText(QStringLiteral("0"));
    PointMessageBack.move(kMessageLeft, kMessageTop);
    PointMessageBack.setVisible(true);
    Timer1.setEnabled(true);
}

void PointMessagePart::Timer1_Timer()
{
    const int tick = static_cast<int>(TextToNumber(MsgTimerLBL.text())) + 1;
    MsgTimerLBL.setText(NumberToText(tick));
    // Ticks 1 to 200 only count, about 3.2 seconds at 16 ms each.
    if (tick > kHoldTicks)
        PointMessageBack.setTop(PointMessageBack.top() + kMessageStep);
    // Tick 501 has already moved the message once more when the timer stops here. The message is
    // not hidden, only left where the slide ended.
    if (tick > kLastTick) {
        Timer1.setEnabled(false);
        MsgTimerLBL.setText(QStringLiteral("0"));
    }
}

void PointMessagePart::PointMessageBack_Click()
{
    // Without this the timer would go on counting and moving the hidden message.
    Timer1.setEnabled(false);
    PointMessageBack.setVisible(false);
    PointMessageBack.setLeft(kMessageParkedLeft);
    MsgTimerLBL.setText(QStringLiteral("0"));
}

} // namespace quillon
