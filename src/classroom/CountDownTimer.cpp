/*
 * Builds the timer window and runs its quick countdown. The constructor places and wires the
 * controls, and Form_Load then sets which of them show at first. A quick button stores its count
 * in a label, sets a deadline and enables a timer; each tick lowers the count, shows its picture
 * and speaks it unless muted. The digital panel has its own timer and deadline, and choosing
 * either mode stops the other's timer.
 */
#include "classroom/CountDownTimer.h"

#include "classroom/CountdownRules.h"

namespace quillon {
namespace {

constexpr int kDesignWidth = 19050;
constexpr int kDesignHeight = 13065;
// The window is narrowed so that the quick count's label stands beyond its edge.
constexpr int kOuterWidth = 13230;
constexpr int kOuterHeight = 8100;
constexpr int kPanelHiddenTop = 8280;

const QString kNumberPictures = QStringLiteral("\\ResourceFiles\\Countdown\\Numbers\\JPGS\\");
const QString kNumberVoices = QStringLiteral("\\ResourceFiles\\Sounds\\100ChartVoices\\");

struct QuickButton {
    forms::Image CountDownTimer::*button;
    const char* name;
    int top;
    int seconds;
};

// The seconds are also the first count. Pausing works up to 60 only, and the counts below a new
// value would need pictures and voice files too.
const std::array<QuickButton, 3> kQuickButtons{{
    {&CountDownTimer::SixtySecondsButton, "SixtySecondsButton", 840, 60},
    {&CountDownTimer::TwentySecondsButton, "TwentySecondsButton", 2160, 20},
    {&CountDownTimer::TenSecondsButton, "TenSecondsButton", 3480, 10},
}};

} // namespace

CountDownTimer::CountDownTimer() : forms::Form(QStringLiteral("CountDownTimer"))
{
    setCaption(QStringLiteral("Count Down Timer"));
    setTeacherName(QStringLiteral("the countdown timer"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    setPicture(design(QStringLiteral("Background")));
    designQuick();
    designDigital();
}

void CountDownTimer::designQuick()
{
    CountNum.place(*this, QStringLiteral("CountNum"), 0, 0);
    Image1.placeDesigned(*this, QStringLiteral("Image1"), 9600, 120, 3180, 675);
    for (const QuickButton& quick : kQuickButtons) {
        forms::Image& button = this->*quick.button;
        button.placeDesigned(*this, QString::fromLatin1(quick.name), 9480, quick.top, 1530, 1215);
        button.onClick = [this, seconds = quick.seconds] { QuickStart(seconds); };
    }
    // The two mute buttons share one place, and which one is visible is the mute state itself:
    // muted() asks whether MuteONButton shows.
    MuteOffButton.placeDesigned(*this, QStringLiteral("MuteOffButton"), 9600, 4800, 1530, 1215);
    MuteONButton.placeDesigned(*this, QStringLiteral("MuteONButton"), 9600, 4800, 1530, 1215);
    ExitButton.placeDesigned(*this, QStringLiteral("ExitButton"), 10440, 6240, 1530, 1215);
    DigitalClock.placeDesigned(*this, QStringLiteral("DigitalClock"), 11280, 840, 1650, 1275);
    PauseButton.placeDesigned(*this, QStringLiteral("PauseButton"), 11280, 4680, 1650, 1275);
    UnpauseButton.placeDesigned(*this, QStringLiteral("UnpauseButton"), 11280, 4680, 1650, 1275);
    CountdownLBL.place(*this, QStringLiteral("CountdownLBL"), 13440, 6480, 615, 375);
    CountdownLBL.setCaption(QStringLiteral("0"));
    CountdownTime.place(*this, QStringLiteral("CountdownTime"), 1000, false);
    tmrWait.place(*this, QStringLiteral("tmrWait"), 1000, false);

    MuteOffButton.onClick = [this] { MuteOffButton_Click(); };
    MuteONButton.onClick = [this] { MuteONButton_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
    DigitalClock.onClick = [this] { DigitalClock_Click(); };
    PauseButton.onClick = [this] { PauseButton_Click(); };
    UnpauseButton.onClick = [this] { UnpauseButton_Click(); };
    CountdownTime.onTimer = [this] { CountdownTime_Timer(); };
    tmrWait.onTimer = [this] { tmrWait_Timer(); };
}

void CountDownTimer::Form_Load()
{
    CountdownTime.setEnabled(false);
    MuteOffButton.setVisible(true);
    MuteONButton.setVisible(false);
    setWidth(kOuterWidth);
    setHeight(kOuterHeight);
    DigitalClockBack.setVisible(false);
    DigitalClockBack.setTop(kPanelHiddenTop);
    UnpauseButton.setVisible(false);
    PauseButton.setVisible(true);
}

// ---- The quick countdown

int CountDownTimer::quickCount() const
{
    // The label's caption is where the count is stored, so whatever is written there must read
    // back as a number.
    return static_cast<int>(TextToNumber(CountdownLBL.caption()));
}

void CountDownTimer::setQuickCount(int count)
{
    CountdownLBL.setCaption(QString::number(count));
}

// Serves both a start and a resume: the deadline comes from the count alone, so 20 sets it 20,000
// ms from now.
void CountDownTimer::startQuickTimer(int count)
{
    quickDeadline_ = MonotonicMilliseconds() + count * countdown::kSecondMs;
    CountdownTime.setInterval(static_cast<int>(countdown::kSecondMs));
    CountdownTime.setEnabled(true);
}

// Takes over from the digital countdown by stopping its timer and hiding its panel. The chosen
// number is not drawn here: after a start with 10, the first picture comes a second later,
// normally for 9.
void CountDownTimer::QuickStart(int seconds)
{
    showBoxes(false);
    setQuickCount(seconds);
    startQuickTimer(seconds);
    tmrWait.setEnabled(false);
    DigitalClockBack.setVisible(false);
    PauseButton.setVisible(true);
    UnpauseButton.setVisible(false);
}

void CountDownTimer::CountdownTime_Timer()
{
    const qint64 now = MonotonicMilliseconds();
    const int count = countdown::QuickCountAfterTick(quickCount(), quickDeadline_, now);
    setQuickCount(count);
    // Stopped before the picture loads, so a missing last picture is reported once.
    if (count == 0)
        CountdownTime.setEnabled(false);
    else
        CountdownTime.setInterval(countdown::MsToNextSecond(quickDeadline_, now));
    // One number names both files: 7 gives 7.jpg and 7EN.WAV, and the final 0 has its picture and
    // voice as well.
    const QString n = QString::number(count);
    CountNum.setPicture(LoadPictureFile(kNumberPictures + n + QStringLiteral(".jpg")));
    if (!muted())
        PlaySoundFile(kNumberVoices + n + QStringLiteral("EN.WAV"));
}

// The buttons swap in any case, but the timer is stopped only for a count that can pause. The
// count stays in the label for the resume.
void CountDownTimer::PauseButton_Click()
{
    UnpauseButton.setVisible(true);
    PauseButton.setVisible(false);
    if (countdown::QuickCountCanPause(quickCount()))
        CountdownTime.setEnabled(false);
}

// The old deadline went on running out during the pause, so a new one is set from the stored
// count: 12 gives 12 full seconds, however long the pause lasted.
void CountDownTimer::UnpauseButton_Click()
{
    UnpauseButton.setVisible(false);
    PauseButton.setVisible(true);
    const int count = quickCount();
    if (countdown::QuickCountCanPause(count))
        startQuickTimer(count);
}

// Takes effect at the next sound, since the tick handlers ask muted() just before playing; a sound
// already begun is not stopped here.
void CountDownTimer::MuteOffButton_Click()
{
    MuteOffButton.setVisible(false);
    MuteONButton.setVisible(true);
}

void CountDownTimer::MuteONButton_Click()
{
    MuteOffButton.setVisible(true);
    MuteONButton.setVisible(false);
}

void CountDownTimer::ExitButton_Click()
{
    // Stopped before closing, so no further number is loaded or spoken while the window goes away.
    CountdownTime.setEnabled(false);
    Close(forms::CloseReason::Program);
}

} // namespace quillon
