#pragma once
// EditPointCategories — the category editor: the teacher edits the names, values and number of the give set or the
// take-away set of the class on the bank board. Done saves the set being edited and shows that
// set's window again with the new categories.
#include "bank/PointsDialog.h"

namespace quillon {

class PointCategoriesEditor : public forms::Form {
public:
    PointCategoriesEditor();

    forms::PictureBox Sidebar;
    // Exactly one shows: EditNegativeButton while the give set is edited (it offers the
    // take-away set), EditPositiveButton while the take-away set is.
    forms::Image EditNegativeButton, EditPositiveButton;
    forms::Image DoneButton;
    forms::ControlArray<forms::PictureBox, bank::kCategories> Category;
    forms::ControlArray<forms::TextBox, bank::kCategories, 0> CategoryTXT;
    forms::ControlArray<forms::TextBox, bank::kCategories, 0> ValueTXT;
    forms::TextBox CategoryNumTXT;

    const BoardStudent& student() const { return student_; }
    bank::PointSet pointSet() const;

    void openFor(const BoardStudent& student);
    // The mode steps: the set's picture and count box place, then its files in the boxes.
    void EditPositiveButton_Click();
    void EditNegativeButton_Click();
    // Shows the set read from its files; throws Failure, changing nothing, when one is missing.
    void showSet(bank::PointSet set);
    // Keeps "0" to "8" in the count box and shows that many rows.
    void CategoryNumTXT_Change();
    void DoneButton_Click();

private:
    // The set as the boxes hold it; empty when one of them cannot be stored (the teacher is
    // told which).
    std::optional<bank::CategorySet> typedSet();

    BoardStudent student_;
};

// The editor on `set` of the student's roster, shown; an editor open on another roster closes
// first. Throws Failure, showing nothing, when one of the set's files is missing.
void OpenPointCategoryEditor(const BoardStudent& student, bank::PointSet set);

} // namespace quillon
