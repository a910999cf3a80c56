// Points given and taken on the bank board: a panel's +1 and -1 in both point-menu modes, the
// whole class's +1 and -1 past absent students and empty slots, and the resets of one student
// and of everyone.
#include "bank/ResetPointsQuestion.h"
#include "bank/GivePoints.h"
#include "bank/PointRules.h"
#include "bank/TakeAwayPoints.h"
#include "support/bank_fixture.h"

namespace quillon::test {
namespace {

using BankPoints = BankFixture;

const QString kOne = QStringLiteral("1");
const QString kAbsent = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\Absent.bmp");
const QString kGain = QStringLiteral("\\chaching.WAV");
const QString kLoss = QStringLiteral("\\Takeaway.WAV");

// Builds the path from the count's text, so "37" gives Numbers\37.bmp; it doesn't check that such
// a picture exists.
QString numberPicture(const QString& count)
{
    return QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\%1.bmp").arg(count);
}

// The panel shows `count`: its number picture when it has one, else its text.
void expectShows(const StudentPanel& panel, const QString& count, bool picture)
{
    // Exactly one of the two controls may be visible, whichever way the count is shown.
    EXPECT_EQ(panel.QuestionMark.visible(), picture);
    EXPECT_EQ(panel.StudentPointsLBL.visible(), !picture);
    if (picture) {
        EXPECT_EQ(panel.QuestionMark.picture().path, numberPicture(count));
    } else {
        // The caption is compared only when the label is visible. Behind a picture it may hold
        // older text, as the reset tests show with "A" and "150".
        EXPECT_EQ(panel.StudentPointsLBL.caption(), count);
    }
}

// Keeps order and repeats, so comparing with a one-entry list also proves that a sound was played
// only once.
QStringList soundsOf(const std::vector<PlayedSound>& played)
{
    QStringList sounds;
    for (const PlayedSound& sound : played)
        sounds.append(sound.relative);
    return sounds;
}

// A selection must be the exact text of a number from 1 to 31. Anything else gives 0, which stands
// for no slot: out of range, a leading zero, or a space on either side.
TEST(PointRules, ASelectionNamesASlotExactly)
{
    EXPECT_EQ(bank::SlotOf(QStringLiteral("31")), 31);
    for (const char* none : {"", "0", "32", "01", " 1", "1 "})
        EXPECT_EQ(bank::SlotOf(QString::fromLatin1(none)), 0) << none;
}

// One row of the table: the count before the click and the text expected after it.
struct PanelCase {
    const char* count;
    const char* after;
    bool picture; // the new count shows as its number picture
};

// The direct +1 or -1 of student 4's panel, with sounds on and muted.
void expectDirectPoints(
    BankBoard& board, bool plus, std::initializer_list<PanelCase> cases, std::vector<PlayedSound>& played)
{
    // Index 3 is slot 4, which is why the selection is expected to read "4" further down.
    StudentPanel& panel = board.Panel[3];
    for (const bool muted : {false, true}) {
        // A mute button is pressed only when the board isn't already in the wanted state.
        // MuteOffButton_Click is the one that silences the board and MuteONButton_Click brings the
        // sounds back.
        if (muted != !board.soundsOn())
            muted ? board.MuteOffButton_Click() : board.MuteONButton_Click();
        for (const PanelCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.count << (muted ? " muted" : " sounds on"));
            // The count is set straight in the model without a repaint, so what the panel shows
            // afterwards must come from the click.
            board.bank.PointCountLBL[3] = QByteArray(c.count).toInt();
            // Selection and sounds are cleared for each row; otherwise the results of the row
            // before could satisfy the checks.
            board.StudentSelectedTXT.setText(QString());
            played.clear();
            // The cast gives both arms of the conditional a common type, Control&, to pass to
            // Click.
            Click(plus ? static_cast<forms::Control&>(panel.Add1GREEN) : panel.Minus1RED);
            const QString after = QString::fromLatin1(c.after);
            EXPECT_EQ(board.bank.countText(3), after);
            expectShows(panel, after, c.picture);
            EXPECT_EQ(board.StudentSelectedTXT.text(), QStringLiteral("4"));
            EXPECT_EQ(board.PointsLBL.caption(), bank::PointsLine(after));
            // The sound goes with the click and not with a change of the count: a -1 on 0 leaves 0
            // and still plays the loss sound. Muting drops only the sound, and the count moves as
            // before.
            EXPECT_EQ(soundsOf(played), muted ? QStringList{} : QStringList{plus ? kGain : kLoss});
        }
    }
}

TEST_F(BankPoints, APanelsPlusOneAddsAPointAtOnceWithThePointMenuOff)
{
    writeRoster(kOne, namesOf(5));
    BankBoard& board = boardOn(kOne);
    board.PointMenuOff_Click();
    // The rows sit on both sides of the picture limit: 99 + 1 = 100 still has a number picture,
    // 101 is shown as text, and so is a negative count such as -4.
    expectDirectPoints(board, true,
        {{"0", "1", true}, {"1", "2", true}, {"99", "100", true}, {"100", "101", false}, {"101", "102", false},
            {"-5", "-4", false}},
        played);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankPoints, ADoubleClickOnPlusOneAddsOnePoint)
{
    writeRoster(kOne, namesOf(2));
    BankBoard& board = boardOn(kOne);
    board.PointMenuOff_Click();
    board.Show();
    // The second press of a double click must not count as another +1, so 0 becomes 1 and not 2.
    DoubleClick(board.Panel[0].Add1GREEN);
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("1"));
}

