#include "attendance/BirthdayGreeting.h"

namespace quillon {
namespace {

struct CandlePlace {
    char letter;
    int left;
    int top;
};
// A at the right, B and C at the front, D at the left, E at the back, lit in that order.
constexpr std::array<CandlePlace, BirthdayGreeting::kCandles> kCandlePlaces{{
    {'A', 7080, 1920}, {'B', 5760, 2400}, {'C', 3840, 2520}, {'D', 2280, 1920}, {'E', 4680, 1200},
}};
constexpr int kFlameWidth = 900;
constexpr int kFlameHeight = 1080;
constexpr int kCandleSeconds = 1000;
constexpr int kFlickerMs = 100;
// The candle the tune starts with.
constexpr int kTuneCandle = 2;

// The frame each flicker step shows, steps "1" to "8": out to the most ragged and back to calm.
constexpr std::array<int, 8> kFlickerFrames{1, 2, 3, 4, 3, 2, 1, 0};

const QString kTune = QStringLiteral("\\Jolly.WAV");
const QString kApplause = QStringLiteral("\\applause.WAV");

// The counter's next value, as the text it holds.
QString nextCount(const forms::Field& counter)
{
    return NumberToText(TextToNumber(counter.text()) + 1);
}

} // namespace

BirthdayGreeting::BirthdayGreeting() : forms::Form(QStringLiteral("HappyBirthday"))
{
    setCaption(QStringLiteral("Happy Birthday"));
    setTeacherName(QStringLiteral("the birthday greeting"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(10605, 8940);
    setPicture(design(QStringLiteral("Background")));

    for (int c : Flame.indexes()) {
        const CandlePlace& place = kCandlePlaces[static_cast<std::size_t>(c)];
        for (int f : Flame[c].indexes()) {
            const QString name = QStringLiteral("Flame") + QLatin1Char(place.letter) + (f ? QString::number(f) : QString());
            Flame[c][f].place(*this, name, place.left, place.top, kFlameWidth, kFlameHeight);
        }
    }
    // One picture per frame, shared by the five candles.
    for (int f = 0; f < kFrames; ++f) {
        const Picture frame = design(QStringLiteral("Flame%1").arg(f));
        for (int c : Flame.indexes())
            Flame[c][f].setPicture(frame);
    }

    ExitButton.placeDesigned(*this, QStringLiteral("ExitButton"), 600, 8170, 1935, 735);
    Blow.placeDesigned(*this, QStringLiteral("Blow"), 7760, 8170, 2760, 735);
    StudentNameLBL.place(*this, QStringLiteral("StudentNameLBL"), 3240, 8280, 4215, 615);
    StudentNameLBL.setStyle(forms::WhiteBoldCentred(21.75));
    StudentNameLBL.setShrinkToFit();
    StudentNameLBL.setCaption(QStringLiteral("Student Name"));
    CandleTimer.place(*this, QStringLiteral("CandleTimer"), kCandleSeconds, true);
    CandleTimer2.place(*this, QStringLiteral("CandleTimer2"), kFlickerMs, false);

    CandleTimer.onTimer = [this] { CandleTimer_Timer(); };
    CandleTimer2.onTimer = [this] { CandleTimer2_Timer(); };
    Blow.onClick = [this] { Blow_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

void BirthdayGreeting::Form_Load()
{
    StopAllSound();
    ExitButton.setVisible(false);
    ClearFlames();
    CandleTimer.setEnabled(true);
    CandleTimer2.setEnabled(false);
}

void BirthdayGreeting::Form_QueryUnload(forms::CloseReason reason)
{
    // Closed by its close box the greeting takes its tune with it; closed by the program
    // (the dock's Exit) it leaves the sound alone.
    if (reason == forms::CloseReason::User)
        StopAllSound();
}

void BirthdayGreeting::CandleTimer_Timer()
{
    Label1.setText(nextCount(Label1));
    const int lit = ExactNumberUpTo(Label1.text(), kCandles);
    if (lit == 0)
        return;
    Flame[lit - 1][0].setVisible(true);
    if (lit == kTuneCandle)
        PlaySoundFile(kTune);
    if (lit == kCandles) {
        CandleTimer.setEnabled(false);
        CandleTimer2.setEnabled(true);
    }
}

void BirthdayGreeting::CandleTimer2_Timer()
{
    Label2.setText(nextCount(Label2));
    const int step = ExactNumberUpTo(Label2.text(), static_cast<int>(kFlickerFrames.size()));
    if (step == 0)
        return;
    showFrame(kFlickerFrames[static_cast<std::size_t>(step - 1)]);
    if (step == static_cast<int>(kFlickerFrames.size()))
        Label2.setText(QStringLiteral("0"));
}

void BirthdayGreeting::showFrame(int frame)
{
    ClearFlames();
    for (int c : Flame.indexes())
        Flame[c][frame].setVisible(true);
}

void BirthdayGreeting::Blow_Click()
{
    CandleTimer.setEnabled(false);
    CandleTimer2.setEnabled(false);
    ClearFlames();
    PlaySoundFile(kApplause);
    ExitButton.setVisible(true);
}

void BirthdayGreeting::ExitButton_Click()
{
    StopAllSound();
    Close();
}

void BirthdayGreeting::ClearFlames()
{
    for (auto& candle : Flame) {
        for (forms::Image& flame : candle)
            flame.setVisible(false);
    }
}

} // namespace quillon
