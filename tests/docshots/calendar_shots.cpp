// The talking calendar in English and French, two of its activities part way through, and the
// place-value board with a number built.
#include "calendar/PlaceValueBoard.h"
#include "calendar/TalkingCalendar.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

// Plays through the calendar's activities by calling the controls' own click handlers, and
// photographs the result. The clock and the language file are set before the calendar opens, so it
// starts in English on a known day.
class CalendarShots : public Shots<ProgramFixture> {
protected:
    TalkingCalendar& openOn(QDate day)
    {
        setNow(QDateTime(day, QTime(9, 0)));
        writeBytes(QStringLiteral("\\ResourceFiles\\Calendar\\LanguageSelect.txt"), "EN\r\n");
        return forms::the<TalkingCalendar>();
    }

    // Finds a day by the text in its cell, because a cell's position depends on the weekday the
    // month starts on. A missing day fails the test and returns 0, which is still a valid index.
    static int cellOfDay(const TalkingCalendar& c, int day)
    {
        for (int i = 0; i < TalkingCalendar::kCells; ++i) {
            if (c.txtDay[static_cast<std::size_t>(i)] == QString::number(day))
                return i;
        }
        ADD_FAILURE() << "no cell holds day " << day;
        return 0;
    }
};

TEST_F(CalendarShots, InBothLanguages)
{
    TalkingCalendar& calendar = openOn(QDate(2026, 12, 17));
    Shoot(calendar, QStringLiteral("calendar-english.png"));
    // The same control switches languages, so from English one click gives French.
    calendar.EN_Click();
    Shoot(calendar, QStringLiteral("calendar-french.png"));
}

TEST_F(CalendarShots, TodaysSentenceAndTomorrowInFrench)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 17));
    c.WhatIsTodayButton.onClick();
    // The weekday, month and day clicked match the clock: 17 December 2026 is a Thursday.
    c.Thurs.onClick();
    c.MonthNamesBanner.onClick();
    c.Day[cellOfDay(c, 17)].onClick();
    Shoot(c, QStringLiteral("calendar-today-sentence.png"));
    c.EN_Click();
    c.WhatIsTomorrowButton.onClick();
    // Tomorrow's answers move on by one, to Friday the 18th.
    c.Fri.onClick();
    c.Day[cellOfDay(c, 18)].onClick();
    c.MonthNamesBanner.onClick();
    Shoot(c, QStringLiteral("calendar-tomorrow-french.png"));
}

TEST_F(CalendarShots, PlaceValueBoardWithSeventeenBuilt)
{
    PlaceValueBoard& board = forms::the<PlaceValueBoard>();
    board.Show();
    board.TargetLBL.setText(QStringLiteral("17"));
    board.NumberShow.setPicture(LoadPictureFile(QStringLiteral("\\ResourceFiles\\Calendar\\17.bmp")));
    // One ten-rod and seven single cubes make the 17 shown as the target.
    DragCornerTo(board.TenRod[1], 5000, 2000);
    for (int cube = 1; cube <= 7; ++cube)
        DragCornerTo(board.OneUNIT[cube], 9000, 4000);
    Shoot(board, QStringLiteral("placevalue-board.png"));
}

} // namespace
} // namespace quillon::test
