#pragma once
// The parts of the bank board beside its student panels: the sidebar of switches, the student
// options panel and the sliding point message. Each places its pictures and words and shows
// what the board gives it; the board places their buttons with their clicks and acts on its
// model.
#include "forms/Forms.h"

namespace quillon {

struct BankSidebarPart {
    forms::PictureBox Sidebar;
    forms::Image Add1AllButton, Minus1AllButton, PointMenuOff, PointMenuOn, MuteOffButton, MuteOnButton,
        HidePointsButton, ShowPointsButton, TicketDrawButton, ResetPoints, ExitButton;

    static constexpr int kSidebarLeft = 12360;
    void designSidebar(forms::Form& board);
    bool soundsOn() const { return MuteOffButton.visible(); }
    bool questionMarkMode() const { return ShowPointsButton.visible(); }
    void showSoundsOn(bool on);
    void showCountsHidden(bool hidden);
    void showPointMenuOn(bool on);
};

struct StudentOptionsPart {
    forms::PictureBox StudentOptionsBANK;
    forms::Image StudentAvatarBIG;
    forms::Label StudentNameLBL, StudentStatusLBL, PointsLBL;
    forms::Image MarkasAbsentButton, SignInButton, MakeSTARStudentButton, BirthdayStatusButton,
        ResetSingleStudentButton, DoneButton;

    void designOptionsPanel(forms::Form& board);
    // Over the board, in front of everything, with its picture from the program folder (a
    // missing picture stops here: the panel is not shown).
    void showOptionsPanel();
    void showStatus(bool absent);
};

struct PointMessagePart {
    forms::PictureBox PointMessageBack;
    forms::Label MsgStudentNameLBL, MsgValue;
    forms::Image BigAvatar;
    forms::Timer Timer1;
    forms::Field MsgTimerLBL{QStringLiteral("0")};

    void designPointMessage(forms::Form& board);
    // Starts the message: it holds still, then slides down out of sight.
    void OpenPointMessage();
    void Timer1_Timer();
    // Takes the message away, at rest beyond the narrowed window.
    void PointMessageBack_Click();
};

} // namespace quillon
