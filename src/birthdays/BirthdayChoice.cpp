/*
 * Keeps the picker's month, chosen day and highlight in step; month changes go through show, so
 * the layout fits the month.
 */
#include "birthdays/BirthdayChoice.h"

namespace quillon::birthdays {

BirthdayChoice::BirthdayChoice(QDate today, MonthLanguage language)
    : year_(today.year()), language_(language), day_(today.day()), highlighted_(today.day())
{
    show(today.month());
}

void BirthdayChoice::show(int month)
{
    month_ = month;
    layout_ = LayOutMonth(year_, month_);
}

void BirthdayChoice::stepBack()
{
    show(MonthBefore(month_));
    highlighted_ = 0;
}

void BirthdayChoice::stepForward()
{
    show(MonthAfter(month_));
    highlighted_ = 0;
}

void BirthdayChoice::select(int day)
{
    // The upper bound is the shown month's own length, so 30 is ignored in February.
    if (day < 1 || day > layout_.length)
        return;
    day_ = day;
    highlighted_ = day;
}

} // namespace quillon::birthdays
