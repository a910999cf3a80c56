#pragma once
// What the give-points and take-away windows share: the header of the student they act on,
// eight category boxes, three fixed awards, Edit and Done. Each award changes the student's
// count on the bank board, starts the board's point message and closes the window.
#include "bank/PointAward.h"
#include "bank/PointCategories.h"
#include "forms/ControlArray.h"
#include "forms/Forms.h"

#include <QColor>
#include <array>
#include <optional>

namespace quillon {

class BankBoard;

// The student a point window acts on, fixed when the window opens: a later click on another
// name on the board does not move an award to that student.
struct BoardStudent {
    QString rosterNum; // "1" to "6"
    int slot = 0;      // 1 to 31
};

// The board while it holds a set-up of roster n; nothing once it holds another or none.
BankBoard* BoardHolding(const QString& rosterNum);

// Closes the give, take-away and category windows (the board is closing).
void ClosePointWindows();
// Closes those of them whose roster the board no longer holds (another roster set up, the
// roster's files rewritten by the roster editor).
void ClosePointWindowsOffTheBoard();

class PointsDialog : public forms::Form {
public:
    struct CategoryBox {
        int left, top;
        int nameTop, nameHeight;
        double nameSize;
    };
    struct FixedAward {
        const char* button;
        int top;
        const char* amount;
        const char* line; // the message's award line
    };
    struct Design {
        const char* className;
        const char* caption;
        const char* teacherName;
        int clientWidth, clientHeight;
        int avatarAt, nameLeft, buttonsLeft, countLeft; // the header's places that differ
        std::array<CategoryBox, bank::kCategories> boxes;
        const char* valueCaption;            // the value labels' design caption
        std::array<FixedAward, 3> awards;    // top to bottom
        bank::PointSet set;
        bank::Floor floor;
        const char* categoryLine;            // "%1" the value caption, "%2" the name
        const char* messageBack;
        const char* sound;
        QColor messageName, messageValue;
        bool captionNamesStudent;
    };

    explicit PointsDialog(const Design& design);

    forms::Image NewAvatar;
    forms::Label NameLBL;
    forms::Image Image9;
    forms::Label StudentPointsLBL;
    forms::Image EditButton;
    // The three fixed awards, top to bottom (the +5/-5, +2/-2 and +1/-1 buttons).
    forms::ControlArray<forms::Image, 3> AwardButton;
    forms::Image DoneButton;
    forms::Field PointsToAddTXT{QStringLiteral("0")};
    forms::Field NumOfCategoriesTXT{QStringLiteral("0")};
    // Category1 .. Category8, each holding its value and name labels (index - 1).
    forms::ControlArray<forms::PictureBox, bank::kCategories> Category;
    forms::ControlArray<forms::Label, bank::kCategories, 0> PointsGivesLBL;
    forms::ControlArray<forms::Label, bank::kCategories, 0> CategoryLBL;

    void Form_Load() override;

    const BoardStudent& student() const { return student_; }
    bank::PointSet pointSet() const { return design_.set; }

    // Takes the student: header (name, count, stored avatar) and caption. An avatar that
    // cannot be shown shows the design picture in its place, told once.
    void RecheckToSeeWhichStudentIsSelected(const BoardStudent& student);
    // Shows the set's names and values in the boxes, and the first N boxes for its count.
    void adoptCategories(const bank::CategorySet& categories);
    // A set whose count file holds no count shows no boxes: the teacher is told which file, and
    // that Edit sets the count.
    void tellWhyNoCategories(const bank::CategorySet& categories) const;
    void CheckCategoryNumber();

    void Category_Click(int box);
    void CategoryLBL_Click(int index);
    void PointsGivesLBL_Click(int index);
    void AwardButton_Click(int which);
    void EditButton_Click();
    void DoneButton_Click();

private:
    // One award: the amount added, the message shown with its line, the window closed.
    void award(int amount, const QString& line);
    void AddPoints(BankBoard& board);
    void ShowPointMessage(BankBoard& board);

    const Design& design_;
    BoardStudent student_;
    // The eight values as read, by box less one: nothing where a value is no whole number.
    std::array<std::optional<int>, bank::kCategories> points_{};
};

// Opens a point window for `student` (shown, modeless). An open window on the same roster
// only takes the new student; any other is set up afresh from the set's files, unless
// `categories` gives the set already read. Throws Failure before any window changes when a
// file is missing.
template <class Dialog>
void OpenPointsDialog(const BoardStudent& student, const std::optional<bank::CategorySet>& categories = std::nullopt)
{
    Dialog* open = forms::find<Dialog>();
    if (open && open->student().rosterNum != student.rosterNum) {
        open->Close();
        open = nullptr;
    }
    if (open) {
        open->RecheckToSeeWhichStudentIsSelected(student);
        if (categories)
            open->adoptCategories(*categories);
        open->Show();
        return;
    }
    const bank::CategorySet read = categories ? *categories : bank::LoadCategorySet(student.rosterNum, Dialog::kSet);
    // A category it would show gives no whole number of points: the window does not open.
    if (read.valueFailure)
        throw *read.valueFailure;
    Dialog& dialog = forms::the<Dialog>();
    try {
        dialog.RecheckToSeeWhichStudentIsSelected(student);
    } catch (...) {
        dialog.Close();
        throw;
    }
    dialog.adoptCategories(read);
    dialog.Show();
    dialog.tellWhyNoCategories(read);
}

// Opens the point window on slot k of the roster the board holds; nothing without one.
template <class Dialog>
void OpenPointsDialogOnBoardSlot(const QString& rosterNum, int slot)
{
    if (BoardHolding(rosterNum) && slot >= 1 && slot <= rosters::kSlotCount)
        OpenPointsDialog<Dialog>({rosterNum, slot});
}

} // namespace quillon