TEST_F(BankPoints, APanelsMinusOneTakesAPointAtOnceAndStopsAtZero)
{
    writeRoster(kOne, namesOf(5));
    BankBoard& board = boardOn(kOne);
    board.PointMenuOff_Click();
    // 0 stays at 0, but a count already below zero goes on down, from -5 to -6. 101 - 1 = 100
    // moves the display from text back to a picture.
    expectDirectPoints(board, false,
        {{"0", "0", true}, {"1", "0", true}, {"99", "98", true}, {"100", "99", true}, {"101", "100", true},
            {"-5", "-6", false}},
        played);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankPoints, WithThePointMenuOnThePanelButtonsSelectTheStudentAndChangeNoCount)
{
    // The five counts are the boundary values used for the direct clicks, so here the same values
    // are shown to stay put.
    writeRoster(kOne, namesOf(5),
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("100"), QStringLiteral("101")});
    BankBoard& board = boardOn(kOne);
    // The rest means nothing unless the menu is on, so the test stops here if the roster opened
    // with it off.
    ASSERT_TRUE(board.pointMenuOn());
    for (int index = 0; index < 5; ++index) {
        const QString before = board.bank.countText(index);
        // Both buttons are pressed for each student before the count is compared. The -1 would
        // cancel the +1, but for the count of 0 and the rest the empty sound list at the end also
        // rules out a direct step.
        Click(board.Panel[index].Add1GREEN);
        Click(board.Panel[index].Minus1RED);
        EXPECT_EQ(board.bank.countText(index), before);
        EXPECT_EQ(board.StudentSelectedTXT.text(), QString::number(index + 1));
        // Each opens its point window on the student.
        ASSERT_NE(forms::find<GivePoints>(), nullptr);
        ASSERT_NE(forms::find<TakeAwayPoints>(), nullptr);
        // Both windows have to follow to the next student on every pass, so a window still showing
        // the student before would fail from the second round on.
        EXPECT_EQ(forms::find<GivePoints>()->student().slot, index + 1);
        EXPECT_EQ(forms::find<TakeAwayPoints>()->student().slot, index + 1);
    }
    EXPECT_TRUE(played.empty());
}

TEST_F(BankPoints, PanelPointsReachTheFileAtExitAndReplaceAnAbsentMarkOnlyOnThatPanel)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("37"), QStringLiteral("5")});
    BankBoard& board = boardOn(kOne);
    board.PointMenuOff_Click();
    // This call takes the slot number counted from 1, so 1 marks Panel[0].
    board.MarkSingleStudentABSENT(1);
    Click(board.Panel[0].Add1GREEN);
    // The count shows on the panel; the flag stays, so the next whole refresh shows the mark.
    expectShows(board.Panel[0], QStringLiteral("38"), true);
    EXPECT_TRUE(board.bank.AbsentText[0]);
    // The click changed only the model; the file keeps 37 until Exit writes 38.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(0), QStringLiteral("37"));
    // The whole refresh goes by the absent flag, so the mark replaces the 38 that the click had
    // put on the panel. The count itself is not lost, as the file shows after Exit.
    board.ConvertPointsToGraphics();
    EXPECT_EQ(board.Panel[0].QuestionMark.picture().path, kAbsent);
    board.ExitButton_Click();
    EXPECT_EQ(
        linesOf(rosters::stem::BankAccount, kOne).mid(0, 2), (QStringList{QStringLiteral("38"), QStringLiteral("5")}));
}

