/*
 * Lays out one student's panel on the board and switches it between its present and absent looks.
 * design has to run first, since it stores the board that later supplies the fallback pictures;
 * setUp then fills the panel for a student, and markAbsent and markPresent change it afterwards.
 * Those three pass their look through dress, which hands each picture to putPicture. The count has
 * two controls, the QuestionMark image and the StudentPointsLBL text, and showCount and
 * showAbsentMark work on both.
 */
#include "bank/StudentPanel.h"

#include "bank/CountDisplay.h"
#include "rosters/RosterFiles.h"

namespace quillon {
namespace {

constexpr int kPanelWidth = 1965;
constexpr int kPanelHeight = 1850;
constexpr int kPanelsAcross = 6;

struct Place {
    int left;
    int top;
};

// Panels 0 to 29 stand six across and five down; panel 30 on the sidebar's upper part.
Place panelPlace(int index)
{
    if (index == rosters::kSlotCount - 1)
        return {12525, 120};
    // Index 8 gives column 8 % 6 = 2 and row 8 / 6 = 1, so left is 120 + 2040 * 2 = 4200 and top
    // is 120 + 1920 * 1 = 2040.
    return {120 + 2040 * (index % kPanelsAcross), 120 + 1920 * (index / kPanelsAcross)};
}

// The +1 button of panels 0 and 5 sits a little off the others'.
Place plusPlace(int index)
{
    if (index == 0)
        return {15, 1185};
    if (index == 5)
        return {15, 1190};
    return {10, 1190};
}

} // namespace

void StudentPanel::design(forms::Form& board, int index)
{
    board_ = &board;
    const QString at = QStringLiteral("(%1)").arg(index);
    const Place place = panelPlace(index);
    // The panel's pictures come with its student (setUp): each is put on once.
    StudentBankBack.place(board, QStringLiteral("StudentBankBack") + at, place.left, place.top, kPanelWidth, kPanelHeight);
    StudentBankBack.setVisible(false);

    StudentNameBack.place(StudentBankBack, QStringLiteral("StudentNameBack") + at, 0, 0);
    // Two lines of a long name fit the banner's art.
    StudentLBL.place(StudentBankBack, QStringLiteral("StudentLBL") + at, 0, 30, 1935, 405);
    StudentLBL.setStyle(forms::WhiteBoldCentred(14.25));
    StudentLBL.setShrinkToFit();
    StudentLBL.setCaption(QStringLiteral("Student Name"));

    bank::PlaceCountText(StudentPointsLBL, StudentBankBack, QStringLiteral("StudentPointsLBL") + at);
    QuestionMark.place(StudentBankBack, QStringLiteral("QuestionMark") + at, 15, 480);
    QuestionMark.setPicture(board.design(QStringLiteral("QuestionMark")));
    Avatar.place(StudentBankBack, QStringLiteral("Avatar") + at, 900, 480);

    const Place plus = plusPlace(index);
    Add1GREEN.place(StudentBankBack, QStringLiteral("Add1GREEN") + at, plus.left, plus.top);
    Minus1RED.place(StudentBankBack, QStringLiteral("Minus1RED") + at, 900, 1380);
}

void StudentPanel::showCount(const QString& count)
{
    bank::ShowCount(QuestionMark, StudentPointsLBL, count);
}

void StudentPanel::showAbsentMark()
{
    // The text is the fallback for when the absent picture cannot be put on, and it is skipped
    // while QuestionMark is hidden.
    if (!bank::PutCountPicture(QuestionMark, bank::kAbsentPicture) && QuestionMark.visible())
        bank::ShowCountText(StudentPointsLBL, QuestionMark, bank::kAbsentMark);
}

void StudentPanel::showQuestionMark()
{
    putPicture(QuestionMark, bank::kQuestionPicture, QStringLiteral("QuestionMark"));
}

void StudentPanel::dress(const bank::PanelLook& look, const QString& ownAvatar, const QString& ownBanner)
{
    putPicture(Avatar, look.avatar.isEmpty() ? ownAvatar : look.avatar, QStringLiteral("Avatar"));
    putPicture(StudentNameBack, look.nameBack.isEmpty() ? ownBanner : look.nameBack, QStringLiteral("StudentNameBack"));
    putPicture(Add1GREEN, look.plus, QStringLiteral("Add1GREEN"));
    putPicture(Minus1RED, look.minus, QStringLiteral("Minus1RED"));
    // A look with no background leaves the current one on, which is why setUp puts the design
    // background back itself before it calls dress.
    if (!look.background.isEmpty())
        putPicture(StudentBankBack, look.background, QStringLiteral("StudentBankBack"));
}

void StudentPanel::setUp(const QString& name, const QString& count, const QString& avatar, const QString& banner, bool shown)
{
    StudentBankBack.setPicture(board_->design(QStringLiteral("StudentBankBack")));
    // Visibility is set before dress, because putPicture reads it to choose between decoding now
    // and decoding when drawn.
    StudentBankBack.setVisible(shown);
    StudentLBL.setCaption(name);
    StudentPointsLBL.setCaption(count);
    dress(bank::kPresentLook, avatar, banner);
}

void StudentPanel::markAbsent(const QString& avatar, const QString& banner)
{
    showAbsentMark();
    dress(bank::kAbsentLook, avatar, banner);
    // Set even when the absent picture shows, so the label no longer holds the old count;
    // markPresent puts the count back.
    StudentPointsLBL.setCaption(bank::kAbsentMark);
}

void StudentPanel::markPresent(const QString& avatar, const QString& banner, const QString& count, bool countsHidden)
{
    dress(bank::kPresentLook, avatar, banner);
    StudentPointsLBL.setCaption(count);
    if (countsHidden)
        showQuestionMark();
    else
        showCount(count);
}

} // namespace quillon
