#pragma once
// EditRosterV3 — the roster editor: the class name, the number of students and the 31 name boxes of one
// roster, with each student's points, avatar, name-back banner and birthday held out of
// sight. Save writes the names, count and class name as edited, and those four values as the
// files hold them at that moment (other windows may have changed them meanwhile), moved with
// their rows where a delete moved the names.
#include "forms/Forms.h"
#include "common/SaveBatch.h"
#include "rosters/RosterFiles.h"
#include "rosters/RosterHolders.h"

#include <array>
#include <optional>
#include <vector>

namespace quillon {

class RosterEditor : public forms::Form {
public:
    // The editor's slots are numbered (0) to (30), as its design numbers them.
    template <class T>
    using PerSlot = forms::ControlArray<T, rosters::kSlotCount, 0>;

    RosterEditor();

    forms::Image Image1;
    forms::Image Image2;
    forms::Image Step2Banner;
    forms::Image Image3;
    forms::TextBox ClassName;
    forms::Image EraseRosterNameButton;
    forms::TextBox StudentNum;
    forms::Image Add1StudentButton;
    // One panel per slot, holding the slot's name box and delete button.
    PerSlot<forms::PictureBox> NameBack;
    PerSlot<forms::TextBox> StudentNameTXT;
    PerSlot<forms::Image> DeleteStudent;
    forms::Image OrderAlpha;
    forms::Image SaveRosterButton;
    forms::Image ClearRosterButton;
    forms::Image GoBackButton;

    // The roster being edited, "1" to "6": every file path is built from it.
    forms::Field RosterChosenTXT;
    PerSlot<forms::Field> StudentAvatarPathTXT;
    PerSlot<forms::Field> StudentNameBackPATHTxt;
    PerSlot<forms::Field> PointCountLBL;
    PerSlot<forms::Field> StudentBdayLBL;

    void Form_Load() override;

    // Opening a roster: the chooser's roster buttons run these in this order.
    void ResetToClearedDefaults();
    void LoadStudentNumber();
    void LoadClassRoster();
    void CheckToSeeIfThereIsAClassName();
    void LoadClassName();
    void HideAllStudentNames();
    void StudentNum_Change();
    void ShowTheRightNumberOfboxes();
    void LoadClassAvatarPathWays();
    void LoadClassNameBackPathWays();
    void LoadRosterBANKACC();
    void LoadClassBIRTHDAYS();

    void ClassName_KeyPress(int& keyAscii);
    void EraseRosterNameButton_Click();
    void Add1StudentButton_Click();
    void GoBackButton_Click();

    void SaveRosterButton_Click();
    // Each of the seven roster files a Save writes, as its batch entry.
    FileLines SaveStudentNames() const;
    FileLines SAVESTUDENTNUMBER() const;
    FileLines SAVEClassName() const;
    FileLines SaveStudentBANKACC() const;
    FileLines SaveStudentAvatarPaths() const;
    FileLines SaveStudentNameBackPaths() const;
    FileLines SaveStudentBIRTHDAYS() const;
    void MatchUpTheChooseClassRosterScreenAndEdit();

    void ClearRosterButton_Click();
    void ClearAllTextBoxesOnScreen();
    // The boxes and hidden fields as a clear leaves them; writes nothing.
    void ShowCleared();

    void DeleteStudent_Click(int index);
    // Shows the warning; the sort runs on its Yes.
    void OrderAlpha_Click();
    // Sorts the names A to Z and resets every slot's points, avatar, banner and birthday, in
    // the files at once and in the hidden fields.
    void AtoZNameReorderandRESET();

private:
    std::array<int, rosters::kSlotCount> fileSlots_{};
    // The slot each row's student had in the roster on file (-1: none), moved by a delete and
    // by the sort, so a Save tells where every student went.
    std::array<int, rosters::kSlotCount> cameFrom_{};
    // One slot across the name box and the four hidden fields, and the slot of the roster's
    // files its values come from (-1 for none: the slot's cleared values).
    struct Student {
        QString name, points, birthday, avatar, nameBack;
        int fileSlot = -1;
        int cameFrom = -1;
    };
    using Students = std::array<Student, rosters::kSlotCount>;
    static Student EmptySlot(int index);
    Students TakeStudents() const;
    void PutStudents(const Students& students);
    void ResetStudentValues();
    // Every row is the student the files hold in its slot.
    void RowsAsOnFile();
    // The four values of every row as the files hold them now, each row's from the file slot it
    // came from (a missing file gives the cleared values). Throws Failure when a file that is
    // there cannot be read, before anything is written.
    void TakeValuesOnFile();

    QString FileOf(const QString& stem) const;
    // Every class name and student name can be stored; otherwise the teacher is told which.
    bool AllTextsStorable();
    // The count in the box as it is stored, 0 to 31; nothing when the box holds none (it is empty).
    std::optional<int> TypedCount() const;
    // The box holds a count to store; otherwise the teacher is told so.
    bool CountStorable();
    // Saves the batch with the count of rosters in use, this roster's class name being
    // `className`; returns the count.
    int SaveWithCount(std::vector<FileLines> batch, const QString& className);
    // The chooser shows the class name and the count; the windows holding the roster set up
    // afresh, told where its students went.
    void AfterWritingRoster(int count, const rosters::StudentRows& rows);
};

// The warning before the A to Z sort: the sort resets every student's points, avatar, banner
// and birthday. It neither says nor stops a sound.
class SortWarning : public forms::Form {
public:
    SortWarning();

    forms::Image YesButton;
    forms::Image NoButton;

    void YesButton_Click();
    void NoButton_Click();
};

} // namespace quillon
