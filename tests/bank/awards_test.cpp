// Giving and taking points in the two point windows: the fixed awards and the categories, the
// count everywhere it shows, the floor at 0, the point message, and the student a window acts on.
#include "bank/CountDisplay.h"
#include "support/bank_points_fixture.h"

namespace quillon::test {
namespace {

// The expected results rest on the first class's opening counts: students 1 to 5 start with 7, 3,
// 0, 150 and 10 points. Slots count from 1, while the board's arrays and countText() count from 0,
// hence the slot - 1 in the tests.
class PointAwards : public PointWindowsFixture {
protected:
    // Each case starts from the class as written: the board closes (saving) and its files are
    // written anew.
    void freshBoard()
    {
        // The order matters: closing saves the old board's counts, so the files are rewritten only
        // after that, or the save would put the last row's counts back over the new ones.
        forms::close<BankBoard>();
        settle();
        SetUp();
    }
};

const QString kNumbers = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\");

struct AwardCase {
    const char* what;
    int slot;
    int button;   // 1..3 the fixed awards (top to bottom), or 10 + box for a category
    QString value; // the category's value, when one is clicked
    QString count; // after the award
    QString line;  // the message's award line
};

void clickAward(PointsDialog& dialog, int button)
{
    // Both arrays are used from 1. Button 13 is Category[3], whose value stands at index 2 of the
    // values file; 1 to 3 go to AwardButton as they are.
    if (button > 10)
        Click(dialog.Category[button - 10]);
    else
        Click(dialog.AwardButton[button]);
}

TEST_F(PointAwards, GivingAddsToTheCountAndSaysWhy)
{
    // Giving has no floor and puts a plus before a category's value as stored. "03" counts as 3,
    // so 7 becomes 10 under "+03"; "-5" takes 3 down to -2 and reads "+-5".
    const AwardCase cases[] = {
        {"plus one", 1, 3, {}, QStringLiteral("8"), QStringLiteral("+1 Point!")},
        {"plus two", 1, 2, {}, QStringLiteral("9"), QStringLiteral("+2 Points!")},
        {"plus five past 100", 4, 1, {}, QStringLiteral("155"), QStringLiteral("+5 Points!")},
        {"category", 1, 13, QStringLiteral("03"), QStringLiteral("10"), QStringLiteral("+03 for Being Respectful")},
        {"category negative", 2, 13, QStringLiteral("-5"), QStringLiteral("-2"), QStringLiteral("+-5 for Being Respectful")},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second row would start from the 8 the first one left instead of from 7.
        freshBoard();
        QStringList values = padded({}, QStringLiteral("1")).mid(0, 8);
        values[2] = c.value.isEmpty() ? QStringLiteral("1") : c.value;
        // Written before giveTo(), since the window reads the category files as it opens.
        writeSet(rosters::stem::GiveValues, values);
        boardOn(one);
        played.clear();
        const QString before = board().bank.countText(c.slot - 1);

        GivePoints* dialog = giveTo(c.slot);
        ASSERT_NE(dialog, nullptr);
        clickAward(*dialog, c.button);

        const Shown shown = shownCount(c.slot);
        EXPECT_EQ(shown.stored, c.count) << "from " << before.toStdString();
        EXPECT_EQ(board().MsgValue.caption(), c.line);
        EXPECT_EQ(board().MsgStudentNameLBL.caption(), SampleClassNames()[c.slot - 1]);
        EXPECT_EQ(board().PointMessageBack.picture().path, QStringLiteral("\\ResourceFiles\\BankArtwork\\PositivePointBack3.bmp"));
        EXPECT_TRUE(board().PointMessageBack.visible());
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].relative, QStringLiteral("\\chaching.WAV"));
        EXPECT_EQ(forms::find<GivePoints>(), nullptr) << "one award closes the window";
        EXPECT_TRUE(failures.empty());
        settle();
    }
}

