#pragma once
// LiteracyStationOptions — the teacher's settings of the literacy tracker: each station switched on or off and its
// limit of students. The switches act on the pick board at once; the limits are an editing
// copy until Save Settings, which carries them into the board and writes the class's twelve
// settings files, once every limit is a whole number from 1 to 31. The screen also leads to
// the week chart's weekday chooser.
#include "forms/ControlArray.h"
#include "forms/Forms.h"
#include "literacy/Stations.h"

#include <optional>

namespace quillon {

class TrackerOptions : public forms::Form {
public:
    // One station's row: its banner, the switch's two images (the one showing is the one
    // whose click changes the station) and the limit being edited.
    struct StationRow {
        forms::Image Banner;
        forms::Image ON;
        forms::Image OFF;
        forms::TextBox LimitTXT;
    };

    TrackerOptions();

    forms::Label Label1;
    // Numbered 1 to 6 as the stations are, top to bottom.
    forms::ControlArray<StationRow, literacy::kStationCount> Station;
    forms::Image ViewTrackerChartButton;
    forms::Image ResetSettingsButton;
    forms::Image SaveSettingsButton;
    forms::Image GoBackButton;

    void Form_Load() override;
    // The switch images from the board's statuses: "ON" offers OFF, "OFF" offers ON, any
    // other text leaves both as they are.
    void ONandOFF();
    void ON_Click(int number);
    void OFF_Click(int number);
    void ResetSettingsButton_Click();
    void SaveSettingsButton_Click();
    void ViewTrackerChartButton_Click();
    void GoBackButton_Click();

private:
    using Limits = std::array<QString, literacy::kStationCount>;
    // The six limits as typed, each a whole number from 1 to 31; nothing, and the teacher told
    // which limit is wrong, when one is not.
    std::optional<Limits> typedLimits() const;
    void designRows();
    void designButtons();
    // The switch of one station: offering ON when it is off, OFF when it is on.
    void showSwitch(int number, bool on);
};

// The confirmation of a save, spoken when it opens.
class TrackerOptionsSaved : public forms::Form {
public:
    TrackerOptionsSaved();
    forms::Image OKButton;
    void Form_Load() override;
    void OKButton_Click();
};

} // namespace quillon
