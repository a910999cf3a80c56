#pragma once
// ChooseLiteracyStationWEEKDAY — which day's picks the week chart shows: one school day or the whole week. Each button
// loads the chosen day's saved picks into the pick board's lists and builds the chart from
// them; Back, and the close box as Back, return to the options screen with the board on today
// and today's picks again.
#include "forms/ControlArray.h"
#include "forms/Forms.h"
#include "literacy/WeekChart.h"

namespace quillon {

class WeekdayChooser : public forms::Form {
public:
    WeekdayChooser();

    // ChooseMonday to ChooseFriday, numbered 1 to 5.
    forms::ControlArray<forms::Image, literacy::kSchoolDays> ChooseDay;
    forms::Image ChooseAllWeek;
    forms::Image BackButton;

    // A chart of school day 1 (Monday) to 5 (Friday).
    void ChooseDay_Click(int day);
    void ChooseAllWeek_Click();
    void BackButton_Click();
    void Form_QueryUnload(forms::CloseReason reason) override;

private:
    // The board on today's picks, shown with the options screen. When today's picks cannot be
    // read, nothing changes and this window stays open.
    static void backToBoard();
};

} // namespace quillon
