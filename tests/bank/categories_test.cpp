// The category editor and the rules under it: what the count box keeps, which values it
// stores, Done saving one set and showing its window with the new categories at once.
#include "bank/PointAward.h"
#include "support/bank_points_fixture.h"

namespace quillon::test {
namespace {

TEST(PointRules, AnAwardChangesTheCountAndTakingStopsAtZero)
{
    // The floor applies to the result, whichever way the amount goes: -4 + 1 = -3 becomes 0.
    // Leading zeros fall away as the count is worked out, so "007" + 3 gives "10". A count that
    // cannot be read, or whose result would not fit an int, comes back as the very text that went
    // in.
    const struct {
        const char* count;
        int amount;
        bank::Floor floor;
        const char* after;
    } cases[] = {
        {"7", 2, bank::Floor::None, "9"},        {"1", -3, bank::Floor::None, "-2"},
        {"3", -5, bank::Floor::AtZero, "0"},     {"0", -1, bank::Floor::AtZero, "0"},
        {"1", -1, bank::Floor::AtZero, "0"},     {"150", -2, bank::Floor::AtZero, "148"},
        {"-4", 1, bank::Floor::AtZero, "0"},     {"007", 3, bank::Floor::None, "10"},
        // No count that is not a whole number is changed, and none passes an int's range.
        {"abc", 2, bank::Floor::None, "abc"},    {"2.5", 1, bank::Floor::None, "2.5"},
        {"1e3", 1, bank::Floor::None, "1e3"},    {"", 1, bank::Floor::None, ""},
        {"2147483647", 5, bank::Floor::None, "2147483647"},
        {"-2147483648", -5, bank::Floor::None, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bank::CountAfterAward(QString::fromLatin1(c.count), c.amount, c.floor), QString::fromLatin1(c.after))
            << c.count << " + " << c.amount;
}

TEST(PointRules, TheCountBoxKeepsZeroToEightAndValuesAreWholeNumbers)
{
    // What is kept is the plain number or nothing. "05" becomes "5", but "09" is 9 and so empties
    // the box. Spaces are not trimmed here, so " 5" empties it too, while a category value may
    // have spaces around it.
    const struct {
        const char* typed;
        const char* kept;
    } counts[] = {{"5", "5"}, {"0", "0"}, {"8", "8"}, {"05", "5"}, {"00", "0"}, {"9", ""},  {"12", ""},
                  {"123", ""}, {"x", ""},  {"-1", ""}, {" 5", ""},  {"", ""},   {"09", ""}};
    for (const auto& c : counts)
        EXPECT_EQ(bank::CategoryCountEntry(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept)) << c.typed;

    // Values have at most three digits, with a minus sign or none: 999 and -999 pass, 1000 and
    // "+2" do not. The giving message puts the plus in front itself.
    for (const char* good : {"1", "-1", "0", "25", " 3 ", "-999", "999"})
        EXPECT_TRUE(bank::IsCategoryValue(QString::fromLatin1(good))) << good;
    for (const char* bad : {"2.5", "abc", "", "-", "+2", "1000", "1 2", "2,5"})
        EXPECT_FALSE(bank::IsCategoryValue(QString::fromLatin1(bad))) << bad;

    // ShownCategories wants the text in its kept form: "08", which CategoryCountEntry would turn
    // into "8", gives 0. A count as typed has to go through CategoryCountEntry first.
    EXPECT_EQ(bank::ShownCategories(QStringLiteral("3")), 3);
    EXPECT_EQ(bank::ShownCategories(QStringLiteral("08")), 0);
}

class CategoryEditor : public PointWindowsFixture {
protected:
    // Clicking Edit hides the window and opens the editor on that window's own set. The check is
    // an EXPECT because ASSERT returns without a value, which a function returning a reference
    // cannot do.
    PointCategoriesEditor& editFrom(PointsDialog& dialog)
    {
        Click(dialog.EditButton);
        PointCategoriesEditor* editor = forms::find<PointCategoriesEditor>();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
};

// CategoryTXT and ValueTXT count from 0 and the window's Category from 1, so the row edited at
// index 1 is the box clicked as Category[2]. The edited value is used without opening the window
// again: 3 + 3 = 6.
TEST_F(CategoryEditor, AnEditedCategoryIsUsedAtOnceAndTheFileAndBoardAgree)
{
    boardOn(one);
    GivePoints* give = giveTo(2);
    ASSERT_NE(give, nullptr);
    PointCategoriesEditor& editor = editFrom(*give);
    EXPECT_FALSE(give->visible());
    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.pointSet(), bank::PointSet::Give);
    EXPECT_EQ(editor.CategoryTXT[0].text(), QStringLiteral("Participation"));
    EXPECT_EQ(editor.picture().path, QStringLiteral("\\ResourceFiles\\BankArtwork\\EditPoints\\EditCategoryBack-POSITIVE.bmp"));

    editor.CategoryTXT[1].setText(QStringLiteral("Helping others"));
    editor.ValueTXT[1].setText(QStringLiteral("3"));
    editor.CategoryNumTXT.setText(QStringLiteral("2"));
    EXPECT_FALSE(editor.Category[3].visible());
    Click(editor.DoneButton);

    EXPECT_EQ(linesOf(rosters::stem::GiveCategories, one)[1], QStringLiteral("Helping others"));
    EXPECT_EQ(linesOf(rosters::stem::GiveValues, one)[1], QStringLiteral("3"));
    EXPECT_EQ(linesOf(rosters::stem::GiveCount, one), QStringList{QStringLiteral("2")});
    // A count of 2 only hides the other categories; the file goes on holding eight names.
    EXPECT_EQ(linesOf(rosters::stem::GiveCategories, one).size(), 8);
    EXPECT_EQ(forms::find<PointCategoriesEditor>(), nullptr);

    // The window shows again with the categories just saved.
    ASSERT_EQ(forms::find<GivePoints>(), give);
    EXPECT_TRUE(give->visible());
    EXPECT_EQ(give->CategoryLBL[1].caption(), QStringLiteral("Helping others"));
    EXPECT_FALSE(give->Category[3].visible());
    Click(give->Category[2]);
    EXPECT_EQ(board().MsgValue.caption(), QStringLiteral("+3 for Helping others"));
    EXPECT_EQ(board().bank.countText(1), QStringLiteral("6"));

    board().ExitButton_Click();
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, one)[1], QStringLiteral("6"));
    EXPECT_TRUE(failures.empty());
}

// Student 2 has 3 points and the edited category takes 10. The message names the full -10, while
// the count written when the board is left is 0, not -7.
TEST_F(CategoryEditor, TakingByAnEditedCategoryFloorsTheCountInTheFileToo)
{
    boardOn(one);
    TakeAwayPoints* take = takeFrom(2);
    ASSERT_NE(take, nullptr);
    PointCategoriesEditor& editor = editFrom(*take);
    EXPECT_EQ(editor.pointSet(), bank::PointSet::Take);
    EXPECT_EQ(editor.CategoryNumTXT.left(), 3600);
    editor.CategoryTXT[0].setText(QStringLiteral("Throwing sand"));
    editor.ValueTXT[0].setText(QStringLiteral("-10"));
    Click(editor.DoneButton);

    ASSERT_EQ(forms::find<TakeAwayPoints>(), take);
    Click(take->Category[1]);
    EXPECT_EQ(board().MsgValue.caption(), QStringLiteral("-10 for Throwing sand"));
    board().ExitButton_Click();
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, one)[1], QStringLiteral("0"));
    EXPECT_EQ(linesOf(rosters::stem::TakeValues, one)[0], QStringLiteral("-10"));
}

