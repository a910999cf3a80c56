// Numbers held as text.
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quillon {
namespace {

// Checks the conversions between numbers and the text they are kept as, mostly from tables of
// input and expected result. TextToNumber is lenient: it takes what number it can from the start
// of a text and gives 0 otherwise, and NumberToText writes plain digits that it can read again.
// The other functions are strict and refuse a text that does not fit as a whole, answering false,
// 0 or no value. The tests share no state, so their order does not matter.
TEST(Numbers, TextToNumberReadsTheLeadingNumber)
{
    // Blanks are passed over even between digits, so "1 2" is 12. Reading stops at the first other
    // character that does not belong to the number: "1,5" gives 1, and "1e3" gives 1 because
    // exponents are not read.
    const std::vector<std::pair<const char*, double>> cases = {
        {"", 0},     {"abc", 0},  {" 7", 7},   {"07", 7},     {"12ab", 12}, {"-3", -3},   {"+4", 4},
        {"1 2", 12}, {"\t5\n", 5}, {"2.5", 2.5}, {".5", 0.5}, {"3.", 3},    {"-", 0},     {"1e3", 1},
        {"1,5", 1},  {"31", 31},  {"-0", 0},   {"99999999999", 99999999999.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(TextToNumber(QString::fromLatin1(text)), value) << '"' << text << '"';
}

// One exact parse: many digits, large whole numbers and numbers no double holds.
TEST(Numbers, TextToNumberIsExactAndAlwaysFinite)
{
    // With these zeros "0.11" has 332 decimals. The matching power of ten is beyond the largest
    // double, about 1.8e308, so scaling the digits by it would not give 0.11.
    const std::string manyZeros(330, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0.11" + manyZeros, 0.11},
        {"0.11" + manyZeros + "7", 0.11},
        {"9007199254740993", 9007199254740992.0}, // 2^53 + 1 rounds to even
        {"9007199254740995", 9007199254740996.0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.1", 0.1},
        {std::string(400, '9'), 0},          // no finite number: counts as text
        {"-" + std::string(400, '9'), 0},
        {std::string(400, '9') + "abc", 0},
        {"0." + std::string(400, '0') + "1", 0}, // too small to hold
        {"-0.0", 0},
        {"-.5", -0.5},
    };
    // The comparison is exact, without tolerance. 9007199254740995 lies midway between the doubles
    // ending in 994 and 996, and the tie goes to the one with the even significand, 996.
    for (const auto& c : cases) {
        const double value = TextToNumber(QString::fromStdString(c.text));
        EXPECT_EQ(value, c.value) << '"' << c.text.substr(0, 40) << "...\"";
        // Needed beside the comparison above, since -0.0 == 0 holds and would let a negative zero
        // through.
        EXPECT_FALSE(std::signbit(value) && value == 0) << "never -0: " << c.text.substr(0, 40);
    }
}

TEST(Numbers, NumberToTextNeverWritesMinusZeroOrInfinity)
{
    // Tiny values round to zero, and the sign must go with them, or -1e-7 would be written as
    // "-0". Rounding also hides binary noise: 0.1 + 0.2 is slightly more than 0.3 and is still
    // written as "0.3".
    const std::vector<std::pair<double, const char*>> cases = {
        {-1e-7, "0"},
        {-0.0000004, "0"},
        {1e-7, "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1e20, "100000000000000000000"},
        {-1e15, "-1000000000000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberToText(value), QString::fromLatin1(text)) << value;
}

TEST(Numbers, WhatIsWrittenReadsBack)
{
    // A double holds each of these values exactly, so the way there and back can be compared for
    // equality.
    for (double value : {0.0, 1.0, -1.0, 31.0, 2.5, -0.125, 1e20, 9007199254740992.0})
        EXPECT_EQ(TextToNumber(NumberToText(value)), value) << value;
    EXPECT_EQ(NumberToText(TextToNumber(QString(400, QLatin1Char('9'))) + 1), "1")
        << "a count no number holds goes on from 0, never as \"inf\"";
}

TEST(Numbers, NumberToTextWritesPlainDigits)
{
    const std::vector<std::pair<double, const char*>> cases = {
        {31, "31"}, {4, "4"}, {0, "0"}, {-3, "-3"}, {-0.0, "0"}, {3.5, "3.5"}, {1234567, "1234567"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberToText(value), QString::fromLatin1(text)) << value;
}

TEST(Numbers, WholeNumberTexts)
{
    for (const char* yes : {"0", "12", "-1", "007"})
        EXPECT_TRUE(IsWholeNumberText(QString::fromLatin1(yes))) << yes;
    // The last text consists of digits only but exceeds 2147483647, the largest 32-bit int. " 1"
    // and "1 2" are refused too, although TextToNumber would read them.
    for (const char* no : {"", "-", " 1", "1.5", "abc", "1 2", "12345678901"})
        EXPECT_FALSE(IsWholeNumberText(QString::fromLatin1(no))) << no;
}

// Only the plain spelling counts, so "01" and "+1" are refused although their value is in range. 0
// means no match, and callers therefore cannot use this to read a real 0.
TEST(Numbers, ExactNumbersUpToALimit)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"1", 1}, {"31", 31}, {"32", 0}, {"0", 0}, {"01", 0}, {" 1", 0}, {"+1", 0}, {"-1", 0}, {"", 0}, {"1.0", 0}, {"abc", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ExactNumberUpTo(QString::fromLatin1(text), 31), number) << '"' << text << '"';
}

// Here 0 is a valid count, so a refusal is an empty optional. Blanks around the number and leading
// zeros are accepted, and it is the value that must lie in the range, not the length of the text.
// A sign is refused when the range starts at 0, even in "-0".
TEST(Numbers, StoredCountsAreWholeNumbersInTheirRange)
{
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"0", 0},          {"31", 31},           {"07", 7},           {" 7\t", 7},   {"0000000000000000000031", 31},
        {"32", {}},        {"100", {}},          {"-5", {}},          {"+5", {}},     {"-0", {}},
        {"2.5", {}},       {"1 2", {}},          {"abc", {}},         {"", {}},       {"   ", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(WholeNumberWithin(QString::fromLatin1(text), 0, 31), number) << '"' << text << '"';
    // U+0663 is the Arabic-Indic digit three. Qt's own digit test accepts such characters, so only
    // 0 to 9 may count here.
    EXPECT_EQ(WholeNumberWithin(QStringLiteral("\u0663"), 0, 31), std::nullopt) << "digits of other scripts";
}

// The negative side reaches one further than the positive: -2147483648 fits while 2147483648 does
// not, so reading the digits as a positive int and then negating would lose the lowest value.
TEST(Numbers, StoredWholeNumbersAreDigitsWithALeadingMinusThatFitAnInt)
{
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"-1", -1},        {"-0", 0},           {"-007", -7},        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},            {"2147483648", {}},
        {"-2147483649", {}}, {"--1", {}},        {"-", {}},           {"- 1", {}},    {"1-", {}},
        {"+5", {}},        {"1e3", {}},         {"0x10", {}},        {"3.5", {}},    {"", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StoredWholeNumber(QString::fromLatin1(text)), number) << '"' << text << '"';
    // A range reaching below 0 lets the minus sign in, and both ends still hold: 0 lies above -1
    // and is refused.
    EXPECT_EQ(WholeNumberWithin(QStringLiteral("-3"), -5, -1), -3);
    EXPECT_EQ(WholeNumberWithin(QStringLiteral("0"), -5, -1), std::nullopt);
}

} // namespace
} // namespace quillon
