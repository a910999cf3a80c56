// The point leaders: one row for each student of the class, most points first and equal points
// by name; the board opens whatever its counts hold.
#include "rewards/Leaders.h"
#include "support/rewards_fixture.h"

#include "forms/CaptionFit.h"

#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>

namespace quillon::test {
namespace {

using rewards::LeaderRow;

// The rows come by value because SortLeaders orders them in place; the caller's vector keeps the
// order it had.
QStringList linesOf(std::vector<LeaderRow> rows)
{
    rewards::SortLeaders(rows);
    QStringList lines;
    for (const LeaderRow& row : rows)
        lines << rewards::LeaderLine(row);
    return lines;
}

// The number of rows expected for a class size given as text, 0 where the text is refused. The
// name ends up in the test's own name, so it has to be unique within the suite and free of blanks
// and punctuation.
struct SizeCase {
    const char* classSize;
    int rows;
    const char* name;
};

class LeaderRowsOfAClassSize : public testing::TestWithParam<SizeCase> {};

// Each case passes 31 names and 31 counts, so a smaller number of rows can come only from the
// class size.
TEST_P(LeaderRowsOfAClassSize, AreTheFirstSlotsOfAnExactSize)
{
    QStringList names, counts;
    for (int slot = 1; slot <= 31; ++slot) {
        // Padded to two digits: slot 7 becomes "Student 07".
        names << QStringLiteral("Student %1").arg(slot, 2, 10, QLatin1Char('0'));
        counts << QString::number(slot);
    }
    const std::vector<LeaderRow> rows = rewards::LeaderRows(QString::fromLatin1(GetParam().classSize), names, counts);
    ASSERT_EQ(static_cast<int>(rows.size()), GetParam().rows);
    // LeaderRows keeps slot order until SortLeaders is called, so for "15" the last row is
    // names[14], "Student 15". The guard matters because back() on an empty vector is undefined
    // and the index would be -1.
    if (!rows.empty()) {
        EXPECT_EQ(rows.back().name, names[GetParam().rows - 1]);
    }
}

// The border lies between 31, which gives every slot a row, and 32, which gives none. "025", " 25"
// and "25.0" would all pass for 25 in a lenient number parser, yet they give no rows: the size has
// to be written exactly.
INSTANTIATE_TEST_SUITE_P(Sizes, LeaderRowsOfAClassSize,
                         testing::Values(SizeCase{"1", 1, "One"}, SizeCase{"15", 15, "Fifteen"}, SizeCase{"16", 16, "Sixteen"},
                                         SizeCase{"24", 24, "TwentyFour"}, SizeCase{"25", 25, "TwentyFive"},
                                         SizeCase{"31", 31, "ThirtyOne"}, SizeCase{"0", 0, "Zero"}, SizeCase{"", 0, "Empty"},
                                         SizeCase{"32", 0, "ThirtyTwo"}, SizeCase{"025", 0, "LeadingZero"},
                                         SizeCase{" 25", 0, "LeadingBlank"}, SizeCase{"25.0", 0, "DecimalPoint"}),
                         NameFrom(&SizeCase::name));

TEST(LeaderOrder, MostPointsFirstAsNumbersThenNamesAndATextThatIsNoWholeNumberCountsNone)
{
    const QStringList names = {QStringLiteral("Zoe"), QStringLiteral("amy"), QStringLiteral("Ben"), QStringLiteral("Cal"),
                               QStringLiteral("Dot"), QStringLiteral("Eve"), QStringLiteral("Fay"), QStringLiteral(""),
                               QStringLiteral("Gus")};
    // Each count belongs to the name at the same index. "007" reads as 7, while "2.5" and "abc"
    // read as 0, so Eve and Fay tie and stand by name. Dot's -2 stays negative and falls below
    // them, and the nameless slot still gets its row. Compared as text, "9" would stand above
    // "100".
    const QStringList counts = {QStringLiteral("9"),   QStringLiteral("10"),  QStringLiteral("100"),
                                QStringLiteral("007"), QStringLiteral("-2"),  QStringLiteral("2.5"),
                                QStringLiteral("abc"), QStringLiteral("4"),   QStringLiteral("2147483647")};
    EXPECT_EQ(linesOf(rewards::LeaderRows(QStringLiteral("9"), names, counts)),
              (QStringList{QStringLiteral("2147483647\tGus"), QStringLiteral("100\tBen"), QStringLiteral("10\tamy"),
                           QStringLiteral("9\tZoe"), QStringLiteral("7\tCal"), QStringLiteral("4\t"), QStringLiteral("0\tEve"),
                           QStringLiteral("0\tFay"), QStringLiteral("-2\tDot")}));
}

// Classes of 25 to 31 on the board: every student listed once, ties by name, counts past the
// class size left out.
class LeadersOfALargeClass : public RewardsFixture, public testing::WithParamInterface<int> {};

TEST_P(LeadersOfALargeClass, ListEveryStudentInOrder)
{
    const int size = GetParam();
    // Names and counts fill all 31 slots whatever the class size, so a row taken from beyond the
    // class would show in the list.
    QStringList names = namesOf(31), counts;
    for (int slot = 1; slot <= 31; ++slot)
        counts << QString::number((slot * 7) % 5); // 2, 4, 1, 3, 0, 2, ...: many ties
    counts[size - 1] = QStringLiteral("12"); // the last student of the class: most points
    writeRoster(kOne, names, counts, QStringLiteral("Room 12"), QString::number(size));
    BankBoard& board = boardOn(kOne);
    PointLeaders& leaders = pointLeaders(board);

    // The expected rows come from the arithmetic above and not from LeaderRows or SortLeaders, so
    // the board is held against a second calculation. In a class of 25, index 0 has 7 % 5 = 2
    // points and index 24 has 12.
    std::vector<LeaderRow> expected;
    for (int i = 0; i < size; ++i)
        expected.push_back({names[i], static_cast<std::int32_t>(i == size - 1 ? 12 : ((i + 1) * 7) % 5)});
    std::stable_sort(expected.begin(), expected.end(), [](const LeaderRow& a, const LeaderRow& b) {
        // More points come first; only equal points fall through to the name, compared by the
        // rules of the user's locale.
        return a.points != b.points ? a.points > b.points : QString::localeAwareCompare(a.name, b.name) < 0;
    });
    QStringList lines;
    for (const LeaderRow& row : expected)
        lines << rewards::LeaderLine(row);
    EXPECT_EQ(leaders.List1.items(), lines);
    // The other counts are remainders of a division by 5, at most 4, so the 12 has to head the
    // list.
    EXPECT_EQ(leaders.List1.list(0), QStringLiteral("12\t") + names[size - 1]);
    EXPECT_TRUE(failures.empty());
    expectPaints(leaders);
}

// Range leaves out its end value, so the classes run from 25 to 31.
INSTANTIATE_TEST_SUITE_P(Sizes, LeadersOfALargeClass, testing::Range(25, 32),
                         [](const testing::TestParamInfo<int>& info) { return "Class" + std::to_string(info.param); });

TEST_F(RewardsFixture, LeadersKeepTheirRowsWhileOpenAndReadTheBoardAfreshNextTime)
{
    writeRoster(kOne, namesOf(3), {QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("1")});
    BankBoard& board = boardOn(kOne);
    PointLeaders& leaders = pointLeaders(board);
    // The board is hidden while the leaders are open and comes back when they are left.
    EXPECT_FALSE(board.visible());
    EXPECT_EQ(leaders.List1.listCount(), 3);

    // Shown again while open: the rows read when it opened, not twice as many.
    board.bank.PointCountLBL[2] = 50;
    // Two more clicks must neither append rows nor pick up the 50 just set: slot 2 still leads
    // with its 8.
    leaders.Form_Click();
    leaders.Form_Click();
    EXPECT_EQ(leaders.List1.listCount(), 3);
    EXPECT_EQ(leaders.List1.list(0), QStringLiteral("8\t") + namesOf(3)[1]);

    Click(leaders.DoneButton);
    settle();
    EXPECT_TRUE(board.visible());
    // Opening the leaders again reads the board's present counts, so slot 3 now leads with 50.
    EXPECT_EQ(pointLeaders(board).List1.list(0), QStringLiteral("50\t") + namesOf(3)[2]);
}

// A class of long names on the common classroom screen, a netbook's and the smallest, beside the
// dock: every line one height in readable type, none wider than the list (the toolkit cuts a
// longer one at its end), no bar to scroll sideways, and only whole lines showing.
TEST_F(RewardsFixture, LeadersOfLongNamesShowWholeLinesInReadableType)
{
    const QStringList longNames = {QStringLiteral("Maximilian Featherstonehaugh-Smith"),
                                   QStringLiteral("Wojciechowska-Brzeczyszczykiewicz"),
                                   QStringLiteral("Marie-\u00c8ve Lef\u00e8bvre-Gagnon"),
                                   QStringLiteral("Venkataramanasubramaniyan")};
    QStringList names, counts;
    for (int slot = 1; slot <= 31; ++slot) {
        // The remainder walks through the four names in turn, and the slot number keeps all 31
        // lines different.
        names << longNames[slot % longNames.size()] + QStringLiteral(" %1").arg(slot);
        counts << QString::number(slot * 37);
    }
    writeRoster(kOne, names, counts);
    const struct {
        QSize screen;
        int dock;
    } screens[] = {{{1366, 768}, 245}, {{1024, 600}, 191}, {{800, 600}, 191}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.screen.width() << "x" << s.screen.height());
        // Screen size and dock width are set before the board and the leaders are opened, so that
        // both are laid out for this round's screen.
        forms::SetScreenSizeOverride(s.screen);
        forms::SetReservedStripPixels(s.dock);
        PointLeaders& leaders = pointLeaders(boardOn(kOne));
        settle();
        auto* list = static_cast<QListWidget*>(leaders.List1.widget());
        // An assertion that stops the test, since the code below reads items 0 and 30.
        ASSERT_EQ(list->count(), 31);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
        const int line = list->visualItemRect(list->item(0)).height();
        for (int i = 0; i < list->count(); ++i) {
            const QRect shown = list->visualItemRect(list->item(i));
            EXPECT_EQ(shown.height(), line) << i;
            // The width is held against the viewport and not the list itself, because the viewport
            // leaves out the frame and a vertical scroll bar.
            EXPECT_LE(shown.width(), list->viewport()->width()) << i;
            EXPECT_GE(QFontInfo(list->item(i)->font()).pixelSize(), forms::kSmallestReadablePixels) << i;
        }
        // Scrolled to its end as to its start, the list shows whole lines only.
        EXPECT_EQ(list->viewport()->height() % line, 0) << list->viewport()->height() << " for lines of " << line;
        list->scrollToBottom();
        // QRect::bottom() is the last pixel inside the rectangle, hence the minus one: in a
        // viewport 400 high, a last line of 20 runs from 380 to 399.
        EXPECT_EQ(list->visualItemRect(list->item(30)).bottom(), list->viewport()->height() - 1);
        // Drops this round's forms, so the next round builds its own for the next screen; the list
        // pointer must not be used after this.
        forms::Registry::instance().reset();
    }
}

} // namespace
} // namespace quillon::test
