#pragma once
// The roster editor: the class name, the number of students and the 31 name boxes of one
// roster, with each student's points, avatar, name-back banner and birthday held out of
// sight so that they move with the names and are written back on Save.
#include "forms/Forms.h"
#include "rosters/RosterFiles.h"

#include <array>

namespace quillon {

class EditRosterV3 : public forms::Form {
public:
    // The editor's slots are numbered (0) to (30), as its design numbers them.
    template <class T>
    using PerSlot = forms::ControlArray<T, rosters::kSlotCount, 0>;

    EditRosterV3();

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

    void ClassName_Change();
    void EraseRosterNameButton_Click();
    void Add1StudentButton_Click();
    void GoBackButton_Click();

    void SaveRosterButton_Click();
    void SaveStudentNames();
    void SAVESTUDENTNUMBER();
    void SAVEClassName();
    void SaveStudentBANKACC();
    void SaveStudentAvatarPaths();
    void SaveStudentNameBackPaths();
    void SaveStudentBIRTHDAYS();
    void MatchUpTheChooseClassRosterScreenAndEdit();

    void ClearRosterButton_Click();
    void ClearAllTextBoxesOnScreen();

    void DeleteStudent_Click(int index);
    void OrderAlpha_Click();
    void AtoZNameReorder();

private:
    // One slot across the name box and the four hidden fields.
    struct Student {
        QString name, points, birthday, avatar, nameBack;
    };
    using Students = std::array<Student, rosters::kSlotCount>;
    static Student EmptySlot(int index);
    Students TakeStudents() const;
    void PutStudents(const Students& students);
    void ResetStudentValues();

    QString FileOf(const QString& stem) const;
    void SaveSlots(const QString& stem, const PerSlot<forms::Field>& fields);
};

} // namespace quillon
