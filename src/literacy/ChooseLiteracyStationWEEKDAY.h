#pragma once
// Which day's picks the week chart shows: one school day or the whole week. Each button
// loads the chosen day's saved picks into the pick board's lists and builds the chart from
// them; Back returns to the options screen with today's picks on the board again.
#include "forms/ControlArray.h"
#include "forms/Forms.h"
#include "literacy/WeekChart.h"

namespace quillon {

class LiteracyStation;

class ChooseLiteracyStationWEEKDAY : public forms::Form {
public:
    ChooseLiteracyStationWEEKDAY();

    // ChooseMonday to ChooseFriday, numbered 1 to 5.
    forms::ControlArray<forms::Image, literacy::kSchoolDays> ChooseDay;
    forms::Image ChooseAllWeek;
    forms::Image BackButton;

    // A chart of school day 1 (Monday) to 5 (Friday).
    void ChooseDay_Click(int day);
    void ChooseAllWeek_Click();
    void BackButton_Click();

private:
    // The board's lists emptied and filled with the saved picks of the weekday.
    static void loadPicksOf(LiteracyStation& board, const QString& weekDay);
};

} // namespace quillon
