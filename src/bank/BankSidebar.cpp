// The sidebar's switches, the point message and the way to the rewards.
#include "bank/BankV3.h"

#include "common/Numbers.h"

namespace quillon {
namespace {

constexpr int kMessageLeft = 1680;
constexpr int kMessageTop = 6240;
constexpr int kMessageStep = 15;
// Ticks the message holds still, and the tick after which its slide ends.
constexpr int kHoldTicks = 200;
constexpr int kLastTick = 500;

} // namespace

void BankV3::CheckForPointMenu()
{
    // The set-up has read the roster's switch; only "ON" and "OFF" choose an image.
    if (GivePointsONorOFFTXT.text() == bank::kOn) {
        PointMenuOff.setVisible(true);
        PointMenuOn.setVisible(false);
    } else if (GivePointsONorOFFTXT.text() == bank::kOff) {
        PointMenuOff.setVisible(false);
        PointMenuOn.setVisible(true);
    }
}

void BankV3::PointMenuOff_Click()
{
    GivePointsONorOFFTXT.setText(bank::kOff);
    PointMenuOn.setVisible(true);
    PointMenuOff.setVisible(false);
}

void BankV3::PointMenuOn_Click()
{
    GivePointsONorOFFTXT.setText(bank::kOn);
    PointMenuOn.setVisible(false);
    PointMenuOff.setVisible(true);
}

void BankV3::MuteOffButton_Click()
{
    StopAllSound();
    MuteOffButton.setVisible(false);
    MuteOnButton.setVisible(true);
}

void BankV3::MuteONButton_Click()
{
    MuteOffButton.setVisible(true);
    MuteOnButton.setVisible(false);
}

void BankV3::OpenPointMessage()
{
    Timer1.setEnabled(false);
    MsgTimerLBL.setText(QStringLiteral("0"));
    PointMessageBack.move(kMessageLeft, kMessageTop);
    PointMessageBack.setVisible(true);
    Timer1.setEnabled(true);
}

void BankV3::Timer1_Timer()
{
    const int tick = static_cast<int>(TextToNumber(MsgTimerLBL.text())) + 1;
    MsgTimerLBL.setText(NumberToText(tick));
    if (tick > kHoldTicks)
        PointMessageBack.setTop(PointMessageBack.top() + kMessageStep);
    if (tick > kLastTick) {
        Timer1.setEnabled(false);
        MsgTimerLBL.setText(QStringLiteral("0"));
    }
}

void BankV3::PointMessageBack_Click()
{
    Timer1.setEnabled(false);
    PointMessageBack.setVisible(false);
    PointMessageBack.setLeft(kMessageParkedLeft);
    MsgTimerLBL.setText(QStringLiteral("0"));
}

void BankV3::TicketDrawButton_Click()
{
    openRewards();
    Hide();
}

} // namespace quillon
