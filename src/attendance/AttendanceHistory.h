#pragma once
// AbsentReport — the attendance history of one roster: its saved days in the order they were saved, the
// chosen day's file shown whole, and Erase, which after a confirmation deletes the roster's
// day files and empties the index. The window and its confirmation stay with the roster the
// history was opened on, whatever the attendance screen shows meanwhile.
#include "forms/Forms.h"

namespace quillon {

// Shows the history of roster `rosterNum` ("1" to "6"). An open history of the same roster
// only comes to the front; one of another roster is closed and the new one opened.
void OpenAttendanceHistory(const QString& rosterNum);

class AttendanceHistory : public forms::Form {
public:
    AttendanceHistory();

    forms::Image Image1, Image2;
    forms::TextArea ResultTXT;
    forms::PictureBox Sidebar;
    forms::Image EraseButton;
    forms::Image ExitButton;
    forms::ListBox DateList;
    forms::Field TXTFileName{QStringLiteral("File Name")};

    void Form_Load() override;
    // Reads the roster's index into the list; the history then belongs to that roster.
    void openOn(const QString& rosterNum);
    const QString& rosterNum() const { return rosterNum_; }

    void DateList_Click();
    void EraseButton_Click();
    void ExitButton_Click();
    void LoadAttendanceForDay();
    // Erases the roster's saved days: what the confirmation's Yes runs.
    void DeleteAllAttendance();

private:
    QString rosterNum_;
};

// "Are you sure?" before the erase, for the roster of the history that asked.
class EraseHistoryQuestion : public forms::YesNoPrompt {
public:
    EraseHistoryQuestion();
    void Form_Load() override;
    QString rosterNum;

private:
    void yes() override;
};

// Erases the saved days of a roster and tells the teacher of any day file that stayed; an
// open history of that roster shows what is left.
void EraseAttendanceHistory(const QString& rosterNum);

} // namespace quillon
