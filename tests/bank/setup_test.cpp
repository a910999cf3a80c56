// The bank board opened on a class: which panels show and where, what each slot holds, the
// count pictures and texts, a missing picture, and a set-up that cannot finish.
#include "support/bank_fixture.h"

#include <QFontMetrics>
#include <csignal>
#include <sys/resource.h>

namespace quillon::test {
namespace {

using BankSetUp = BankFixture;

// Each test writes roster files to disk, opens the board on them through boardOn, and compares the
// panels and the bank's fields with what was written. Calling boardOn again while a board is open
// sets that same board up for the class named, so a test can look for leftovers of the class
// before. Problems met on the way gather in failures, which tells a set-up that went through from
// one that was reported. Panels are numbered from 1, while the bank's arrays and the lines of a
// file count from 0.
const QString kNumbers = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\");

// One row of the size table. The names written and the panels expected are kept apart so that a
// row can hold 31 names under a count of 3 and prove that the count decides.
struct ClassSize {
    QString studentCount; // as the count file holds it
    int names;
    int shown;
};

TEST_F(BankSetUp, TheCountFileSaysHowManyPanelsShow)
{
    // A count that is no count ("32", "") fails the opening: see the roster files' tests.
    const ClassSize sizes[] = {
        {QStringLiteral("0"), 0, 0},   {QStringLiteral("1"), 1, 1},   {QStringLiteral("30"), 30, 30},
        {QStringLiteral("31"), 31, 31}, {QStringLiteral("05"), 5, 5},  {QStringLiteral(" 5"), 5, 5},
        {QStringLiteral("3"), 31, 3},
    };
    // Each row has its own class name, so the caption check cannot pass on the caption of the row
    // before. The sizes also fall, from 31 to 5 and from 5 to 3, so panels shown earlier have to
    // be hidden again.
    for (const ClassSize& size : sizes) {
        SCOPED_TRACE(size.studentCount.toStdString());
        writeRoster(QStringLiteral("1"), namesOf(size.names), {}, QStringLiteral("Room ") + size.studentCount,
                    size.studentCount);
        BankBoard& board = boardOn(QStringLiteral("1"), QStringLiteral("Room ") + size.studentCount);
        QList<int> expected;
        // Comparing slot numbers, not just how many, also proves that the panels shown run from 1
        // without a gap. For a count of 0 the list stays empty.
        for (int slot = 1; slot <= size.shown; ++slot)
            expected.append(slot);
        EXPECT_EQ(shownPanels(board), expected);
        EXPECT_TRUE(board.visible());
        EXPECT_EQ(board.caption(), QStringLiteral("Student Bank -  Room ") + size.studentCount);
    }
    // " 5" and "05" are read as 5, so they show five panels.
}

TEST_F(BankSetUp, PanelsStandSixAcrossWithTheLastOnTheSidebar)
{
    writeRoster(QStringLiteral("1"), namesOf(31));
    BankBoard& board = boardOn(QStringLiteral("1"));
    // Panels stand 2040 apart across and 1920 down. Slot 30 is the sixth of the fifth row: 120 + 5
    // * 2040 = 10320 and 120 + 4 * 1920 = 7800. Slot 31 leaves the grid and stands at 12525, which
    // is 165 right of the sidebar's edge.
    const struct {
        int slot, left, top;
    } places[] = {{1, 120, 120}, {6, 10320, 120}, {7, 120, 2040}, {30, 10320, 7800}, {31, 12525, 120}};
    for (const auto& p : places) {
        EXPECT_EQ(panelOf(board, p.slot).StudentBankBack.left(), p.left) << p.slot;
        EXPECT_EQ(panelOf(board, p.slot).StudentBankBack.top(), p.top) << p.slot;
    }
    EXPECT_EQ(board.Sidebar.left(), 12360);
    EXPECT_EQ(board.width(), 14700);
    // Controls inside a panel need not stand alike: panel 1 has this one 5 further right than
    // panel 2.
    EXPECT_EQ(panelOf(board, 1).Add1GREEN.left(), 15);
    EXPECT_EQ(panelOf(board, 2).Add1GREEN.left(), 10);
}

TEST_F(BankSetUp, EachSlotGetsItsNameBannerAvatarAndCount)
{
    writeRoster(QStringLiteral("1"), namesOf(3), {QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("12")});
    // Only the first line names the bear. The rest hold the default avatar, which is what slot 31
    // is checked for below.
    SaveListFile(rosters::RosterFile(rosters::stem::Avatars, QStringLiteral("1")),
                 padded({QStringLiteral("\\ResourceFiles\\Avatars\\BearAvatar.bmp")}, rosters::kDefaultAvatar));
    BankBoard& board = boardOn(QStringLiteral("1"));

    EXPECT_EQ(panelOf(board, 1).StudentLBL.caption(), QStringLiteral("Olivia"));
    EXPECT_EQ(panelOf(board, 3).StudentLBL.caption(), QStringLiteral("Emma"));
    EXPECT_EQ(panelOf(board, 4).StudentLBL.caption(), QString());
    EXPECT_EQ(panelOf(board, 1).Avatar.picture().path, QStringLiteral("\\ResourceFiles\\Avatars\\BearAvatar.bmp"));
    // Every slot gets its pictures, hidden panels too.
    EXPECT_EQ(panelOf(board, 31).Avatar.picture().path, rosters::kDefaultAvatar);
    // DefaultNameBack counts from 0, so slot 1 asks for 0 and slot 31 for 30.
    EXPECT_EQ(panelOf(board, 1).StudentNameBack.picture().path, rosters::DefaultNameBack(0));
    EXPECT_EQ(panelOf(board, 31).StudentNameBack.picture().path, rosters::DefaultNameBack(30));
    EXPECT_EQ(panelOf(board, 3).QuestionMark.picture().path, kNumbers + QStringLiteral("12.bmp"));
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("4"));
    EXPECT_EQ(board.bank.RosterNumTXT, QStringLiteral("1"));
    EXPECT_EQ(board.PrevClassNameTXT.text(), QStringLiteral("Room 12"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankSetUp, ShortFilesLeaveNothingOfTheClassBefore)
{
    // Six students with 9 each make a leftover easy to see: slots 2 and 3 would still show a name
    // or a 9 after the switch to roster 2.
    writeRoster(QStringLiteral("1"), namesOf(6), {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"),
                                                 QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9")});
    writeRoster(QStringLiteral("2"), {}, {}, QStringLiteral("Room 14"), QStringLiteral("2"));
    // These short lists replace files that writeRoster has just made, so they must be saved after
    // it.
    SaveListFile(rosters::RosterFile(rosters::stem::Names, QStringLiteral("2")), {QStringLiteral("Bo"), QStringLiteral("Student Name")});
    SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, QStringLiteral("2")), {QStringLiteral("3")});
    SaveListFile(rosters::RosterFile(rosters::stem::Avatars, QStringLiteral("2")), {});
    boardOn(QStringLiteral("1"));
    BankBoard& board = boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));

