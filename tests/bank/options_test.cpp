// The bank board's student options panel: a name click fills it, it follows the selection and
// its roster, its looks dress the student's panel, and absent and present marks come and go.
#include "support/bank_fixture.h"

#include "bank/ResetPointsQuestion.h"
#include "bank/PointRules.h"

namespace quillon::test {
namespace {

const QString kOne = QStringLiteral("1");
// Prefix for the board's artwork, ending in its separator so that a bare file name can be
// appended.
const QString kArt = QStringLiteral("\\ResourceFiles\\BankArtwork\\");
const QString kOwnAvatar = QStringLiteral("\\ResourceFiles\\Avatars\\FoxAvatar.bmp");
const QString kOwnBanner = QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackRed.bmp");

// Shared opening and look checks for the panel tests. Slots are counted from 1 in files and in the
// selection text, while Panel and the model count from 0, so slot 2 is Panel[1] throughout.
class BankOptionsPanel : public BankFixture {
protected:
    // Three students; slot 2 has its own avatar and banner and the given count.
    BankBoard& openClass(const QString& count)
    {
        // The neighbours get 5 and 9, so a change that lands on the wrong student is visible.
        writeRoster(kOne, namesOf(3), {QStringLiteral("5"), count, QStringLiteral("9")});
        giveOwnPictures(kOne, 2, kOwnAvatar, kOwnBanner);
        BankBoard& board = boardOn(kOne);
        // With the point menu off, a panel's +1 changes the count at once instead of opening a
        // point window, which the tests below rely on.
        board.PointMenuOff_Click();
        return board;
    }