// Slots: 1 "0"; 2 absent; 3 no name; 4 absent, then given a point on its own panel; 5 "100";
// 6 named beyond the class size of 5, so no student: its count stays.
class BankClassPoints : public BankFixture {
protected:
    BankBoard& classOfSix()
    {
        QStringList names = namesOf(6);
        // Clearing index 2 leaves slot 3 without a student in the middle of the class, while its
        // count of 9 stays in the file.
        names[2].clear();
        // The last argument gives a class size of 5 although six names are written, which puts the
        // sixth name outside the class.
        writeRoster(kOne, names,
            {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("20"), QStringLiteral("100"),
                QStringLiteral("3")},
            QStringLiteral("Room 12"), QStringLiteral("5"));
        BankBoard& board = boardOn(kOne);
        // The menu must be off before Add1GREEN_Click, or the call would open a point window and
        // give no point.
        board.PointMenuOff_Click();
        board.MarkSingleStudentABSENT(2);
        board.MarkSingleStudentABSENT(4);
        // This takes the index counted from 0, unlike the marking calls above it. Slot 4 goes from
        // 20 to 21 and shows its number again while its absent flag stays set.
        board.Add1GREEN_Click(3);
        // Drops the sound of that +1, so the tests start with an empty list.
        played.clear();
        return board;
    }

    // Reads from the model and not from the panels, so counts behind an absent mark or a question
    // mark are seen too.
    static QStringList firstSix(const BankBoard& board)
    {
        QStringList counts;
        for (int i = 0; i < 6; ++i)
            counts.append(board.bank.countText(i));
        return counts;
    }
};

TEST_F(BankClassPoints, PlusOneForTheClassSkipsAbsentStudentsByEitherMarkAndEmptySlots)
{
    BankBoard& board = classOfSix();
    Click(board.Add1AllButton);
    // Only slots 1 and 5 move: 0 to 1 and 100 to 101. Slot 2 is absent, 3 has no name, 4 is absent
    // by its flag although its panel showed a number, and 6 is past the class.
    EXPECT_EQ(firstSix(board),
        (QStringList{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("21"),
            QStringLiteral("101"), QStringLiteral("3")}));
    expectShows(board.Panel[0], QStringLiteral("1"), true);
    expectShows(board.Panel[4], QStringLiteral("101"), false);
    EXPECT_EQ(board.Panel[1].QuestionMark.picture().path, kAbsent);
    // Slot 4 showed 21 before the click; the class step repaints it from its flag, so the mark is
    // back.
    EXPECT_EQ(board.Panel[3].QuestionMark.picture().path, kAbsent);
    // One sound for the whole class, not one for each student who got a point.
    EXPECT_EQ(soundsOf(played), QStringList{kGain});

    // Muted, and with hidden points: the counts still change, the question marks stay.
    board.MuteOffButton_Click();
    board.HidePointsButton_Click();
    Click(board.Add1AllButton);
    // The second step takes slot 1 from 1 to 2 behind its question mark, and an absent student
    // keeps the absent mark instead of the question mark.
    EXPECT_EQ(firstSix(board).value(0), QStringLiteral("2"));
    EXPECT_EQ(board.Panel[0].QuestionMark.picture().path,
        QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\Question.bmp"));
    EXPECT_EQ(board.Panel[1].QuestionMark.picture().path, kAbsent);
    // The single entry is from the first click; the muted one added none.
    EXPECT_EQ(soundsOf(played), QStringList{kGain});
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankClassPoints, MinusOneForTheClassStopsAtZeroAndFollowsTheSelectedStudent)
{
    BankBoard& board = classOfSix();
    // Index 4 is slot 5, the student whose count the class step changes from 100 to 99, so the
    // options panel has something to follow.
    board.StudentLBL_Click(4);
    Click(board.Minus1AllButton);
    // Slot 1 stays at 0 because the class step keeps the same floor as a single -1, and the
    // skipped slots are the same as for +1.
    EXPECT_EQ(firstSix(board),
        (QStringList{QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("21"),
            QStringLiteral("99"), QStringLiteral("3")}));
    expectShows(board.Panel[0], QStringLiteral("0"), true);
    expectShows(board.Panel[4], QStringLiteral("99"), true);
    EXPECT_EQ(board.Panel[3].QuestionMark.picture().path, kAbsent);
    EXPECT_EQ(board.PointsLBL.caption(), bank::PointsLine(QStringLiteral("99")));
    EXPECT_EQ(soundsOf(played), QStringList{kLoss});
}

TEST_F(BankPoints, ResettingOneStudentTouchesOnlyThatCountUntilExit)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("37"), QStringLiteral("150"), QStringLiteral("4")});
    BankBoard& board = boardOn(kOne);
    // Slot 2 is marked absent to show that a reset reaches an absent student as well and leaves
    // the mark alone.
    board.MarkSingleStudentABSENT(2);
    Click(board.Panel[1].StudentLBL);
    Click(board.ResetSingleStudentButton);
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("0"));
    // The reset puts the picture for 0 on the panel, while the label hidden behind it keeps the
    // "A" of the absent look.
    expectShows(board.Panel[1], QStringLiteral("0"), true);
    EXPECT_EQ(board.Panel[1].StudentPointsLBL.caption(), QStringLiteral("A")) << "the student stays marked absent";
    EXPECT_EQ(board.PointsLBL.caption(), bank::PointsLine(QStringLiteral("0")));
    EXPECT_TRUE(board.StudentOptionsBANK.visible());
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("37"));
    EXPECT_TRUE(played.empty());
    // Until Exit the file still holds 150; a reset is a change in the model only.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(1), QStringLiteral("150"));
    board.ExitButton_Click();
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).mid(0, 3),
        (QStringList{QStringLiteral("37"), QStringLiteral("0"), QStringLiteral("4")}));
}