TEST_F(CategoryEditor, RefusesValuesThatAreNoWholeNumberAndANinthCategory)
{
    boardOn(one);
    PointCategoriesEditor& editor = editFrom(*giveTo(1));
    const QByteArray before = bytesOf(rosters::RosterFile(rosters::stem::GiveValues, one));

    // Each value sits in the row at index 4, and the message must call it category 5, counting
    // from 1. A refusal gives one message, keeps the editor open and writes nothing.
    for (const char* value : {"2.5", "abc", ""}) {
        SCOPED_TRACE(value);
        messages.clear();
        editor.ValueTXT[4].setText(QString::fromLatin1(value));
        Click(editor.DoneButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("category 5"))) << messages[0].text.toStdString();
        EXPECT_EQ(forms::find<PointCategoriesEditor>(), &editor);
        EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::GiveValues, one)), before);
    }
    editor.ValueTXT[4].setText(QStringLiteral("2"));
    messages.clear();
    // Half of an emoji, as a broken paste leaves it.
    editor.CategoryTXT[2].setText(QStringLiteral("Star ") + QChar(0xD83D));
    // A high surrogate without its low half is no complete character and has no valid UTF-8 form,
    // so Done refuses the name and the file keeps the old one.
    Click(editor.DoneButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("category 3"))) << messages[0].text.toStdString();
    EXPECT_EQ(linesOf(rosters::stem::GiveCategories, one)[2], QStringLiteral("Being Respectful"));
    editor.CategoryTXT[2].setText(QStringLiteral("Star"));

    // A ninth category: the box empties and the rows stay; typed key by key, "12" shows one
    // row after the "1" and then empties.
    editor.CategoryNumTXT.setText(QStringLiteral("9"));
    EXPECT_EQ(editor.CategoryNumTXT.text(), QString());
    EXPECT_TRUE(editor.Category[8].visible());
    editor.CategoryNumTXT.setText(QStringLiteral("1"));
    EXPECT_FALSE(editor.Category[2].visible());
    editor.CategoryNumTXT.setText(QStringLiteral("12"));
    EXPECT_EQ(editor.CategoryNumTXT.text(), QString());
    EXPECT_TRUE(editor.Category[1].visible());
    EXPECT_FALSE(editor.Category[2].visible());

    messages.clear();
    // An empty box is no count, so Done refuses it and the file keeps its 8.
    Click(editor.DoneButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("0 to 8")));
    EXPECT_EQ(linesOf(rosters::stem::GiveCount, one), QStringList{QStringLiteral("8")});

    // A row the count hides may keep what it holds.
    editor.CategoryNumTXT.setText(QStringLiteral("05"));
    EXPECT_EQ(editor.CategoryNumTXT.text(), QStringLiteral("5"));
    // Index 7 is row 8. With a count of 5 it is hidden and its value does not hold up Done, though
    // the same "2.5" was refused in row 5.
    editor.ValueTXT[7].setText(QStringLiteral("2.5"));
    Click(editor.DoneButton);
    EXPECT_EQ(linesOf(rosters::stem::GiveCount, one), QStringList{QStringLiteral("5")});
    // The 2 typed earlier is stored only now, by the first Done that goes through.
    EXPECT_EQ(linesOf(rosters::stem::GiveValues, one)[4], QStringLiteral("2"));
}

