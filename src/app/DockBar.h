#pragma once
// The dock: Quillon's first window and its main menu. A borderless bar that stays on top at
// the right edge of the screen, vertically centred, with a two-column grid of tool buttons,
// a sounds sub-bar with the chime, a hide strip and Exit.
#include "app/DockStrip.h"
#include "app/ToolLaunchRule.h"
#include "forms/Forms.h"
#include "rosters/DockLink.h"

namespace quillon {

class DockBar : public forms::Form, public DockLink {
public:
    DockBar();

    forms::Field& rosterCountField() override { return RosNumTXT; }
    forms::Field& resolutionField() override { return ResolutionTXT; }

    // The number of rosters in use, as read from "\StudentRosters\RosterNumber.txt".
    forms::Field RosNumTXT;
    // The screen height in pixels, read once at start-up.
    forms::Field ResolutionTXT{QStringLiteral("Resolution")};
    // The layout a click on the background returns to.
    forms::Field SuborFullTXT{QStringLiteral("Full")};

    forms::Image SoundsButton;
    forms::Image WhiteBoardButton;
    forms::Image HotLunchBuyerButton;
    forms::Image TimerButton;
    forms::Image TrafficLightsButton;
    forms::Image CalendarButton;
    forms::Image LiteracyStations;
    forms::Image EditRosterButton;
    forms::Image WeatherButton;
    forms::Image BankButton;
    forms::Image TakeAttendanceButton;
    forms::Image HideButton;
    forms::Image ExitButton;
    forms::Image ChimeButton;
    forms::Image CloseButton;

    void Form_Load() override;
    // When a step of the start-up fails the dock stays, so Exit is in reach.
    bool keepsFailedLoad() const override { return true; }
    void Form_Click() override;
    void Form_MouseMove(const forms::MouseEvent& e) override;
    void Form_QueryUnload(forms::CloseReason reason) override;
    // Fitted to the whole screen, it stands at its right edge and keeps its strip.
    void fitToScreen() override;

    void GetResolution();
    void LoadUpNumberOfRosters();
    void SAVENumberOfRosters();
    void NormalizeTheButtons();
    void NormalButtonPositons();
    void SubSideBarPosition();
    // Closes every open window but `keep`, hidden ones included, as the program closes them (the
    // bank board saves its points); a window that fails to close is told and the rest close.
    static void UnloadAllForms(const forms::Form& keep);
    // Whether Exit left the teacher a message of what it could not save: the program ends once
    // it has been read.
    static bool leftAMessageAtExit();

    void SoundsButton_Click();
    void ChimeButton_Click();
    void CloseButton_Click();
    void HideButton_Click();
    void ExitButton_Click();
    // The way out once the teacher has answered for the sign-ins not saved (none: nothing to ask).
    void ExitTheProgram(bool saveSignIns);

    void TakeAttendanceButton_Click();
    void BankButton_Click();
    void LiteracyStations_Click();
    void TrafficLightsButton_Click();
    void EditRosterButton_Click();
    void CalendarButton_Click();
    void HotLunchBuyerButton_Click();
    void TimerButton_Click();
    void WeatherButton_Click();
    void WhiteBoardButton_Click();

    // The mouse over one of the twelve tool buttons: only that one shows its hover picture.
    void ToolButton_MouseMove(forms::Image& button);

private:
    // Moves the left column (and Hide) and the right column (and Exit) across.
    void PlaceColumns(int left, int right);
    // Sets the width and docks again: the right edge on the screen's, vertically centred, the
    // strip it covers kept from the other windows.
    void SetDockWidth(int twips);
    void ReDock();
    void LaunchRosterTool(RosterTool tool);

    DockStrip strip_{*this};
};

} // namespace quillon