TEST_F(BankPoints, ResetAllAsksAloudAndOnlyYesResetsEverySlot)
{
    writeRoster(
        kOne, namesOf(4), {QStringLiteral("7"), QStringLiteral("150"), QStringLiteral("0"), QStringLiteral("12")});
    SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, kOne),
        padded({QStringLiteral("7"), QStringLiteral("150"), QStringLiteral("0"), QStringLiteral("12"), QString(),
                   QStringLiteral("9")},
            QStringLiteral("0")));
    BankBoard& board = boardOn(kOne);
    board.MuteOffButton_Click();
    // Slot 4 has a count of 12 and is absent; the reset must clear the count and keep the mark.
    board.MarkSingleStudentABSENT(4);

    Click(board.ResetPoints);
    ResetPointsQuestion* prompt = forms::find<ResetPointsQuestion>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(soundsOf(played), QStringList{QStringLiteral("\\SoundEffects\\Are_You_Sure_RESETPOINTS.WAV")})
        << "asked aloud even when muted";
    Click(board.ResetPoints);
    EXPECT_EQ(played.size(), 1u) << "asking again only brings it forward";
    // The number of stops so far is noted first, so that the check sees only the one made by
    // answering No, which cuts off the spoken question.
    const int stopsBefore = stops;
    Click(prompt->NoButton);
    settle();
    EXPECT_EQ(forms::find<ResetPointsQuestion>(), nullptr);
    EXPECT_EQ(stops, stopsBefore + 1);
    // No leaves the counts alone; 150 is the one that would show it.
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("150"));

    Click(board.ResetPoints);
    // The question is fetched anew, because the one behind prompt has been closed.
    Click(forms::the<ResetPointsQuestion>().YesButton);
    settle();
    // Runs over every slot and not just the four students, so slot 6 and its 9 are included.
    for (int i = 0; i < BankBoard::kSlots; ++i)
        EXPECT_EQ(board.bank.countText(i), QStringLiteral("0"));
    expectShows(board.Panel[1], QStringLiteral("0"), true);
    EXPECT_EQ(board.Panel[1].StudentPointsLBL.caption(), QStringLiteral("150")) << "hidden behind the picture";
    EXPECT_EQ(board.Panel[3].QuestionMark.picture().path, kAbsent);
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(5), QStringLiteral("9"));
    board.ExitButton_Click();
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne), padded({}, QStringLiteral("0")));
}

TEST_F(BankPoints, TheResetQuestionGoesWithTheRosterItWasAskedFor)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("7")});
    writeRoster(QStringLiteral("2"), namesOf(3), {QStringLiteral("8")}, QStringLiteral("Room 14"));
    BankBoard& board = boardOn(kOne);
    // The question is open for roster 1 when the board changes to roster 2. If it stayed, a Yes
    // would clear the wrong class.
    board.ResetPoints_Click();
    boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));
    settle();
    EXPECT_EQ(forms::find<ResetPointsQuestion>(), nullptr);
    // The 8 is roster 2's own count, so opening it neither reset it nor carried over the 7.
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("8"));

    // Closing the board by its close box takes the question away with it.
    board.ResetPoints_Click();
    // The same board now holds roster 2, and its question is a new one; closing the board has to
    // take it along, since nothing would be left to act on the answer.
    board.Close(forms::CloseReason::User);
    settle();
    EXPECT_EQ(forms::find<ResetPointsQuestion>(), nullptr);
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
