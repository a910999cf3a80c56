// The bank's model without a window: its steps on a count, its reading of the roster's files and
// its saving back.
#include "bank/BankModel.h"
#include "support/bank_fixture.h"
#include "common/Failure.h"

#include <limits>

namespace quillon::test {
namespace {

using BankModelTest = BankFixture;
using bank::BankModel;

const QString kOne = QStringLiteral("1");

TEST_F(BankModelTest, StepsChangeOnlyTheStudentAndStopWhereTheyShould)
{
    // The model is built empty and its counts are set by hand, so this test needs no roster files.
    BankModel model;
    // Each row names its step through a member pointer, so one loop runs both directions. The
    // largest int stays where it is instead of overflowing. Zero stops a -1 only when the count
    // stands exactly on it: 0 stays 0, while -3 goes on to -4.
    const struct {
        int before;
        void (BankModel::*step)(int);
        int after;
    } cases[] = {
        {0, &BankModel::plusOne, 1},
        {1000, &BankModel::plusOne, 1001},
        {std::numeric_limits<int>::max(), &BankModel::plusOne, std::numeric_limits<int>::max()},
        {1, &BankModel::minusOne, 0},
        {0, &BankModel::minusOne, 0},
        {-3, &BankModel::minusOne, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Every count starts at 5 and only index 2 gets the row's value, so a step that touched a
        // neighbour would show at index 1 or 3.
        model.PointCountLBL.fill(5);
        model.PointCountLBL[2] = c.before;
        (model.*c.step)(2);
        EXPECT_EQ(model.PointCountLBL[2], c.after);
        EXPECT_EQ(model.PointCountLBL[1], 5);
        EXPECT_EQ(model.PointCountLBL[3], 5);
    }
    model.PointCountLBL[0] = 2;
    // With the floor at zero, 2 - 5 gives 0 and not -3; the text and the sentence for the student
    // both come from the clipped count.
    model.award(0, -5, bank::Floor::AtZero);
    EXPECT_EQ(model.countText(0), QStringLiteral("0"));
    EXPECT_EQ(model.pointsLine(0), QStringLiteral("Student currently has 0 points."));
}

// Each line as the file holds it, on a slot past the class, where a text that is no whole number
// is kept: a count steps as an int and is written back plainly, any other text never changes.
TEST_F(BankModelTest, OnePointUpOrDownOnWhatTheFileHolds)
{
    // The columns are the line as read, then its text after +1 and after -1. "007" is read as 7
    // and comes back as "8" or "6", without its zeros. "+5" and 99999999999 don't count as ints
    // here, so they stay as they are, and both ends of the int range hold.
    const struct {
        const char* count;
        const char* plus;
        const char* minus;
    } cases[] = {
        {"0", "1", "0"},
        {"1", "2", "0"},
        {"99", "100", "98"},
        {"100", "101", "99"},
        {"101", "102", "100"},
        {"-3", "-2", "-4"},
        {"007", "8", "6"},
        {"2147483647", "2147483647", "2147483646"},
        {"-2147483648", "-2147483647", "-2147483648"},
        {"2.5", "2.5", "2.5"},
        {"", "", ""},
        {"abc", "abc", "abc"},
        {"1e3", "1e3", "1e3"},
        {"+5", "+5", "+5"},
        {"99999999999", "99999999999", "99999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        writeRoster(kOne, {}, {QString::fromLatin1(c.count)});
        // One read serves both directions: up and down are separate copies, so the +1 can't
        // influence the result of the -1.
        const BankModel read = BankModel::Load(kOne, BankModel{});
        BankModel up = read;
        up.plusOne(0);
        EXPECT_EQ(up.countText(0), QString::fromLatin1(c.plus));
        BankModel down = read;
        down.minusOne(0);
        EXPECT_EQ(down.countText(0), QString::fromLatin1(c.minus));
    }
}

TEST_F(BankModelTest, LoadsTheClassAndTellsAPointsLineThatIsNoWholeNumber)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("7"), QStringLiteral("1e3"), QStringLiteral("2")});
    try {
        BankModel::Load(kOne, BankModel{});
        // Reached only when Load returns normally, which would mean the bad count was accepted.
        ADD_FAILURE() << "a count of 1e3 opened";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.file().contains(QStringLiteral("RosterBankAccount1.txt"))) << failure.describe().toStdString();
        EXPECT_TRUE(failure.reason().contains(QStringLiteral("\"1e3\" on line 2 (") + namesOf(3)[1]))
            << failure.describe().toStdString();
    }

    // Past the class the line is nobody's points: it is kept as found and never added to.
    writeRoster(kOne, namesOf(2), {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("1e3")});
    BankModel model = BankModel::Load(kOne, BankModel{});
    EXPECT_EQ(model.StudentNum, 2);
    EXPECT_EQ(model.names[1], namesOf(2)[1]);
    EXPECT_TRUE(model.names[2].isEmpty());
    EXPECT_EQ(model.PointCountLBL[0], 7);
    // An empty optional marks a line that is no int. The original text is kept apart from it,
    // which is why countText can still give "1e3" after the +1 below.
    EXPECT_EQ(model.PointCountLBL[2], std::nullopt);
    model.plusOne(2);
    EXPECT_EQ(model.countText(2), QStringLiteral("1e3"));
}

TEST_F(BankModelTest, SavesAsOneUnitAndReadsBackWhatItSaved)
{
    // The steps below turn 7 into 8 and 3 into 2, and the third count stays 0, so a save that
    // mixed up slots would show in the lines read back.
    writeRoster(kOne, namesOf(3), {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("0")});
    BankModel model = BankModel::Load(kOne, BankModel{});
    model.plusOne(0);
    model.minusOne(1);
    model.StudentNameBackPATHTxt[2] = QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackPink.bmp");
    model.GivePointsONorOFFTXT = bank::kOff;
    model.AbsentText[1] = true;
    model.saveBoard();

    // The fourth line lies past the three students; it is the filler 0 and must still be written,
    // so the file keeps its line positions.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).mid(0, 4),
              (QStringList{QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")}));
    // Reading into a fresh model proves that the values went through the files; whole arrays are
    // compared, so slots past the class count too.
    const BankModel again = BankModel::Load(kOne, BankModel{});
    EXPECT_EQ(again.PointCountLBL, model.PointCountLBL);
    EXPECT_EQ(again.StudentNameBackPATHTxt, model.StudentNameBackPATHTxt);
    EXPECT_EQ(again.GivePointsONorOFFTXT, bank::kOff);
    EXPECT_FALSE(again.AbsentText[1]) << "absent marks are never saved";
}

} // namespace
} // namespace quillon::test
