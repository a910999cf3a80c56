#pragma once
// NewBDay — the birthday picker: a one-month calendar of the current year on which a student chooses
// the day of his or her birthday, steps through the months and saves it for the roster slot
// the picker was opened on.
#include "birthdays/BirthdayChoice.h"
#include "forms/ControlArray.h"
#include "forms/Forms.h"

#include <functional>
#include <optional>

namespace quillon {

// The student the picker acts on, fixed when it is opened: a later choice of another
// student on the screen that opened it changes nothing here.
struct BirthdayStudent {
    QString rosterNum; // "1" to "6"
    int slot = 0;      // 1 to 31
    QString name;
};

// Told after a birthday was written to the roster's file, with the key written.
using BirthdaySaved = std::function<void(const BirthdayStudent& student, const QString& key)>;

// Opens the picker for a student, modeless. An open picker keeps its month and chosen day
// and only takes the new student (caption, name, roster and slot) and the new listener.
void OpenBirthdayPicker(const BirthdayStudent& student, BirthdaySaved saved = {});

class BirthdayPicker : public forms::Form {
public:
    BirthdayPicker();

    forms::Image Image1;
    // Sun, Mon, Tues, Wed, Image2 (Thursday), Fri, Sat, by weekday from Sunday 0.
    forms::ControlArray<forms::Image, 7, 0> WeekdayHeader;
    // By day: the plain picture (One .. ThirtyOne) and its highlighted twin on the same cell.
    forms::ControlArray<forms::Image, birthdays::kMaxDays> Day;
    forms::ControlArray<forms::Image, birthdays::kMaxDays> DayYELLOW;
    // By month: the banners Jan .. Dec and each month's two arrows (LastMonthJanToDec ..).
    forms::ControlArray<forms::Image, birthdays::kMonths> MonthBanner;
    forms::ControlArray<forms::Image, birthdays::kMonths> LastMonth;
    forms::ControlArray<forms::Image, birthdays::kMonths> NextMonth;
    // By month - 1, as designed.
    forms::ControlArray<forms::Image, birthdays::kMonths, 0> FrenchMonths;
    forms::Image SaveBirthdayButton;
    forms::Image GoBackButton;

    forms::Field StudentNameLBL{QStringLiteral("Student Name")};

    void Form_Load() override;
    void openFor(const BirthdayStudent& student, BirthdaySaved saved);
    const BirthdayStudent& student() const { return student_; }
    const birthdays::BirthdayChoice& choice() const { return *choice_; }

    void Day_Click(int day);
    void DayYELLOW_Click(int day);
    void LastMonth_Click();
    void NextMonth_Click();
    void SaveBirthdayButton_Click();
    void GoBackButton_Click();

private:
    void placeControls();
    void showMonth();
    void showDays();
    bool refuseSave();

    std::optional<birthdays::BirthdayChoice> choice_;
    BirthdayStudent student_;
    BirthdaySaved saved_;
};

} // namespace quillon