TEST_F(PointAwards, TakingNeverLeavesACountBelowZeroAnywhereItShows)
{
    // Taking stops at 0: 3 - 5 and 3 - 4 would be negative and give 0, while 150 - 2 gives 148.
    // The message still names the full amount, even when fewer points were there to take. A
    // category's value is shown as stored, with no sign added, and a positive one adds: 10 + 1 =
    // 11.
    const AwardCase cases[] = {
        {"three minus five", 2, 1, {}, QStringLiteral("0"), QStringLiteral("-5 Points!")},
        {"zero minus one", 3, 3, {}, QStringLiteral("0"), QStringLiteral("-1 Point!")},
        {"one minus one", 2, 3, {}, QStringLiteral("2"), QStringLiteral("-1 Point!")},
        {"minus two past 100", 4, 2, {}, QStringLiteral("148"), QStringLiteral("-2 Points!")},
        {"category", 5, 12, QStringLiteral("-3"), QStringLiteral("7"), QStringLiteral("-3 for Talking")},
        {"category that adds", 5, 12, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("1 for Talking")},
        {"category below zero", 2, 12, QStringLiteral("-4"), QStringLiteral("0"), QStringLiteral("-4 for Talking")},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshBoard();
        QStringList values = padded({}, QStringLiteral("-1")).mid(0, 8);
        if (!c.value.isEmpty())
            values[1] = c.value;
        writeSet(rosters::stem::TakeValues, values);
        boardOn(one);
        played.clear();

        // The options panel shows the student too. It covers the panel's -1, which a teacher
        // reaches once it is closed; the -1 is given here while it shows.
        Click(board().Panel[c.slot - 1].StudentLBL);
        forms::Dispatch(forms::EventSource{&board(), nullptr, "click"}, [&] { board().Minus1RED_Click(c.slot - 1); });
        TakeAwayPoints* dialog = forms::find<TakeAwayPoints>();
        ASSERT_NE(dialog, nullptr);
        clickAward(*dialog, c.button);

        const Shown shown = shownCount(c.slot);
        EXPECT_EQ(shown.stored, c.count);
        EXPECT_EQ(shown.panelText, c.count);
        // The award has already closed the window, so its label is read through the pointer kept
        // from before, ahead of the settle() that ends the row. The header must have been brought
        // to the new count too.
        EXPECT_EQ(dialog->StudentPointsLBL.caption(), c.count);
        EXPECT_EQ(board().PointsLBL.caption(), QStringLiteral("Student currently has %1 points.").arg(c.count));
        // Of the counts expected here only 148 is shown without a number picture, and for it the
        // picture path must be empty. A count of 11 must name the picture 11.bmp under kNumbers.
        const bool asPicture = c.count != QLatin1String("148");
        EXPECT_EQ(shown.picture, asPicture ? kNumbers + c.count + QStringLiteral(".bmp") : QString());
        EXPECT_EQ(board().MsgValue.caption(), c.line);
        EXPECT_EQ(board().PointMessageBack.picture().path, QStringLiteral("\\ResourceFiles\\BankArtwork\\NegativePointBack2.bmp"));
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].relative, QStringLiteral("\\Takeaway.WAV"));
        // Closed for good: nothing reads the window back into being.
        EXPECT_EQ(forms::find<TakeAwayPoints>(), nullptr);
        EXPECT_TRUE(failures.empty());
        settle();
    }
}

// Taking comes first so that giving has both colours to replace. A message that set just one of
// them would leave the other as the previous message had it, and the later checks would see that.
TEST_F(PointAwards, EachMessageSetsBothItsColours)
{
    boardOn(one);
    Click(takeFrom(1)->Minus1Button);
    EXPECT_EQ(board().MsgStudentNameLBL.foreColor(), QColor(Qt::white));
    EXPECT_EQ(board().MsgValue.foreColor(), QColor(255, 255, 128));
    settle();
    Click(giveTo(1)->Add1Button);
    EXPECT_EQ(board().MsgStudentNameLBL.foreColor(), QColor(Qt::blue));
    EXPECT_EQ(board().MsgValue.foreColor(), QColor(Qt::black));
}

TEST_F(PointAwards, MutedBoardAwardsWithoutASound)
{
    boardOn(one);
    board().MuteOffButton_Click();
    played.clear();
    Click(giveTo(1)->Add2Button);
    settle();
    Click(takeFrom(1)->Minus1Button);
    EXPECT_TRUE(played.empty());
    // The awards still count while the board is muted: 7 + 2 - 1 = 8.
    EXPECT_EQ(board().bank.countText(0), QStringLiteral("8"));
}

TEST_F(PointAwards, AnAbsentMarkGivesWayToTheNewCount)
{
    boardOn(one);
    // Only the panel's label gets the mark; the stored count stays 0. The award works from the
    // stored count, so 0 + 5 puts "5" over the mark.
    board().Panel[2].StudentPointsLBL.setCaption(bank::kAbsentMark);
    Click(giveTo(3)->Add5Button);
    EXPECT_EQ(panelOf(board(), 3).StudentPointsLBL.caption(), QStringLiteral("5"));
}

