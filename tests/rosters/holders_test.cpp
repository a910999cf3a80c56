// The roster editor and the windows holding its roster: Save keeps what other windows wrote
// while the editor was open (moved with its rows by a delete), and every window holding the
// roster takes the saved roster at once or closes, so no click is taken that is not saved.
#include "bank/BankLaunch.h"
#include "bank/BankBoard.h"
#include "bank/GivePoints.h"
#include "rewards/RewardsMenu.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QDir>

namespace quillon::test {
namespace {

const QString kRoster = QStringLiteral("1");

class RosterHolders : public ProgramFixture {
protected:
    RosterHolders()
    {
        WriteRoster(1, {.names = {QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Zoe")},
                        .className = QStringLiteral("Room 1")});
        setPoints({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        SaveListFile(rosters::RosterFile(bank::kPointMenuStem, kRoster), {bank::kOff});
    }

    void setPoints(QStringList points)
    {
        while (points.size() < rosters::kSlotCount)
            points.append(rosters::kDefaultPoints);
        SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, kRoster), points);
    }
    QStringList pointsOnFile() const
    {
        return CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::BankAccount, kRoster))).mid(0, 3);
    }
    QStringList namesOnFile() const
    {
        return CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::Names, kRoster))).mid(0, 3);
    }

    BankBoard& board()
    {
        OpenBankOnRoster(kRoster);
        return forms::the<BankBoard>();
    }
    RosterEditor& editor()
    {
        RosterChooser::Roster_Click(1);
        return forms::the<RosterEditor>();
    }
    static void plus(BankBoard& board, int slot, int times)
    {
        for (int i = 0; i < times; ++i)
            Click(board.Panel[slot - 1].Add1GREEN);
    }
};

TEST_F(RosterHolders, SaveKeepsThePointsGivenOnTheBoardWhileTheEditorWasOpen)
{
    BankBoard& bank = board();
    plus(bank, 3, 1);
    RosterEditor& edit = editor(); // the board saves: Zoe has 4
    plus(bank, 3, 3);
    Click(bank.ExitButton); // Zoe has 7 on file

    Click(edit.SaveRosterButton);

    EXPECT_EQ(pointsOnFile(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7")}));
    // The board took the saved roster at once: its next click is saved on top of it.
    EXPECT_EQ(bank.bank.countText(2), QStringLiteral("7"));
    plus(bank, 3, 1);
    Click(bank.ExitButton);
    EXPECT_EQ(pointsOnFile().value(2), QStringLiteral("8"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(RosterHolders, ADeleteMovesTheValuesOnFileWithTheirRows)
{
    BankBoard& bank = board();
    RosterEditor& edit = editor();
    edit.DeleteStudent_Click(0); // Ann goes; Bo and Zoe move up
    plus(bank, 3, 2);            // Zoe, still in slot 3 on the board and on file
    Click(bank.ExitButton);

    Click(edit.SaveRosterButton);

    EXPECT_EQ(namesOnFile(), (QStringList{QStringLiteral("Bo"), QStringLiteral("Zoe"), QString()}));
    EXPECT_EQ(pointsOnFile(), (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0")}));
    EXPECT_EQ(bank.Panel[1].StudentLBL.caption(), QStringLiteral("Zoe"));
    EXPECT_EQ(bank.bank.countText(1), QStringLiteral("5"));
}

TEST_F(RosterHolders, WindowsActingOnTheOldClassCloseAndAreNamed)
{
    SaveListFile(rosters::RosterFile(bank::kPointMenuStem, kRoster), {bank::kOn});
    BankBoard& bank = board();
    Click(bank.Panel[0].Add1GREEN);
    ASSERT_NE(forms::find<GivePoints>(), nullptr);
    OpenRewardsMenu();
    ASSERT_NE(forms::find<RewardsMenu>(), nullptr);
    RosterEditor& edit = editor();
    messages.clear();

    Click(edit.SaveRosterButton);
    settle();

    EXPECT_EQ(forms::find<GivePoints>(), nullptr);
    EXPECT_EQ(forms::find<RewardsMenu>(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Room 1"))) << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("the give-points window")));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("the rewards menu")));
    EXPECT_TRUE(bank.holdsSetUp());
}

TEST_F(RosterHolders, ABoardThatCannotTakeTheSavedRosterClosesWithoutSaving)
{
    BankBoard& bank = board();
    plus(bank, 1, 1);
    RosterEditor& edit = editor(); // Ann has 2 on file
    plus(bank, 1, 5);              // never saved: the board cannot take the saved roster
    const QString switchFile = rosters::RosterFile(bank::kShowPointsStem, kRoster);
    removeFile(switchFile);
    ASSERT_TRUE(QDir().mkpath(pathOf(switchFile)));

    Click(edit.SaveRosterButton);
    settle();

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), switchFile);
    EXPECT_EQ(forms::find<BankBoard>(), nullptr);
    EXPECT_EQ(pointsOnFile().value(0), QStringLiteral("2"));
}

TEST_F(RosterHolders, TheSortResetsTheBoardAtOnce)
{
    BankBoard& bank = board();
    RosterEditor& edit = editor();
    edit.AtoZNameReorderandRESET();
    EXPECT_EQ(bank.bank.countText(2), QStringLiteral("0"));
    plus(bank, 3, 1);
    Click(bank.ExitButton);
    Click(edit.SaveRosterButton);
    EXPECT_EQ(pointsOnFile(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));
}

} // namespace
} // namespace quillon::test
