// The countdown timer's digital panel: hours, minutes and seconds set in three boxes, counted
// down against a monotonic deadline and ended with a chime.
#include "classroom/CountDownTimer.h"

#include "classroom/CountdownRules.h"

namespace quillon {
namespace {

constexpr int kPanelLeft = 720;
constexpr int kPanelTop = 1440;
const QString kChime = QStringLiteral("\\ResourceFiles\\Sounds\\CHIME.WAV");

// One time unit's controls, named through pointers to members, so the same loops can place and
// wire all three units.
struct Column {
    forms::TextBox CountDownTimer::*box;
    const char* boxName;
    const char* unit;
    int boxLeft;
    int boxWidth;
    const char* design;
    const char* banner;
    forms::Image CountDownTimer::*bannerImage;
    const char* up;
    forms::Image CountDownTimer::*upButton;
    const char* down;
    forms::Image CountDownTimer::*downButton;
    int left;
};

// The row order is a rule: Start reads the boxes by index and passes values 0, 1 and 2 on as
// hours, minutes and seconds, so swapping rows would change what a box counts for.
const std::array<Column, 3> kColumns{{
    {&CountDownTimer::HoursTXT, "HoursTXT", "hours", 840, 1410, "0", "HoursBanner", &CountDownTimer::HoursBanner,
     "Add1Hour", &CountDownTimer::Add1Hour, "Minus1Hour", &CountDownTimer::Minus1Hour, 600},
    {&CountDownTimer::MinuteTXT, "MinuteTXT", "minutes", 2640, 1695, "00", "MinutesBanner", &CountDownTimer::MinutesBanner,
     "Add1Min", &CountDownTimer::Add1Min, "Minus1Minute", &CountDownTimer::Minus1Minute, 3120},
    {&CountDownTimer::SecondsTXT, "SecondsTXT", "seconds", 4800, 1770, "00", "SecondsBanner", &CountDownTimer::SecondsBanner,
     "Add1Second", &CountDownTimer::Add1Second, "Minus1Second", &CountDownTimer::Minus1Second, 5640},
}};

} // namespace

void CountDownTimer::designDigital()
{
    DigitalClockBack.placeDesigned(*this, QStringLiteral("DigitalClockBack"), kPanelLeft, kPanelTop, 7800, 6060);
    // Back to front: the time left behind the boxes, the arrows over their banners.
    lblRemaining.place(DigitalClockBack, QStringLiteral("lblRemaining"), 120, 0, 7575, 1815);
    lblRemaining.setStyle(forms::WhiteBoldCentred(72));
    lblRemaining.setCaption(QStringLiteral("0:00:00"));
    for (const Column& column : kColumns)
        (this->*column.bannerImage).placeDesigned(DigitalClockBack, QString::fromLatin1(column.banner), column.left, 2000, 1650, 3060);
    for (const Column& column : kColumns) {
        forms::TextBox& box = this->*column.box;
        (this->*column.upButton).placeDesigned(DigitalClockBack, QString::fromLatin1(column.up), column.left, 2000, 1650, 1275);
        (this->*column.downButton).placeDesigned(DigitalClockBack, QString::fromLatin1(column.down), column.left, 3790, 1650, 1275);
        (this->*column.upButton).onClick = [this, &box] { StepBox(box, +1); };
        (this->*column.downButton).onClick = [this, &box] { StepBox(box, -1); };
    }
    // Start and Pause share one place, so code that shows one has to hide the other.
    StartTimerButton.placeDesigned(DigitalClockBack, QStringLiteral("StartTimerButton"), 1440, 5160, 4995, 780);
    PauseTimerButton.placeDesigned(DigitalClockBack, QStringLiteral("PauseTimerButton"), 1440, 5160, 4995, 780);
    // The boxes cover the time label, so they are placed after it; hiding them with showBoxes
    // brings the label into view.
    for (const Column& column : kColumns) {
        forms::TextBox& box = this->*column.box;
        box.place(DigitalClockBack, QString::fromLatin1(column.boxName), column.boxLeft, 0, column.boxWidth, 1785);
        box.setFont(forms::DesignFont(QStringLiteral("Arial"), 72, true));
        box.setAlignment(forms::Alignment::Center);
        box.setText(QString::fromLatin1(column.design));
    }
    StartTimerButton.onClick = [this] { StartTimerButton_Click(); };
    PauseTimerButton.onClick = [this] { PauseTimerButton_Click(); };
}

void CountDownTimer::showBoxes(bool shown)
{
    MinuteTXT.setVisible(shown);
    SecondsTXT.setVisible(shown);
    HoursTXT.setVisible(shown);
}

void CountDownTimer::DigitalClock_Click()
{
    SetupDigitalClock();
    // Clearing the count as well as stopping its timer leaves nothing for a later resume: at 0 the
    // pause rule refuses.
    setQuickCount(0);
    CountdownTime.setEnabled(false);
    PauseButton.setVisible(false);
    UnpauseButton.setVisible(false);
    PauseTimerButton.setVisible(false);
    StartTimerButton.setVisible(true);
}

// Form_Load leaves the panel hidden and below the window's edge, so it has to be moved back up as
// well as shown.
void CountDownTimer::SetupDigitalClock()
{
    DigitalClockBack.move(kPanelLeft, kPanelTop);
    DigitalClockBack.setVisible(true);
    showBoxes(true);
}

void CountDownTimer::StepBox(forms::TextBox& box, int step)
{
    // The result is not held to a range: 59 steps up to 60 and 0 steps down to -1, and Start
    // accepts both and adds them up as they are.
    box.setText(NumberToText(TextToNumber(box.text()) + step));
}

void CountDownTimer::refuseStart(forms::TextBox& box, const QString& what)
{
    box.setFocus();
    forms::ShowMessage(caption(), what, forms::MessageKind::Warning);
}

void CountDownTimer::StartTimerButton_Click()
{
    // Every box is checked before anything changes: a bad entry leaves the boxes in view.
    std::array<qint32, 3> values{};
    // The first bad box ends the start: with hours "1" and minutes "x", the message names the
    // minutes, and neither the deadline nor the timer has been touched.
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        forms::TextBox& box = this->*kColumns[i].box;
        const std::optional<qint32> value = countdown::ReadTimeBox(box.text());
        if (!value) {
            refuseStart(box, QStringLiteral("The %1 box needs a whole number, such as 0, 5 or 30. The timer has not started.")
                                 .arg(QLatin1String(kColumns[i].unit)));
            return;
        }
        values[i] = *value;
    }
    // 1, 30 and 0 give 5400 seconds. A total of 0 or less passes too: the countdown then ends at
    // its first tick, with the chime unless muted.
    const std::optional<qint32> total = countdown::TotalSeconds(values[0], values[1], values[2]);
    if (!total) {
        refuseStart(HoursTXT, QStringLiteral("That is more time than the timer can count. The timer has not started."));
        return;
    }
    showBoxes(false);
    CountdownEnd = MonotonicMilliseconds() + qint64(*total) * countdown::kSecondMs;
    tmrWait.setInterval(static_cast<int>(countdown::kSecondMs));
    tmrWait.setEnabled(true);
    StartTimerButton.setVisible(false);
    PauseTimerButton.setVisible(true);
}