TEST_F(PointAwards, TheHeaderShowsTheStudentTheWindowOpenedFor)
{
    QStringList avatars = padded({}, rosters::kDefaultAvatar);
    avatars[1] = QStringLiteral("\\ResourceFiles\\Avatars\\BearAvatar.bmp");
    SaveListFile(rosters::RosterFile(rosters::stem::Avatars, one), avatars);
    boardOn(one);
    // A star look on the board does not reach the header, which shows the stored avatar.
    board().Panel[1].Avatar.setPicture(LoadPictureFile(QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp")));

    // giveTo() on an open window hands back the same window, so dialog stays good through both
    // later calls and only its student changes.
    GivePoints* dialog = giveTo(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption(), QStringLiteral("Give Points - Liam"));
    EXPECT_EQ(dialog->NameLBL.caption(), QStringLiteral("Liam"));
    EXPECT_EQ(dialog->StudentPointsLBL.caption(), QStringLiteral("3"));
    EXPECT_EQ(dialog->NewAvatar.picture().path, avatars[1]);
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->width(), 12765);

    // Another +1 while it is open moves it to that student.
    EXPECT_EQ(giveTo(4), dialog);
    EXPECT_EQ(dialog->caption(), QStringLiteral("Give Points - Noah"));
    EXPECT_EQ(dialog->StudentPointsLBL.caption(), QStringLiteral("150"));

    // The message shows the avatar the panel shows now.
    giveTo(2);
    Click(dialog->Add1Button);
    EXPECT_EQ(board().BigAvatar.picture().path, QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp"));
    EXPECT_TRUE(failures.empty());
}

// Each window keeps the student it was opened for, apart from the board's own selection. Both are
// open here: giving takes student 2 from 3 to 8, taking brings student 4 from 150 to 148, and
// student 1, the one selected, stays at 7.
TEST_F(PointAwards, ANameClickWhileAWindowIsOpenDoesNotMoveTheAward)
{
    boardOn(one);
    GivePoints* give = giveTo(2);
    TakeAwayPoints* take = takeFrom(4);
    ASSERT_NE(give, nullptr);
    ASSERT_NE(take, nullptr);
    // The teacher clicks student 1's name on the board.
    Click(board().Panel[0].StudentLBL);
    EXPECT_EQ(board().StudentSelectedTXT.text(), QStringLiteral("1"));

    Click(give->Add5Button);
    Click(take->Minus2Button);
    EXPECT_EQ(board().bank.countText(0), QStringLiteral("7"));
    EXPECT_EQ(board().bank.countText(1), QStringLiteral("8"));
    EXPECT_EQ(board().bank.countText(3), QStringLiteral("148"));
    EXPECT_EQ(board().MsgStudentNameLBL.caption(), QStringLiteral("Noah"));
    // The options panel goes on showing student 1 with student 1's count.
    EXPECT_EQ(board().StudentNameLBL.caption(), QStringLiteral("Olivia"));
    EXPECT_EQ(board().PointsLBL.caption(), QStringLiteral("Student currently has 7 points."));
}

TEST_F(PointAwards, AWindowClosesWhenItsClassLeavesTheBoard)
{
    writeRoster(QStringLiteral("2"), namesOf(3), {}, QStringLiteral("Room 14"));
    boardOn(one);
    giveTo(1);
    takeFrom(2);
    boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));
    EXPECT_EQ(forms::find<GivePoints>(), nullptr);
    EXPECT_EQ(forms::find<TakeAwayPoints>(), nullptr);

    // The roster editor rewrote the class on the board: the board is set up afresh, and a
    // window opened on the old set-up closes (its student may have moved).
    giveTo(1);
    BankBoard::SetUpAfreshIfHolding(QStringLiteral("2"));
    EXPECT_EQ(forms::find<GivePoints>(), nullptr);
    EXPECT_NE(giveTo(1), nullptr);
}