    // Avatar and banner are full paths, because avatars lie in another folder; plus and minus are
    // file names below kArt. The panel background is left out, since it doesn't always change
    // together with these four.
    static void expectPanelWears(const StudentPanel& panel, const QString& avatar, const QString& banner,
        const QString& plus, const QString& minus)
    {
        EXPECT_EQ(panel.Avatar.picture().path, avatar);
        EXPECT_EQ(panel.StudentNameBack.picture().path, banner);
        EXPECT_EQ(panel.Add1GREEN.picture().path, kArt + plus);
        EXPECT_EQ(panel.Minus1RED.picture().path, kArt + minus);
    }
};

TEST_F(BankOptionsPanel, ANameClickFillsThePanelAndItFollowsTheSelection)
{
    BankBoard& board = openClass(QStringLiteral("37"));
    EXPECT_FALSE(board.StudentOptionsBANK.visible());
    Click(board.Panel[1].StudentLBL);
    EXPECT_TRUE(board.StudentOptionsBANK.visible());
    EXPECT_EQ(board.StudentOptionsBANK.left(), 2160);
    EXPECT_EQ(board.StudentOptionsBANK.picture().path, kArt + QStringLiteral("StudentOptionsMenu.bmp"));
    // The selection is kept as text and counted from 1, so a click on Panel[1] gives "2".
    EXPECT_EQ(board.StudentSelectedTXT.text(), QStringLiteral("2"));
    EXPECT_EQ(board.StudentNameLBL.caption(), board.Panel[1].StudentLBL.caption());
    EXPECT_EQ(board.StudentAvatarBIG.picture().path, kOwnAvatar);
    EXPECT_EQ(board.PointsLBL.caption(), QStringLiteral("Student currently has 37 points."));

    // Another student's +1 while the panel shows (the first panel's, left of it): the panel now
    // shows and acts on that student.
    Click(board.Panel[0].Add1GREEN);
    // The +1 on the first panel moves the selection as well, from slot 2 to slot 1, and the open
    // options panel must be refilled with that student's name and count: 5 + 1 = 6.
    EXPECT_EQ(board.optionsSlot(), 1);
    EXPECT_EQ(board.StudentNameLBL.caption(), board.Panel[0].StudentLBL.caption());
    EXPECT_EQ(board.PointsLBL.caption(), bank::PointsLine(QStringLiteral("6")));
    // The star button acts on whoever is selected now, so the first panel gets the star and the
    // second, clicked earlier, must not.
    Click(board.MakeSTARStudentButton);
    EXPECT_EQ(board.Panel[0].Avatar.picture().path, QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp"));
    EXPECT_NE(board.Panel[1].Avatar.picture().path, QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp"));

    // Done hides it and keeps the selection; Exit and the same class again leave it closed.
    Click(board.DoneButton);
    // Hiding the panel and clearing the selection are separate steps; Done does only the first.
    EXPECT_FALSE(board.StudentOptionsBANK.visible());
    EXPECT_EQ(board.StudentSelectedTXT.text(), QStringLiteral("1"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankOptionsPanel, ThePanelClosesWhenTheBoardNoLongerHoldsItsRoster)
{
    BankBoard& board = openClass(QStringLiteral("37"));
    writeRoster(QStringLiteral("2"), namesOf(3), {}, QStringLiteral("Room 14"));
    Click(board.Panel[1].StudentLBL);
    // Exit hides the board but keeps its state, so opening the same roster again finds the options
    // panel as it was left.
    board.ExitButton_Click();
    boardOn(kOne);
    EXPECT_TRUE(board.StudentOptionsBANK.visible()) << "the same class keeps it open";
    // Another roster puts other students in the slots. A panel left open would act on whoever now
    // has the old slot number, so it closes and optionsSlot falls back to 0.
    boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));
    EXPECT_FALSE(board.StudentOptionsBANK.visible());
    EXPECT_EQ(board.optionsSlot(), 0);

    // The roster editor rewrote the board's roster: the panel and the reset question go.
    Click(board.Panel[0].StudentLBL);
    // Two things now depend on roster 2, the options panel and the open question; the fresh set-up
    // must remove both.
    board.ResetPoints_Click();
    // The call names the roster that changed, and the board reacts here because it is holding that
    // very roster.
    BankBoard::SetUpAfreshIfHolding(QStringLiteral("2"));
    // The question's closing is finished by settle(); only then does find tell whether it has
    // really gone.
    settle();
    EXPECT_FALSE(board.StudentOptionsBANK.visible());
    EXPECT_EQ(forms::find<ResetPointsQuestion>(), nullptr);
}

TEST_F(BankOptionsPanel, AMissingPanelPictureIsToldAndSelectsNobody)
{
    BankBoard& board = openClass(QStringLiteral("37"));
    // The picture is removed after the board is set up, so the failure comes from the name click
    // itself and not from opening the class.
    removeFile(kArt + QStringLiteral("StudentOptionsMenu.bmp"));
    Click(board.Panel[1].StudentLBL);
    EXPECT_FALSE(board.StudentOptionsBANK.visible());
    // The selection is still empty after the failure. If it were set before the picture loads,
    // slot 2 would be selected with no panel to show it, and later buttons would act on that
    // student.
    EXPECT_EQ(board.StudentSelectedTXT.text(), QString());
    ASSERT_EQ(failures.size(), 1u);
}

// The looks are applied in the order star, birthday, star, so each one is seen replacing the other
// in both directions.
TEST_F(BankOptionsPanel, EachLookReplacesTheOtherAndLeavesTheCountAndMarks)
{
    // 150 is above the last count with a number picture, so the points show as text and the
    // label's visibility can be checked after the looks have changed.
    BankBoard& board = openClass(QStringLiteral("150"));
    board.StudentLBL_Click(1);
    board.MakeSTARStudentButton_Click();
    board.BirthdayStatusButton_Click();
    expectPanelWears(board.Panel[1], QStringLiteral("\\ResourceFiles\\Avatars\\BirthdayAvatar.bmp"),
        kArt + QStringLiteral("NameBackBIRTHDAY.bmp"), QStringLiteral("PlusButtonBIRTHDAY.bmp"),
        QStringLiteral("MinusButtonFIRERED.bmp"));
    EXPECT_EQ(
        board.Panel[1].StudentBankBack.picture().path, kArt + QStringLiteral("StudentBankBackgroundBIRTHDAY.bmp"));
    // Going back to the star has to replace every birthday picture checked above, the background
    // included; one that was skipped would keep its birthday file.
    board.MakeSTARStudentButton_Click();
    expectPanelWears(board.Panel[1], QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp"),
        kArt + QStringLiteral("NameBackYellow.bmp"), QStringLiteral("PlusButtonYellow.bmp"),
        QStringLiteral("MinusButtonOrange.bmp"));
    EXPECT_EQ(board.Panel[1].StudentBankBack.picture().path, kArt + QStringLiteral("StudentBankBackgroundYellow.bmp"));
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("150"));
    EXPECT_TRUE(board.Panel[1].StudentPointsLBL.visible());
    // The looks change only what the panel shows. The model still holds the student's own banner,
    // and the model is what gets saved.
    EXPECT_EQ(board.bank.StudentNameBackPATHTxt[1], kOwnBanner) << "no look is saved";
    EXPECT_TRUE(board.StudentOptionsBANK.visible());
    EXPECT_TRUE(played.empty());
}

// Absent, then present: the panel wears the absent look while the count is kept, and gets the
// student's own banner, avatar and count back, with points shown and hidden.
TEST_F(BankOptionsPanel, AbsentThenPresentRestoresBannerAvatarAndCount)
{
    // The three rows cover the ways a panel shows its points: 37 as a number picture, 150 as text,
    // and 37 hidden behind the question mark.
    const struct {
        const char* count;
        bool hidden;
    } cases[] = {{"37", false}, {"150", false}, {"37", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.hidden ? " hidden" : " shown"));
        const QString count = QString::fromLatin1(c.count);
        // Each round writes the files again and opens its own board, so nothing carries over from
        // the row before. The reference is good only until the Close at the end of the loop.
        BankBoard& board = openClass(count);
        if (c.hidden)
            board.HidePointsButton_Click();
        board.StudentLBL_Click(1);
        // The star look goes on first, so signing in can be seen to restore the student's own
        // pictures rather than whatever the panel wore just before the absence.
        board.MakeSTARStudentButton_Click();
        StudentPanel& panel = board.Panel[1];

        Click(board.MarkasAbsentButton);
        // The avatar returns to the student's own even while absent; banner and buttons take the
        // absent pictures.
        expectPanelWears(panel, kOwnAvatar, kArt + QStringLiteral("NameBackABSENT.bmp"),
            QStringLiteral("PlusButtonABSENT.bmp"), QStringLiteral("MinusButtonABSENT.bmp"));
        EXPECT_EQ(panel.QuestionMark.picture().path, kArt + QStringLiteral("Numbers\\Absent.bmp"));
        // The label's "A" is display only. The count stays in the model untouched, and that is how
        // it can come back later.
        EXPECT_EQ(panel.StudentPointsLBL.caption(), QStringLiteral("A"));
        EXPECT_EQ(board.bank.countText(1), count);
        EXPECT_EQ(board.StudentStatusLBL.caption(), QStringLiteral("Student is absent."));
        EXPECT_EQ(board.StudentStatusLBL.foreColor(), QColor(255, 0, 0));
        // Opening the roster that is already shown repaints the panels from the model, so the mark
        // survives only because the absent flag is set there.
        boardOn(kOne);
        EXPECT_EQ(panel.QuestionMark.picture().path, kArt + QStringLiteral("Numbers\\Absent.bmp"))
            << "after a whole refresh";

        Click(board.SignInButton);
        // The buttons go back to the standard pair, since only avatar and banner are stored per
        // student.
        expectPanelWears(
            panel, kOwnAvatar, kOwnBanner, QStringLiteral("PlusButton3b.bmp"), QStringLiteral("MinusButton2a.bmp"));
        EXPECT_FALSE(board.bank.AbsentText[1]);
        EXPECT_EQ(panel.StudentPointsLBL.caption(), count);
        // With points hidden, the returning count must not be revealed: the label gets its text
        // back, but the question mark is what shows.
        if (c.hidden) {
            EXPECT_EQ(panel.QuestionMark.picture().path, kArt + QStringLiteral("Numbers\\Question.bmp"));
        } else {
            // True for 37 and false for 150. Picture and label exclude each other, so one flag
            // decides both checks.
            const bool picture = count != QStringLiteral("150");
            EXPECT_EQ(panel.QuestionMark.visible(), picture);
            EXPECT_EQ(panel.StudentPointsLBL.visible(), !picture);
            if (picture) {
                EXPECT_EQ(panel.QuestionMark.picture().path, kArt + QStringLiteral("Numbers\\37.bmp"));
            }
        }
        // The background is the one part of the star look that stays through absent and present.
        EXPECT_EQ(panel.StudentBankBack.picture().path, kArt + QStringLiteral("StudentBankBackgroundYellow.bmp"));
        EXPECT_EQ(board.StudentStatusLBL.caption(), QStringLiteral("Student is present."));
        EXPECT_EQ(board.StudentStatusLBL.foreColor(), QColor(0, 255, 0));
        boardOn(kOne);
        // Both conditions are needed: for 150 the picture control is hidden and may still carry an
        // old path, which does no harm as long as it isn't visible.
        EXPECT_FALSE(panel.QuestionMark.visible()
            && panel.QuestionMark.picture().path == kArt + QStringLiteral("Numbers\\Absent.bmp"))
            << "a whole refresh no longer shows the student absent";
        EXPECT_TRUE(failures.empty());
        // Closing and settling ends this board before the next row writes new files for the same
        // roster; an open one would be reused with its old counts.
        board.Close();
        settle();
    }
}

} // namespace
} // namespace quillon::test
