// The ticket draw's tickets: one per point of each student of the class, kept by slot, drawn
// with each ticket as likely from the program's seeded random source.
#include "common/Clock.h"
#include "rewards/Tickets.h"
#include "support/TestProgram.h"

#include <map>

namespace quillon::test {
namespace {

using rewards::TicketList;
using rewards::TicketsOf;

// The tickets expected for a count given as text; the name sets the case apart in the test's name.
struct CountCase {
    const char* count;
    std::int64_t tickets;
    const char* name;
};

class TicketsOfACount : public testing::TestWithParam<CountCase> {};

TEST_P(TicketsOfACount, AreAWholeCountAboveZeroAndNoneForAnyOtherText)
{
    EXPECT_EQ(TicketsOf(QString::fromLatin1(GetParam().count)), GetParam().tickets);
}

// Whole digits count up to the largest 32-bit int. A larger number gives no tickets instead of
// being cut down to the limit, and "1e3" and "+5" give none although many number parsers would
// take them.
INSTANTIATE_TEST_SUITE_P(Counts, TicketsOfACount,
                         testing::Values(CountCase{"0", 0, "Zero"}, CountCase{"-3", 0, "Negative"}, CountCase{"1", 1, "One"},
                                         CountCase{"12", 12, "Twelve"}, CountCase{"2.5", 0, "TwoAndAHalf"},
                                         CountCase{"1e3", 0, "Exponent"}, CountCase{"+5", 0, "PlusSign"},
                                         CountCase{"abc", 0, "NoNumber"}, CountCase{"", 0, "Empty"},
                                         CountCase{"40000", 40000, "Beyond32767"},
                                         CountCase{"2147483647", 2147483647, "LargestInt"},
                                         CountCase{"99999999999", 0, "BeyondAnInt"}),
                         NameFrom(&CountCase::name));

// Builds the list that fill() reads by position: the first text belongs to slot 1.
QStringList slotTexts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

TEST(TicketList, OnlyStudentsOfTheClassHoldTickets)
{
    TicketList tickets;
    // Slot 2 has no student, slot 3 the design's placeholder, slot 5 lies beyond the class of 4.
    tickets.fill(4, slotTexts({"Ava", "", "Student Name", "Ben", "Cleo"}), slotTexts({"3", "9", "9", "2", "7"}));
    EXPECT_EQ(tickets.ticketsOf(1), 3);
    EXPECT_EQ(tickets.ticketsOf(2), 0);
    EXPECT_EQ(tickets.ticketsOf(3), 0);
    EXPECT_EQ(tickets.ticketsOf(4), 2);
    EXPECT_EQ(tickets.ticketsOf(5), 0);
    // Ava's 3 and Ben's 2; the 9, 9 and 7 of the other three slots must not add to the total.
    EXPECT_EQ(tickets.total(), 5);
    // Tickets counted slot after slot: 0..2 are Ava's, 3..4 Ben's.
    EXPECT_EQ(tickets.ownerOf(0), 1);
    // Ticket numbers start at 0 and slot numbers at 1. Ticket 2 is the last of Ava's three, and
    // ticket 3 goes straight to slot 4, because slots 2 and 3 hold none.
    EXPECT_EQ(tickets.ownerOf(2), 1);
    EXPECT_EQ(tickets.ownerOf(3), 4);
    EXPECT_EQ(tickets.ownerOf(4), 4);
}

TEST(TicketList, FillingAgainReplacesEveryTicket)
{
    TicketList tickets;
    tickets.fill(2, slotTexts({"Ava", "Ben"}), slotTexts({"3", "4"}));
    tickets.fill(2, slotTexts({"Ava", "Ben"}), slotTexts({"3", "4"}));
    // 3 and 4 make 7; a second fill that added to the first would give 14.
    EXPECT_EQ(tickets.total(), 7);
}

TEST(TicketList, StudentsWhoShareANameWinApart)
{
    // A fixed seed gives the same draws in each run.
    SeedRandom(7);
    TicketList tickets;
    tickets.fill(3, slotTexts({"Sam", "Sam", "Lee"}), slotTexts({"5", "5", "0"}));
    const std::optional<int> first = tickets.drawWinner();
    ASSERT_TRUE(first.has_value());
    // Either Sam may win first, so the test takes the slot that was drawn and works out the other.
    const int other = *first == 1 ? 2 : 1;
    // Winning takes all of this slot's tickets and none of the namesake's, which shows that
    // tickets are kept by slot and not by name.
    EXPECT_EQ(tickets.ticketsOf(*first), 0);
    EXPECT_EQ(tickets.ticketsOf(other), 5);
    EXPECT_EQ(tickets.drawWinner(), other);
    // Lee never had a ticket, so after both Sams have won the draw finds nobody and returns no
    // value.
    EXPECT_EQ(tickets.drawWinner(), std::nullopt);
}

// Over many draws on a seeded source each student wins about his or her share of the tickets,
// and a student without points never does.
struct FairnessCase {
    std::vector<const char*> counts;
    const char* name;
};

class DrawFairness : public testing::TestWithParam<FairnessCase> {};

TEST_P(DrawFairness, WinSharesFollowTheCounts)
{
    SeedRandom(2026);
    QStringList names, counts;
    double total = 0;
    for (std::size_t i = 0; i < GetParam().counts.size(); ++i) {
        names << QStringLiteral("Student %1").arg(i + 1);
        counts << QString::fromLatin1(GetParam().counts[i]);
        // The cases need at least one count above zero: this total is divided by below, and a draw
        // without tickets has no winner to read.
        total += counts.last().toDouble();
    }
    constexpr int kDraws = 20000;
    std::map<int, int> wins;
    TicketList tickets;
    for (int draw = 0; draw < kDraws; ++draw) {
        // Filled afresh for each draw, since a draw removes the winner's tickets and would change
        // the odds of the next one.
        tickets.fill(static_cast<int>(names.size()), names, counts);
        ++wins[*tickets.drawWinner()];
    }
    for (int slot = 1; slot <= names.size(); ++slot) {
        // With counts 1, 2, 0, 3 and 4 the total is 10, so slot 5 expects 0.4, about 8000 of the
        // 20000 wins.
        const double expected = counts[slot - 1].toDouble() / total;
        const double share = static_cast<double>(wins[slot]) / kDraws;
        // A share of nothing is checked exactly, because one win would already be wrong. The
        // others may be off by 0.015, or 300 wins, which is more than four standard deviations for
        // these counts.
        if (expected == 0)
            EXPECT_EQ(wins[slot], 0) << "slot " << slot;
        else
            EXPECT_NEAR(share, expected, 0.015) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, DrawFairness,
                         testing::Values(FairnessCase{{"1", "2", "0", "3", "4"}, "SmallCountsAndAZero"},
                                         FairnessCase{{"100000", "0", "50000", "30000"}, "CountsAbove32767"}),
                         NameFrom(&FairnessCase::name));

} // namespace
} // namespace quillon::test
