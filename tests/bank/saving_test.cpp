// When the bank board writes its roster: Exit and the close box, a switch to another roster,
// the dock's Exit, a store purchase, and the roster editor's two moments.
#include "app/DockBar.h"
#include "support/bank_fixture.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"

namespace quillon::test {
namespace {

using BankSaving = BankFixture;

const QString kOne = QStringLiteral("1");
const QString kTwo = QStringLiteral("2");
const QString kPink = QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackPink.bmp");

// Takes every slot, used or not, so the result can be compared with a complete counts file.
QStringList countsOf(const BankBoard& board)
{
    QStringList counts;
    for (int i = 0; i < BankBoard::kSlots; ++i)
        counts.append(board.bank.countText(i));
    return counts;
}

TEST_F(BankSaving, ExitWritesCountsBannersAndSwitchAndKeepsTheBoardAsItWas)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("4"), QStringLiteral("150")});
    BankBoard& board = boardOn(kOne);
    // The values are put straight into the model, so the test is about what Exit writes and not
    // about how the points were given.
    board.bank.PointCountLBL[0] = 5;
    board.bank.StudentNameBackPATHTxt[2] = kPink;
    board.bank.AbsentText[1] = true;
    board.ExitButton_Click();

    EXPECT_FALSE(board.visible());
    // Leaving the board also stops any sound that is playing.
    EXPECT_GT(stops, 0);
    const QStringList counts = linesOf(rosters::stem::BankAccount, kOne);
    // The file has one line for each of the 31 slots whatever the class size. The ASSERT guards
    // the comparisons below it.
    ASSERT_EQ(counts.size(), 31);
    EXPECT_EQ(counts.mid(0, 3), (QStringList{QStringLiteral("5"), QStringLiteral("150"), QStringLiteral("0")}));
    EXPECT_EQ(linesOf(rosters::stem::NameBacks, kOne).value(2), kPink);
    EXPECT_EQ(linesOf(QStringLiteral("PointMenuOnorOff"), kOne), QStringList{QStringLiteral("ON")});

    // The same class again: shown as it was left, nothing read.
    SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, kOne), padded({QStringLiteral("99")}, QStringLiteral("0")));
    boardOn(kOne);
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("5"));
    EXPECT_TRUE(board.bank.AbsentText[1]);
}

TEST_F(BankSaving, SavingRightAfterASetUpWritesBackWhatWasRead)
{
    writeRoster(kOne, namesOf(12), {QStringLiteral("3"), QStringLiteral("-2"), QStringLiteral("2.5")});
    // Raw bytes are compared and not parsed lines, so a different line end or padding would be
    // noticed too.
    const QByteArray counts = bytesOf(rosters::RosterFile(rosters::stem::BankAccount, kOne));
    const QByteArray banners = bytesOf(rosters::RosterFile(rosters::stem::NameBacks, kOne));
    boardOn(kOne).ExitButton_Click();
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::BankAccount, kOne)), counts);
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::NameBacks, kOne)), banners);
}

TEST_F(BankSaving, AnotherClassIsSetUpOnlyAfterTheBoardsRosterIsSaved)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("4")});
    // Both classes are called Room 12, so the board has to tell them apart by roster number; going
    // by the name it would keep roster 1.
    writeRoster(kTwo, namesOf(5), {QStringLiteral("20")}, QStringLiteral("Room 12")); // the same class name
    BankBoard& board = boardOn(kOne);
    board.bank.PointCountLBL[0] = 5;
    board.PointMenuOff_Click();

    // Roster 1 must be written before roster 2 is read, since the board has one model and the new
    // counts replace the old ones. The 5 and the OFF found in roster 1's files below show that
    // order.
    boardOn(kTwo);
    EXPECT_EQ(board.bank.RosterNumTXT, kTwo);
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("20"));
    EXPECT_EQ(shownPanels(board).size(), 5);
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(0), QStringLiteral("5"));
    EXPECT_EQ(linesOf(QStringLiteral("PointMenuOnorOff"), kOne), QStringList{QStringLiteral("OFF")});

    // Back to roster 1: its points are there.
    boardOn(kOne);
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("5"));
}

TEST_F(BankSaving, TheDocksExitSavesTheBoard)
{
    writeRoster(kOne, namesOf(3));
    BankBoard& board = boardOn(kOne);
    board.bank.PointCountLBL[2] = 12;
    // The dock's Exit closes the board as well, so after settle() the reference to it is no longer
    // usable and the result is read from the file.
    forms::the<DockBar>().ExitButton_Click();
    settle();
    EXPECT_EQ(forms::find<BankBoard>(), nullptr);
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(2), QStringLiteral("12"));
}

