#pragma once
// The classroom's countdown timer: a quick countdown of 10, 20 or 60 seconds shown as a big
// number picture and spoken each second, or a digital countdown of hours, minutes and seconds
// that ends with a chime. One mute switch silences both. Both count against a monotonic
// deadline, so a clock change or a busy moment does not stretch them.
#include "forms/Forms.h"

namespace quillon {

class CountDownTimer : public forms::Form {
public:
    CountDownTimer();

    // ---- The quick countdown
    forms::Image CountNum;
    forms::Image Image1;
    forms::Image SixtySecondsButton, TwentySecondsButton, TenSecondsButton;
    forms::Image MuteOffButton, MuteONButton;
    forms::Image ExitButton;
    forms::Image DigitalClock;
    forms::Image PauseButton, UnpauseButton;
    // The quick count as text; it lies beyond the window's edge.
    forms::Label CountdownLBL;
    forms::Timer CountdownTime;
    forms::Timer tmrWait;

    // ---- The digital panel
    forms::PictureBox DigitalClockBack;
    forms::Label lblRemaining;
    forms::TextBox HoursTXT, MinuteTXT, SecondsTXT;
    forms::Image HoursBanner, MinutesBanner, SecondsBanner;
    forms::Image Add1Hour, Add1Min, Add1Second;
    forms::Image Minus1Hour, Minus1Minute, Minus1Second;
    forms::Image StartTimerButton, PauseTimerButton;

    void Form_Load() override;

    // Quick countdown
    void QuickStart(int seconds);
    void CountdownTime_Timer();
    void PauseButton_Click();
    void UnpauseButton_Click();
    void MuteOffButton_Click();
    void MuteONButton_Click();
    void ExitButton_Click();
    bool muted() const { return MuteONButton.visible(); }
    // The quick count as a number.
    int quickCount() const;

    // Digital countdown
    void DigitalClock_Click();
    void SetupDigitalClock();
    void StepBox(forms::TextBox& box, int step);
    void StartTimerButton_Click();
    void PauseTimerButton_Click();
    void tmrWait_Timer();

private:
    void designQuick();
    void designDigital();
    void setQuickCount(int count);
    void startQuickTimer(int count);
    void showBoxes(bool shown);
    // The box a bad entry was found in, told to the teacher; Start then changes nothing.
    void refuseStart(forms::TextBox& box, const QString& what);

    // Monotonic deadlines, in milliseconds.
    qint64 quickDeadline_ = 0;
    qint64 CountdownEnd = 0;
};

} // namespace quillon
