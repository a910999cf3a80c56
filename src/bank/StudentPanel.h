#pragma once
// One student's panel on the bank board: the name on its banner, the avatar, the count as a
// number picture or as text, +1 and -1. It shows what the board's model holds of the student.
#include "bank/PanelLooks.h"
#include "common/Pictures.h"
#include "forms/Forms.h"

namespace quillon {

struct StudentPanel {
    forms::PictureBox StudentBankBack;
    forms::Image StudentNameBack;
    forms::Label StudentLBL;
    forms::Label StudentPointsLBL;
    forms::Image QuestionMark;
    forms::Image Avatar;
    forms::Image Add1GREEN;
    forms::Image Minus1RED;

    // Panel `index` (0..30) of the board, hidden until the class shows it.
    void design(forms::Form& board, int index);

    // The count as its number picture, or as text where it has none.
    void showCount(const QString& count);
    // The absent picture over the count; without its picture the mark shows as text.
    void showAbsentMark();
    void showQuestionMark();
    // The look's pictures, the student's own avatar and banner where the look has none.
    void dress(const bank::PanelLook& look, const QString& ownAvatar, const QString& ownBanner);
    // A new class's student: name, count, own pictures, standard buttons and background.
    void setUp(const QString& name, const QString& count, const QString& avatar, const QString& banner, bool shown);
    // The absent look and mark; the count stays, its text shows the mark where no picture shows.
    void markAbsent(const QString& avatar, const QString& banner);
    // The student's own look again and the count, or the question mark while counts are hidden.
    void markPresent(const QString& avatar, const QString& banner, const QString& count, bool countsHidden);
    // A picture from the program folder: one that is missing or no picture shows the control's
    // design picture `designName` in its place, told once, and the step goes on. A panel of the
    // class shows what it is given, so its file is read once and decoded now; a panel beyond
    // the class reads only what it would draw, when it shows.
    template <class Control>
    void putPicture(Control& control, const QString& relative, const QString& designName)
    {
        // Whole-board refreshes put the same pictures back over and over.
        if (!relative.isEmpty() && control.picture().path == relative)
            return;
        const Decoding decoding = StudentBankBack.visible() ? Decoding::Now : Decoding::WhenDrawn;
        // The design picture is looked up only when it is needed.
        if (const std::optional<Picture> own = LoadStudentPicture(relative, QStringLiteral("the default picture"), decoding))
            control.setPicture(*own);
        else
            control.setPicture(board_->design(designName));
    }

private:
    forms::Form* board_ = nullptr;
};

} // namespace quillon