    EXPECT_EQ(panelOf(board, 1).StudentLBL.caption(), QStringLiteral("Bo"));
    // The placeholder name marks a slot without a student.
    EXPECT_EQ(panelOf(board, 2).StudentLBL.caption(), QString());
    EXPECT_EQ(panelOf(board, 3).StudentLBL.caption(), QString());
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("3"));
    // The account file of roster 2 has one line, so slot 2 has no count of its own and reads 0,
    // not the 9 of roster 1.
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("0"));
    EXPECT_EQ(board.bank.StudentAvatarPathTXT[0], rosters::kDefaultAvatar);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankSetUp, WholeCountsUpTo100ShowTheirPictureAndOthersTheirText)
{
    // The picture is named after the number and not after the text: "07" leads to 7.bmp and "-0"
    // to 0.bmp. From 101 up and below 0 the text stands in.
    const struct {
        QString count;
        QString picture; // empty: the text shows
    } cases[] = {
        {QStringLiteral("0"), QStringLiteral("0.bmp")},   {QStringLiteral("100"), QStringLiteral("100.bmp")},
        {QStringLiteral("07"), QStringLiteral("7.bmp")},  {QStringLiteral("-0"), QStringLiteral("0.bmp")},
        {QStringLiteral("101"), QString()},               {QStringLiteral("1000"), QString()},
        {QStringLiteral("-3"), QString()},
    };
    QStringList counts;
    for (const auto& c : cases)
        counts.append(c.count);
    // One student for each case puts case 0 in slot 1, case 1 in slot 2 and so on, so one opening
    // covers the whole table.
    writeRoster(QStringLiteral("1"), namesOf(static_cast<int>(counts.size())), counts);
    BankBoard& board = boardOn(QStringLiteral("1"));

    for (int slot = 1; slot <= counts.size(); ++slot) {
        const auto& c = cases[slot - 1];
        SCOPED_TRACE(c.count.toStdString());
        const StudentPanel& panel = panelOf(board, slot);
        // Picture and text exclude each other, so both are checked for every slot.
        EXPECT_EQ(panel.QuestionMark.visible(), !c.picture.isEmpty());
        EXPECT_EQ(panel.StudentPointsLBL.visible(), c.picture.isEmpty());
        if (c.picture.isEmpty())
            EXPECT_EQ(panel.StudentPointsLBL.caption(), c.count);
        else
            EXPECT_EQ(panel.QuestionMark.picture().path, kNumbers + c.picture);
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(BankSetUp, AMissingPictureShowsTheDefaultAndEachFileIsToldOnce)
{
    writeRoster(QStringLiteral("1"), namesOf(4));
    // Entries 1 and 2 belong to slots 2 and 3. Slots 1 and 4 keep the default avatar and must
    // raise no failure.
    QStringList avatars = padded({}, rosters::kDefaultAvatar);
    avatars[1] = QStringLiteral("\\ResourceFiles\\Avatars\\Gone.bmp");
    avatars[2] = QStringLiteral("\\ResourceFiles\\Avatars\\AlsoGone.bmp");
    SaveListFile(rosters::RosterFile(rosters::stem::Avatars, QStringLiteral("1")), avatars);
    BankBoard& board = boardOn(QStringLiteral("1"));
    // The second set-up reads the same two missing names again, yet the list below still holds two
    // failures and not four.
    boardOn(QStringLiteral("1"), QStringLiteral("Room 12 again")); // set up afresh

    // This has to be an ASSERT, because the lines below index into failures.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].failure.file(), QStringLiteral("\\ResourceFiles\\Avatars\\Gone.bmp"));
    EXPECT_EQ(failures[1].failure.file(), QStringLiteral("\\ResourceFiles\\Avatars\\AlsoGone.bmp"));
    // A picture that is missing gives way to the one in the board's design, while slot 4 shows the
    // avatar its own line names.
    EXPECT_EQ(panelOf(board, 2).Avatar.picture().path, board.design(QStringLiteral("Avatar")).path);
    EXPECT_EQ(panelOf(board, 4).Avatar.picture().path, rosters::kDefaultAvatar);
    EXPECT_EQ(board.bank.RosterNumTXT, QStringLiteral("1"));
    EXPECT_EQ(shownPanels(board).size(), 4);
}

TEST_F(BankSetUp, ASetUpThatCannotReadEveryFileLeavesTheBoardAsItWas)
{
    writeRoster(QStringLiteral("1"), namesOf(5), {QStringLiteral("7")});
    writeRoster(QStringLiteral("2"), namesOf(9), {}, QStringLiteral("Room 14"));
    // Only this one file is gone. The other files of roster 2 can be read, so a set-up that
    // applied them as it went would show nine panels instead of five.
    removeFile(rosters::RosterFile(rosters::stem::NameBacks, QStringLiteral("2")));
    BankBoard& board = boardOn(QStringLiteral("1"));
    // This changes the count in memory while the file still says 7. An 8 afterwards proves that
    // the failed set-up neither replaced the counts nor read roster 1 again.
    board.bank.PointCountLBL[0] = 8;

    boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(board.bank.RosterNumTXT, QStringLiteral("1"));
    EXPECT_EQ(board.caption(), QStringLiteral("Student Bank -  Room 12"));
    EXPECT_EQ(shownPanels(board).size(), 5);
    EXPECT_EQ(panelOf(board, 1).StudentLBL.caption(), QStringLiteral("Olivia"));
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("8"));
    EXPECT_TRUE(board.lastSetUp.sameClass(QStringLiteral("1"), QStringLiteral("Room 12")));
    // Roster 2 was not recorded: choosing it again tries again; Exit writes roster 1 only.
    const QByteArray roster2Points = bytesOf(rosters::RosterFile(rosters::stem::BankAccount, QStringLiteral("2")));
    board.ExitButton_Click();
    // Exit saves the 8 that until now was held only in memory.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, QStringLiteral("1"))[0], QStringLiteral("8"));
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::BankAccount, QStringLiteral("2"))), roster2Points);
}

