#pragma once
// ChooseAvatar — the avatar chooser: a student's avatar is replaced by one of 45 ready-made ones. It shows
// the student's avatar, the grid of avatars and a big preview of the one clicked last; Done
// stores the choice in the roster's avatar file and on the attendance screen.
#include "attendance/AvatarTable.h"
#include "forms/Forms.h"

namespace quillon {

// The student the chooser acts on, fixed when it is opened.
struct AvatarStudent {
    QString rosterNum; // "1" to "6"
    int slot = 0;      // 1 to 31
};

// Opens the chooser for a student, modeless, showing the avatar the student has. An open
// chooser keeps the avatar clicked and takes the new student.
void OpenAvatarChooser(const AvatarStudent& student, const Picture& current);

class AvatarChooser : public forms::Form {
public:
    AvatarChooser();

    forms::Image Image1;
    forms::Image OldAvatar;
    forms::PictureBox NewAvatar;
    // The grid, by place from the top-left avatar (1) row by row to the blank one (45).
    forms::ControlArray<forms::PictureBox, avatars::kCount> AvatarButton;
    forms::Image DoneButton;
    forms::Field AvatarChosenTXT{QStringLiteral("Avatar Chosen")};

    void openFor(const AvatarStudent& student, const Picture& current);
    const AvatarStudent& student() const { return student_; }
    // The avatar button of a design name ("CatAvatar", "Turtle").
    forms::PictureBox& button(const QString& name);

    void Avatar_Click(int place);
    void DoneButton_Click();
    void AddNewAvatarForStudent();

private:
    AvatarStudent student_;
};

} // namespace quillon
