// The ways the bank board opens: the dock's bank button with one roster in use and the rows of
// the bank picker, which run the same steps.
#include "bank/BankRosterPicker.h"
#include "app/DockBar.h"
#include "support/bank_fixture.h"

namespace quillon::test {
namespace {

using BankLaunch = BankFixture;

// With one roster in use the button goes straight to the board, so a null find for the picker is
// part of the expected result.
TEST_F(BankLaunch, TheDockOpensRosterOneUnderItsClassName)
{
    // 31 names fill the roster, so the panel count below also covers the last slot.
    writeRoster(QStringLiteral("1"), namesOf(31), {}, QStringLiteral("Room 12"));
    DockBar& dock = forms::the<DockBar>();
    dock.RosNumTXT.setText(QStringLiteral("1"));
    dock.BankButton.onClick();

    BankBoard* board = forms::find<BankBoard>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->visible());
    EXPECT_EQ(board->caption(), QStringLiteral("Student Bank -  Room 12"));
    EXPECT_EQ(board->bank.RosterNumTXT, QStringLiteral("1"));
    EXPECT_EQ(shownPanels(*board).size(), 31);
    // The class name comes from its file; no picker is made for it.
    EXPECT_EQ(forms::find<BankRosterPicker>(), nullptr);
    EXPECT_TRUE(failures.empty());
    expectPaints(*board);
}

TEST_F(BankLaunch, APickerRowOpensItsRosterAndClosesThePicker)
{
    writeRoster(QStringLiteral("1"), namesOf(3), {}, QStringLiteral("Room 12"));
    writeRoster(QStringLiteral("2"), namesOf(8), {QStringLiteral("40")}, QStringLiteral("Art Club"));
    // With 2 in this list the dock button brings up the picker; the test before this one doesn't
    // write the list and gets the board directly.
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("2")});
    DockBar& dock = forms::the<DockBar>();
    dock.RosNumTXT.setText(QStringLiteral("2"));
    dock.BankButton.onClick();
    BankRosterPicker* picker = forms::find<BankRosterPicker>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->visible());

    // Rows are indexed by roster number, so index 2 opens roster 2.
    picker->Roster[2].onClick();
    // The picker is looked up again only after settle(), because its closing may still be pending
    // when onClick returns; the old pointer must not be used from here on.
    settle();
    BankBoard& board = forms::the<BankBoard>();
    EXPECT_EQ(board.caption(), QStringLiteral("Student Bank -  Art Club"));
    EXPECT_EQ(board.bank.RosterNumTXT, QStringLiteral("2"));
    EXPECT_EQ(shownPanels(board).size(), 8);
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("40"));
    EXPECT_EQ(forms::find<BankRosterPicker>(), nullptr);
}

TEST_F(BankLaunch, APickerRowThatCannotSetUpLeavesThePickerOpen)
{
    writeRoster(QStringLiteral("2"), namesOf(8), {}, QStringLiteral("Art Club"));
    // The roster is complete except for its counts file, so the set-up starts from a valid row and
    // fails while reading.
    removeFile(rosters::RosterFile(rosters::stem::BankAccount, QStringLiteral("2")));
    DockBar& dock = forms::the<DockBar>();
    dock.RosNumTXT.setText(QStringLiteral("2"));
    dock.BankButton.onClick();
    BankRosterPicker& picker = forms::the<BankRosterPicker>();
    // Dispatch takes the error that the row raises and it ends up in failures, where it can be
    // counted; the lambda stands in for a real click event on the picker.
    forms::Dispatch(forms::EventSource{&picker, nullptr, "click"}, [&] { picker.Roster[2].onClick(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(picker.visible());
    // The board object may exist after the failed attempt, but it must not claim to hold a roster.
    EXPECT_FALSE(forms::the<BankBoard>().holdsSetUp());
}

} // namespace
} // namespace quillon::test