TEST_F(BankSaving, TheCloseBoxSavesAndTheNextBoardStartsFromTheFiles)
{
    writeRoster(kOne, namesOf(3));
    BankBoard& board = boardOn(kOne);
    board.bank.PointCountLBL[1] = 7;
    board.HidePointsButton_Click();
    // Unlike Exit, the close box ends this board, so the next one has nothing in memory to go by
    // and takes its count of 7 from the file.
    board.Close(forms::CloseReason::User);
    settle();
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(1), QStringLiteral("7"));

    BankBoard& next = boardOn(kOne);
    EXPECT_EQ(next.bank.countText(1), QStringLiteral("7"));
    EXPECT_TRUE(next.questionMarkMode()); // the roster's switch, read afresh
}

TEST_F(BankSaving, ARefusedSaveKeepsTheBoardOpenAndTheOldFiles)
{
    writeRoster(kOne, namesOf(3));
    BankBoard& board = boardOn(kOne);
    const QByteArray banners = bytesOf(rosters::RosterFile(rosters::stem::NameBacks, kOne));
    board.bank.PointCountLBL[0] = 9;
    // The point-menu file cannot be replaced: a folder stands in its place.
    removeFile(rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), kOne));
    // The folder takes the file's name, so writing the switch fails although the counts and
    // banners could be written.
    QDir().mkpath(pathOf(rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), kOne)));

    // Run through Dispatch, the refusal lands in failures instead of leaving the test as an
    // exception.
    forms::Dispatch(forms::EventSource{}, [&] { board.ExitButton_Click(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(board.visible());
    // The changed 9 must not reach the file: when one file of the roster can't be written, the
    // others keep their old content, so counts, banners and switch always belong together.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(0), QStringLiteral("0"));
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::NameBacks, kOne)), banners);
}

TEST_F(BankSaving, AStorePurchaseWritesTheBannerWithTheCountsThatPaidForIt)
{
    // Slot 5 starts with 12 in the file; the model then gets the banner and the 7 that is left
    // after paying 5.
    writeRoster(kOne, namesOf(5), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("12")});
    BankBoard& board = boardOn(kOne);
    board.bank.StudentNameBackPATHTxt[4] = kPink;
    board.bank.PointCountLBL[4] = 7;
    // This writes both files without an Exit. If only the banner were saved, losing the board now
    // would leave the student with the banner and all 12 points.
    board.SaveStudentNameBackPaths();
    EXPECT_EQ(linesOf(rosters::stem::NameBacks, kOne).value(4), kPink);
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(4), QStringLiteral("7"));
}

TEST_F(BankSaving, TheRosterEditorReadsTheBoardsLatestCountsAndTheBoardThenSetsUpAfresh)
{
    writeRoster(kTwo, namesOf(4), {}, QStringLiteral("Room 2"));
    BankBoard& board = boardOn(kTwo, QStringLiteral("Room 2"));
    board.bank.PointCountLBL[3] = 6;

    // The board isn't closed or exited first, so the 6 in the editor shows that its count was
    // saved before the editor read the files.
    RosterChooser::Roster_Click(2);
    RosterEditor* editor = forms::find<RosterEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->PointCountLBL[3].text(), QStringLiteral("6"));

    // Saving rewrites the roster's files under an open board, which therefore has to read them
    // again; otherwise its next save would put back the older roster.
    editor->SaveRosterButton.onClick();
    // The board holds the saved roster at once, and what it takes next is saved on top of it.
    EXPECT_TRUE(board.holdsSetUp());
    EXPECT_EQ(board.bank.countText(3), QStringLiteral("6"));
    // A change made after the fresh set-up must reach the file at Exit, which shows that the board
    // is tied to the new roster and still saves.
    board.bank.PointCountLBL[3] = 40;
    board.ExitButton_Click();
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kTwo).value(3), QStringLiteral("40"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankSaving, AFullClassRoundTripsThroughTheFiles)
{
    QStringList counts;
    // Each slot gets its own value, from 3 up to 93, so two swapped slots would be noticed.
    for (int slot = 1; slot <= 31; ++slot)
        counts.append(QString::number(slot * 3));
    writeRoster(kOne, namesOf(31), counts);
    BankBoard& board = boardOn(kOne);
    EXPECT_EQ(countsOf(board), counts);
    board.ExitButton_Click();
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne), counts);
}

} // namespace
} // namespace quillon::test
