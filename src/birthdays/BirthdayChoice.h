#pragma once
// What the birthday picker holds while it is open: the month shown (always within the year
// it opened in, and always the chosen month), the chosen day, and the day highlighted on the
// grid, if any.
#include "birthdays/BirthdayCalendar.h"

#include <QDate>

namespace quillon::birthdays {

class BirthdayChoice {
public:
    // Opens on today's month with today chosen and highlighted.
    BirthdayChoice(QDate today, MonthLanguage language);

    int year() const { return year_; }
    MonthLanguage language() const { return language_; }
    int month() const { return month_; }
    QString monthName() const { return MonthName(month_, language_); }
    const MonthLayout& layout() const { return layout_; }
    int chosenDay() const { return day_; }
    // The highlighted day; 0 when none is.
    int highlightedDay() const { return highlighted_; }

    // A month step keeps the chosen day but highlights none.
    void stepBack();
    void stepForward();
    // Chooses and highlights a day of the month shown; other days are ignored.
    void select(int day);
    // Takes the highlight away; the chosen day stays.
    void clearHighlight() { highlighted_ = 0; }

    // Whether the chosen day exists in the chosen month (31 carried into April does not).
    bool canSave() const { return IsBirthdayDay(month_, day_); }
    QString key() const { return BirthdayKey(month_, day_); }

private:
    void show(int month);

    int year_;
    MonthLanguage language_;
    int month_ = 1;
    int day_;
    int highlighted_;
    MonthLayout layout_;
};

} // namespace quillon::birthdays