TEST_F(CategoryEditor, NamesWithACommaOrQuotesReadBackWhole)
{
    boardOn(one);
    PointCategoriesEditor& editor = editFrom(*giveTo(1));
    // Names that a plain split at commas or a stripping of quotes would spoil: a comma inside,
    // quotes around the whole, and quotes around the first word alone. Only the spaces at the ends
    // are dropped.
    const QString names[] = {QStringLiteral("Kind, helpful"), QStringLiteral("\"Quiet\""), QStringLiteral("\"Bud\" award"),
                             QStringLiteral("  Padded  ")};
    for (int i = 0; i < 4; ++i)
        editor.CategoryTXT[i].setText(names[i]);
    Click(editor.DoneButton);

    const bank::CategorySet read = bank::LoadCategorySet(one, bank::PointSet::Give);
    EXPECT_EQ(read.names[0], names[0]);
    EXPECT_EQ(read.names[1], names[1]);
    EXPECT_EQ(read.names[2], names[2]);
    EXPECT_EQ(read.names[3], QStringLiteral("Padded"));
    EXPECT_EQ(read.names[4], QStringLiteral("Working Quietly"));
}

// Switching loads the other set over the rows, so edits not yet saved are dropped, and from then
// on Done works for the set shown. The window for that set opens for the student the first window
// had, student 3, while the first stays hidden.
TEST_F(CategoryEditor, SwitchedToTheOtherSetDoneSavesThatSetAndShowsItsWindow)
{
    boardOn(one);
    GivePoints* give = giveTo(3);
    PointCategoriesEditor& editor = editFrom(*give);
    const QByteArray giveNames = bytesOf(rosters::RosterFile(rosters::stem::GiveCategories, one));
    editor.CategoryTXT[0].setText(QStringLiteral("Lost on the switch"));
    Click(editor.EditNegativeButton);
    EXPECT_EQ(editor.pointSet(), bank::PointSet::Take);
    EXPECT_EQ(editor.CategoryTXT[0].text(), QStringLiteral("Being Disruptive"));
    EXPECT_EQ(editor.ValueTXT[0].text(), QStringLiteral("-1"));
    editor.CategoryTXT[0].setText(QStringLiteral("Shouting"));
    Click(editor.DoneButton);

    EXPECT_EQ(linesOf(rosters::stem::TakeCategories, one)[0], QStringLiteral("Shouting"));
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::GiveCategories, one)), giveNames);
    TakeAwayPoints* take = forms::find<TakeAwayPoints>();
    ASSERT_NE(take, nullptr);
    EXPECT_TRUE(take->visible());
    EXPECT_EQ(take->NameLBL.caption(), QStringLiteral("Emma"));
    EXPECT_EQ(take->CategoryLBL[0].caption(), QStringLiteral("Shouting"));
    EXPECT_FALSE(give->visible());
}

