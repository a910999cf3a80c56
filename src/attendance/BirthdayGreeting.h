#pragma once
// HappyBirthday — the birthday greeting: a cake whose five candles light one a second, the birthday tune from
// the second candle, then flicker together until the student blows them out.
#include "forms/Forms.h"

namespace quillon {

class BirthdayGreeting : public forms::Form {
public:
    static constexpr int kCandles = 5;
    static constexpr int kFrames = 5; // 0 a calm flame, 1 to 4 ever more ragged

    BirthdayGreeting();

    forms::Image ExitButton;
    forms::Image Blow;
    forms::Label StudentNameLBL;
    // The seconds of lighting (0 to 5) and the flicker steps (0 to 8), as text.
    forms::Field Label1{QStringLiteral("0")};
    forms::Field Label2{QStringLiteral("0")};
    forms::Timer CandleTimer;
    forms::Timer CandleTimer2;
    // The flames: Flame[c][f] is candle c (0 for A .. 4 for E) in frame f, designed as FlameA,
    // FlameA1 .. FlameA4, FlameB ..; a candle's five frames stand at one place.
    forms::ControlArray<forms::ControlArray<forms::Image, kFrames, 0>, kCandles, 0> Flame;

    void Form_Load() override;
    void Form_QueryUnload(forms::CloseReason reason) override;
    void CandleTimer_Timer();
    void CandleTimer2_Timer();
    void Blow_Click();
    void ExitButton_Click();
    // Hides all 25 flames.
    void ClearFlames();

private:
    void showFrame(int frame);
};

} // namespace quillon