// Works out the time left from the deadline instead of subtracting one, so a late tick skips the
// seconds it missed: with 5 seconds shown, a tick that comes 2 seconds late shows 2, not 4.
void CountDownTimer::tmrWait_Timer()
{
    lblRemaining.setVisible(true);
    const qint64 now = MonotonicMilliseconds();
    const qint64 left = countdown::SecondsLeft(CountdownEnd, now);
    if (left <= 0) {
        tmrWait.setEnabled(false);
        lblRemaining.setCaption(QStringLiteral("0:00:00"));
        if (!muted())
            PlaySoundFile(kChime);
        showBoxes(true);
        PauseTimerButton.setVisible(false);
        StartTimerButton.setVisible(true);
        return;
    }
    const countdown::TimeLeft time = countdown::SplitSeconds(left);
    // The hidden boxes are kept up to date because Pause stores no time of its own: the next Start
    // reads them again.
    HoursTXT.setText(QString::number(time.hours));
    MinuteTXT.setText(QString::number(time.minutes));
    SecondsTXT.setText(QString::number(time.seconds));
    lblRemaining.setCaption(countdown::FormatTimeLeft(time));
    tmrWait.setInterval(countdown::MsToNextSecond(CountdownEnd, now));
}

// Pausing keeps only what the boxes hold, the time of the last tick or the entry if none has come.
// Paused at 0:04:59, a new Start sets the deadline 299 seconds ahead, and a box changed meanwhile
// counts with its new value.
void CountDownTimer::PauseTimerButton_Click()
{
    StartTimerButton.setVisible(true);
    PauseTimerButton.setVisible(false);
    tmrWait.setEnabled(false);
    lblRemaining.setVisible(false);
    showBoxes(true);
}

} // namespace quillon