TEST_F(CategoryEditor, DoneKeepsTheStudentTheBoardOpenedTheWindowForMeanwhile)
{
    boardOn(one);
    PointCategoriesEditor& editor = editFrom(*giveTo(1));
    // This moves the same window to student 4 while its editor is open. Done must show it as it
    // now is, not put back the student it had when Edit was clicked. The new value then lands
    // there: 150 + 4 = 154, and student 1 keeps 7.
    GivePoints* give = giveTo(4);
    editor.ValueTXT[0].setText(QStringLiteral("4"));
    Click(editor.DoneButton);
    EXPECT_EQ(give->NameLBL.caption(), QStringLiteral("Noah"));
    Click(give->Category[1]);
    EXPECT_EQ(board().bank.countText(3), QStringLiteral("154"));
    EXPECT_EQ(board().bank.countText(0), QStringLiteral("7"));
}

TEST_F(CategoryEditor, TheCloseBoxSavesNothingAndAMissingFileOpensNoEditor)
{
    boardOn(one);
    GivePoints* give = giveTo(1);
    PointCategoriesEditor& editor = editFrom(*give);
    const QByteArray before = bytesOf(rosters::RosterFile(rosters::stem::GiveCategories, one));
    editor.CategoryTXT[0].setText(QStringLiteral("Never saved"));
    editor.Close(forms::CloseReason::User);
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::GiveCategories, one)), before);
    settle();

    // The window that opened it stays hidden until the board opens it again.
    EXPECT_FALSE(give->visible());

    TakeAwayPoints* take = takeFrom(1);
    ASSERT_NE(take, nullptr);
    // The window has read its files by now, so only the editor's own reading can fail. When it
    // does, the window must stay in view, or the teacher would be left with neither.
    removeFile(rosters::RosterFile(rosters::stem::TakeCount, one));
    Click(take->EditButton);
    EXPECT_EQ(forms::find<PointCategoriesEditor>(), nullptr);
    EXPECT_TRUE(take->visible());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), rosters::RosterFile(rosters::stem::TakeCount, one));
}

TEST_F(CategoryEditor, AnEditorClosesWhenItsClassLeavesTheBoard)
{
    writeRoster(QStringLiteral("2"), namesOf(3), {}, QStringLiteral("Room 14"));
    boardOn(one);
    editFrom(*giveTo(1));
    // The class is changed with the editor still open and no Done clicked, so the editor has to go
    // by itself; the set it shows belongs to the class that left.
    boardOn(QStringLiteral("2"), QStringLiteral("Room 14"));
    EXPECT_EQ(forms::find<PointCategoriesEditor>(), nullptr);
    // Nothing was written into the class now on the board.
    EXPECT_EQ(failures.size(), 0u);
}

} // namespace
} // namespace quillon::test
