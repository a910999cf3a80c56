#pragma once
// Wendle — the help window: eight questions as bars; a click on one shows its answer, read from its
// help text file, in a panel over the bars; Go back returns to the questions.
#include "forms/Forms.h"

namespace quillon {

class HelpWindow : public forms::Form {
public:
    static constexpr int kTopics = 8;

    HelpWindow();

    forms::Image Image1;
    forms::Image Image2;
    forms::ControlArray<forms::PictureBox, kTopics> HelpOpt; // HelpOpt1 .. HelpOpt8
    forms::ControlArray<forms::Label, kTopics> HelpLBL;      // HelpLBL1 .. HelpLBL8, one on each bar
    forms::PictureBox HelpBoxBack;
    forms::TextArea HelpTXT;
    forms::Image GoBackButton;
    forms::Image ExitButton;

    void Form_Load() override;
    void ResetHelpOptions();
    // Topic n, 1 to 8: a click on its bar or on the bar's question opens its answer.
    void HelpOpt_Click(int n);
    void HelpLBL_Click(int n);
    void GoBackButton_Click();
    void ExitButton_Click();

    // The file that holds the answer of topic n, 1 to 8.
    static QString HelpFile(int n);
};

} // namespace quillon