TEST_F(PointAwards, OnlyTheCountFileDecidesWhichBoxesShowAndACountThatIsNoneIsTold)
{
    // A count is told as a failure when it is no whole number from 0 to 8. "0" and "9" both hide
    // every box, yet only "9" is told, so told is checked apart from shown. "08" counts as 8. The
    // null string makes a file without lines.
    const struct {
        QString count;
        int shown;
        bool told;
    } cases[] = {{QStringLiteral("5"), 5, false},  {QStringLiteral("0"), 0, false}, {QStringLiteral("8"), 8, false},
                 {QStringLiteral("08"), 8, false}, {QStringLiteral("9"), 0, true},  {QStringLiteral("abc"), 0, true},
                 {QStringLiteral("-1"), 0, true},  {QString(), 0, true}};
    boardOn(one);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        writeSet(rosters::stem::GiveCount, c.count.isNull() ? QStringList{} : QStringList{c.count});
        failures.clear();
        SetFailureSink([this](const Failure& failure, const QString& doing, const QString& outcome) {
            failures.push_back({failure, doing, outcome});
        }); // each case told afresh
        GivePoints* dialog = giveTo(1);
        ASSERT_NE(dialog, nullptr);
        for (int box = 1; box <= 8; ++box)
            EXPECT_EQ(dialog->Category[box].visible(), box <= c.shown) << box;
        ASSERT_EQ(failures.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(failures[0].failure.file(), rosters::RosterFile(rosters::stem::GiveCount, one));
            EXPECT_TRUE(failures[0].message().contains(QStringLiteral("Edit"))) << failures[0].message().toStdString();
        }
        dialog->Close();
        settle();
    }
}

TEST_F(PointAwards, TheEditorMendsACountThatIsNone)
{
    writeSet(rosters::stem::TakeCount, {QStringLiteral("abc")});
    boardOn(one);
    TakeAwayPoints* take = takeFrom(1);
    ASSERT_NE(take, nullptr);
    Click(take->EditButton);
    PointCategoriesEditor* editor = forms::find<PointCategoriesEditor>();
    ASSERT_NE(editor, nullptr);
    // An unusable count opens as an empty box, not as "abc", so a new one has to be typed.
    EXPECT_EQ(editor->CategoryNumTXT.text(), QString());
    ASSERT_EQ(failures.size(), 2u) << "told by the window and by the editor";
    EXPECT_EQ(failures[1].failure.file(), rosters::RosterFile(rosters::stem::TakeCount, one));

    editor->CategoryNumTXT.setText(QStringLiteral("3"));
    Click(editor->DoneButton);
    settle();
    EXPECT_EQ(linesOf(rosters::stem::TakeCount, one), QStringList{QStringLiteral("3")});
    // The editor brings back the window that opened it, now with the boxes for 3, and no second
    // one is made.
    ASSERT_EQ(forms::find<TakeAwayPoints>(), take);
    EXPECT_TRUE(take->Category[3].visible());
    EXPECT_FALSE(take->Category[4].visible());
}

// Lines missing at the end of a file leave the default categories in place from there on. Three
// names are written, so the fourth keeps its default; one value is written, so the second stays
// -1. The label arrays count from 0, unlike Category.
TEST_F(PointAwards, ShortFilesKeepTheClearedCategoriesAndACommaStaysInItsName)
{
    // A line is one whole name, so the comma does not split the second one in two and push "Off
    // Task" down a box.
    writeSet(rosters::stem::TakeCategories,
             {QStringLiteral("Talking"), QStringLiteral("Running, shouting"), QStringLiteral("Off Task")});
    writeSet(rosters::stem::TakeValues, {QStringLiteral("-2")});
    boardOn(one);
    TakeAwayPoints* dialog = takeFrom(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CategoryLBL[1].caption(), QStringLiteral("Running, shouting"));
    EXPECT_EQ(dialog->CategoryLBL[2].caption(), QStringLiteral("Off Task"));
    EXPECT_EQ(dialog->CategoryLBL[3].caption(), QStringLiteral("Not waiting for their turn."));
    EXPECT_EQ(dialog->PointsGivesLBL[0].caption(), QStringLiteral("-2"));
    EXPECT_EQ(dialog->PointsGivesLBL[1].caption(), QStringLiteral("-1"));
}

TEST_F(PointAwards, AMissingFileOpensNoWindowAndSaysWhich)
{
    boardOn(one);
    // Removed after the board is up, so the board's own loading is not touched and the failure
    // comes from opening the window.
    removeFile(rosters::RosterFile(rosters::stem::GiveValues, one));
    EXPECT_EQ(giveTo(1), nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), rosters::RosterFile(rosters::stem::GiveValues, one));

    // A student's avatar is no such file: the window opens with the default in its place.
    board().bank.StudentAvatarPathTXT[0] = QStringLiteral("\\ResourceFiles\\Avatars\\Gone.bmp");
    TakeAwayPoints* take = takeFrom(1);
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->NewAvatar.picture().path, take->design(QStringLiteral("NewAvatar")).path);
    // The missing avatar is still told, as the second failure after the missing values file; it
    // just does not keep the window from opening.
    EXPECT_EQ(failures.size(), 2u);
}

} // namespace
} // namespace quillon::test