TEST_F(BankSetUp, ASwitchFileThatCannotBeRewrittenIsToldAndTheClassStillOpens)
{
    writeRoster(QStringLiteral("1"), namesOf(4));
    // Without its line end, so the board writes it afresh as it opens.
    writeBytes(rosters::RosterFile(QStringLiteral("ShowPoints"), QStringLiteral("1")), "OFF");
    // The disk takes no file longer than four bytes: "OFF" and its line end are five.
    rlimit previous{};
    // The limit holds for the whole process, so the old value is kept to be put back.
    getrlimit(RLIMIT_FSIZE, &previous);
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the board can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    // Only the soft limit is lowered. With the hard limit left alone, the process may raise it
    // again afterwards.
    tiny.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &tiny);
    BankBoard& board = boardOn(QStringLiteral("1"));
    // Both are put back before the first check, since a failing ASSERT leaves the test at once and
    // would keep the limit on for the tests after it.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(board.caption(), QStringLiteral("Student Bank -  Room 12"));
    // The "OFF" was still read and applied, although writing it back failed.
    EXPECT_TRUE(board.questionMarkMode());
    EXPECT_EQ(shownPanels(board).size(), 4);
}

TEST_F(BankSetUp, ANewBoardThatCannotSetUpStaysHiddenAndWritesNothing)
{
    writeRoster(QStringLiteral("1"), namesOf(5));
    // The file goes before the first opening, so there is no earlier class for the board to keep.
    removeFile(rosters::RosterFile(rosters::stem::Names, QStringLiteral("1")));
    BankBoard& board = boardOn(QStringLiteral("1"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(board.visible());
    EXPECT_FALSE(board.holdsSetUp());
    // Taken after the failed opening, so the comparison covers just what closing does.
    const QByteArray before = bytesOf(rosters::RosterFile(rosters::stem::BankAccount, QStringLiteral("1")));
    board.Close(forms::CloseReason::User);
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::BankAccount, QStringLiteral("1"))), before);
}

TEST_F(BankSetUp, NamesShowAsTypedNeverAsMarkup)
{
    writeRoster(QStringLiteral("1"), {QStringLiteral("<b>Bo</b>")});
    BankBoard& board = boardOn(QStringLiteral("1"));
    const forms::Label& label = panelOf(board, 1).StudentLBL;
    EXPECT_EQ(label.shownText(), QStringLiteral("<b>Bo</b>"));
    // Drawn as text: its letters take the room of every character typed.
    EXPECT_GT(label.shownTextRect().width(), QFontMetrics(label.shownFont()).horizontalAdvance(QStringLiteral("Bo")) * 3);
}

} // namespace
} // namespace quillon::test
