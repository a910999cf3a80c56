// The bank board's sidebar: hidden points and their file, the point-menu switch, mute, and
// the point message's hold, slide and dismissal.
#include "support/bank_fixture.h"

namespace quillon::test {
namespace {

using BankSwitches = BankFixture;

// The sidebar is driven by calling the board's click and timer handlers directly, so the tests
// count ticks instead of waiting. Its three switches are kept in different ways. Hidden points are
// written to the roster's file at each click, the point menu is written when the board exits, and
// mute lives in the window alone. Several tests therefore look at the file both before and after
// the step that should write it, or set the board up again to see what is carried over.
const QString kQuestion = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\Question.bmp");
const QString kAbsent = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\Absent.bmp");
const QString kShowPoints = QStringLiteral("ShowPoints");
const QString kPointMenu = QStringLiteral("PointMenuOnorOff");

// Goes through all the panels, those without a student included, since hiding covers the whole
// board. The Hide button itself must be gone while the points are hidden.
void expectHidden(const BankBoard& board)
{
    EXPECT_TRUE(board.questionMarkMode());
    EXPECT_FALSE(board.HidePointsButton.visible());
    EXPECT_EQ(board.bank.ShowPointsTXT, QStringLiteral("OFF"));
    for (const StudentPanel& panel : board.Panel) {
        EXPECT_TRUE(panel.QuestionMark.visible());
        EXPECT_EQ(panel.QuestionMark.picture().path, kQuestion);
        EXPECT_FALSE(panel.StudentPointsLBL.visible());
    }
}

TEST_F(BankSwitches, HiddenPointsComeBackFromTheRostersFileAndEveryClickWritesIt)
{
    // A count shown as text is hidden too.
    writeRoster(QStringLiteral("1"), namesOf(31), {QStringLiteral("5"), QStringLiteral("150")});
    SaveListFile(rosters::RosterFile(kShowPoints, QStringLiteral("1")), {QStringLiteral("OFF")});
    BankBoard& board = boardOn(QStringLiteral("1"));
    expectHidden(board);
    EXPECT_EQ(linesOf(kShowPoints, QStringLiteral("1")), QStringList{QStringLiteral("OFF")});

    // Counts changed while hidden show when the points are shown again.
    board.bank.PointCountLBL[0] = 6;
    // CheckPointNumbers takes the slot number, so 1 here is entry 0 of the counts. Refreshing one
    // panel must not uncover its points while they are hidden.
    board.CheckPointNumbers(1);
    EXPECT_EQ(panelOf(board, 1).QuestionMark.picture().path, kQuestion);
    board.ShowPointsButton_Click();
    EXPECT_FALSE(board.questionMarkMode());
    // The picture is that of the 6 held in memory, not of the 5 the file was written with.
    EXPECT_EQ(panelOf(board, 1).QuestionMark.picture().path, QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\6.bmp"));
    // 150 is above the 100 that pictures go up to, so this slot comes back as text.
    EXPECT_TRUE(panelOf(board, 2).StudentPointsLBL.visible());
    EXPECT_EQ(panelOf(board, 2).StudentPointsLBL.caption(), QStringLiteral("150"));
    EXPECT_EQ(linesOf(kShowPoints, QStringLiteral("1")), QStringList{QStringLiteral("ON")});

    board.HidePointsButton_Click();
    expectHidden(board);
    EXPECT_EQ(linesOf(kShowPoints, QStringLiteral("1")), QStringList{QStringLiteral("OFF")});
}

TEST_F(BankSwitches, TheShowPointsFileAppliesOnlyOnOrOff)
{
    // The board enters roster 2 with its points hidden, which shows whether a line was applied.
    // "on" is not recognised: the points stay hidden and the file keeps its text. " OFF " counts
    // without its spaces and is rewritten as "OFF". Of two lines the last one wins, and a missing
    // file reads as ON and is made.
    const struct {
        QStringList lines; // nothing: the file is missing
        bool hidden;       // after a board that hid its points is set up for roster 2
        QStringList after;
    } cases[] = {
        {{QStringLiteral("ON")}, false, {QStringLiteral("ON")}},
        {{QStringLiteral(" OFF ")}, true, {QStringLiteral("OFF")}},
        {{QStringLiteral("on")}, true, {QStringLiteral("on")}},
        {{QStringLiteral("OFF"), QStringLiteral("ON")}, false, {QStringLiteral("ON")}},
        {{}, false, {QStringLiteral("ON")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        writeRoster(QStringLiteral("1"), namesOf(3));
        writeRoster(QStringLiteral("2"), namesOf(4), {}, QStringLiteral("Room 14"));
        if (c.lines.isEmpty())
            removeFile(rosters::RosterFile(kShowPoints, QStringLiteral("2")));
        else
            SaveListFile(rosters::RosterFile(kShowPoints, QStringLiteral("2")), c.lines);
        BankBoard& board = boardOn(QStringLiteral("1"));
        // Without this click the points would already be showing, and a line that is ignored would
        // look the same as ON.
        board.HidePointsButton_Click();
        boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));
        EXPECT_EQ(board.bank.RosterNumTXT, QStringLiteral("2"));
        EXPECT_EQ(board.questionMarkMode(), c.hidden);
        EXPECT_EQ(linesOf(kShowPoints, QStringLiteral("2")), c.after);
        EXPECT_TRUE(failures.empty());
        // The board is closed and settled here so that the next row does not begin with the state
        // this one left.
        board.Close();
        settle();
    }
}

TEST_F(BankSwitches, AbsentMarksShowOverHiddenPointsAndEndWithTheClass)
{
    writeRoster(QStringLiteral("1"), namesOf(3));
    writeRoster(QStringLiteral("2"), namesOf(3), {}, QStringLiteral("Room 14"));
    BankBoard& board = boardOn(QStringLiteral("1"));
    // This sets the mark in memory only. The panel goes on showing the question mark until the
    // board is set up again.
    board.bank.AbsentText[1] = true;
    board.HidePointsButton_Click();
    EXPECT_EQ(panelOf(board, 2).QuestionMark.picture().path, kQuestion);
    // Setting up the same class keeps the absent marks and draws the panels anew, and now the mark
    // comes before the question mark.
    boardOn(QStringLiteral("1"));
    EXPECT_EQ(panelOf(board, 2).QuestionMark.picture().path, kAbsent);

    // Another class: nobody is absent, and its own switch shows its points.
    boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));
    EXPECT_FALSE(board.bank.AbsentText[1]);
    EXPECT_FALSE(board.questionMarkMode());
    EXPECT_EQ(panelOf(board, 2).QuestionMark.picture().path, QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\0.bmp"));
}

TEST_F(BankSwitches, ThePointMenuSwitchIsReadAtSetUpAndWrittenAtExit)
{
    writeRoster(QStringLiteral("1"), namesOf(3));
    SaveListFile(rosters::RosterFile(kPointMenu, QStringLiteral("1")), {QStringLiteral("OFF")});
    BankBoard& board = boardOn(QStringLiteral("1"));
    EXPECT_FALSE(board.pointMenuOn());
    // The button shown is the one that can be clicked next: PointMenuOn while the menu is off,
    // PointMenuOff while it is on.
    EXPECT_TRUE(board.PointMenuOn.visible());
    EXPECT_FALSE(board.PointMenuOff.visible());

    board.PointMenuOn_Click();
    EXPECT_TRUE(board.pointMenuOn());
    EXPECT_TRUE(board.PointMenuOff.visible());
    // The click has changed the board but not the file, which follows at Exit.
    EXPECT_EQ(linesOf(kPointMenu, QStringLiteral("1")), QStringList{QStringLiteral("OFF")});
    board.ExitButton_Click();
    EXPECT_EQ(linesOf(kPointMenu, QStringLiteral("1")), QStringList{QStringLiteral("ON")});
    EXPECT_FALSE(board.visible());
}

TEST_F(BankSwitches, AMissingPointMenuFileReadsOnAndTheNextSaveMakesIt)
{
    writeRoster(QStringLiteral("1"), namesOf(3));
    removeFile(rosters::RosterFile(kPointMenu, QStringLiteral("1")));
    BankBoard& board = boardOn(QStringLiteral("1"));
    EXPECT_TRUE(board.pointMenuOn());
    EXPECT_TRUE(failures.empty());
    // Turning the menu off first makes the new file hold OFF, so it must come from the board's
    // state and not from the ON that a missing file reads as.
    board.PointMenuOff_Click();
    board.ExitButton_Click();
    EXPECT_EQ(linesOf(kPointMenu, QStringLiteral("1")), QStringList{QStringLiteral("OFF")});
}

TEST_F(BankSwitches, MuteStopsTheSoundAndLastsAsLongAsTheWindow)
{
    writeRoster(QStringLiteral("1"), namesOf(3));
    BankBoard& board = boardOn(QStringLiteral("1"));
    EXPECT_TRUE(board.soundsOn());
    // Stops are counted from here, so any made during the opening do not matter.
    const int stopsBefore = stops;
    board.MuteOffButton_Click();
    EXPECT_EQ(stops, stopsBefore + 1);
    EXPECT_FALSE(board.soundsOn());
    EXPECT_TRUE(board.MuteOnButton.visible());

    board.ExitButton_Click();
    // Exit only hides the board. Opening it again brings back the same window, still muted, and
    // this is why board can be used further on.
    EXPECT_FALSE(boardOn(QStringLiteral("1")).soundsOn());
    board.MuteONButton_Click();
    EXPECT_TRUE(board.soundsOn());
    EXPECT_TRUE(played.empty());
    // Muted once more, so that sounds being on at the end can only come from a new window.
    board.MuteOffButton_Click();

    // After this close and settle the old window is gone, and board must not be used again.
    board.Close(forms::CloseReason::User);
    settle();
    EXPECT_TRUE(boardOn(QStringLiteral("1")).soundsOn());
}

TEST_F(BankSwitches, ThePointMessageHoldsSlidesAndStops)
{
    writeRoster(QStringLiteral("1"), namesOf(3));
    BankBoard& board = boardOn(QStringLiteral("1"));
    EXPECT_FALSE(board.PointMessageBack.visible());
    // 15000 is where the message is parked, beyond the right edge of a board 14700 wide.
    EXPECT_EQ(board.PointMessageBack.left(), 15000);
    EXPECT_EQ(board.Timer1.interval(), 16);

    board.OpenPointMessage();
    auto ticks = [&board](int count) {
        for (int i = 0; i < count; ++i)
            board.Timer1_Timer();
    };
    // The message holds for 200 ticks and then moves down 15 a tick. Tick 201 gives 6240 + 15 =
    // 6255, tick 433 gives 6240 + 233 * 15 = 9735, and tick 501 gives 6240 + 301 * 15 = 10755.
    // That last tick also stops the timer and sets the counter back to 0, while the message stays
    // visible.
    ticks(200);
    EXPECT_EQ(board.PointMessageBack.top(), 6240);
    EXPECT_EQ(board.PointMessageBack.left(), 1680);
    ticks(1);
    EXPECT_EQ(board.PointMessageBack.top(), 6255);
    ticks(232); // tick 433
    EXPECT_EQ(board.PointMessageBack.top(), 9735);
    EXPECT_TRUE(board.Timer1.enabled());
    ticks(68); // tick 501
    EXPECT_EQ(board.PointMessageBack.top(), 10755);
    EXPECT_FALSE(board.Timer1.enabled());
    EXPECT_EQ(board.MsgTimerLBL.text(), QStringLiteral("0"));
    EXPECT_TRUE(board.PointMessageBack.visible());

    // A second message restarts the hold; a click on any part of it takes it away.
    board.OpenPointMessage();
    // 250 ticks are 50 past the hold, so the message has already begun to slide when it is opened
    // again.
    ticks(250);
    board.OpenPointMessage();
    EXPECT_EQ(board.PointMessageBack.top(), 6240);
    EXPECT_EQ(board.MsgTimerLBL.text(), QStringLiteral("0"));
    // The parts have different types, and the list needs one common pointer type.
    for (forms::Control* part : {static_cast<forms::Control*>(&board.PointMessageBack), static_cast<forms::Control*>(&board.MsgValue),
                                 static_cast<forms::Control*>(&board.MsgStudentNameLBL), static_cast<forms::Control*>(&board.BigAvatar)}) {
        // The click in the pass before took the message away, so each part needs it opened anew.
        board.OpenPointMessage();
        ticks(10);
        part->onClick();
        EXPECT_FALSE(board.PointMessageBack.visible()) << part->name().toStdString();
        EXPECT_EQ(board.PointMessageBack.left(), 15000);
        EXPECT_FALSE(board.Timer1.enabled());
        EXPECT_EQ(board.MsgTimerLBL.text(), QStringLiteral("0"));
    }
}

} // namespace
} // namespace quillon::test
