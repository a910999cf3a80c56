// Numbers held as text.
#include "common/Numbers.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Numbers, TextToNumberReadsTheLeadingNumber)
{
    // Blanks are skipped even between digits, so "1 2" gives 12, while "1e3" and "1,5" stop after
    // the 1. Text without a number gives 0, not an error.
    const std::vector<std::pair<const char*, double>> cases = {
        {"", 0},     {"abc", 0},  {" 7", 7},   {"07", 7},     {"12ab", 12}, {"-3", -3},   {"+4", 4},
        {"1 2", 12}, {"\t5\n", 5}, {"2.5", 2.5}, {".5", 0.5}, {"3.", 3},    {"-", 0},     {"1e3", 1},
        {"1,5", 1},  {"31", 31},  {"-0", 0},   {"99999999999", 99999999999.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(TextToNumber(QString::fromLatin1(text)), value) << '"' << text << '"';
}

TEST(Numbers, NumberToTextWritesPlainDigits)
{
    // Seven digits catch a six-significant-digit format, which would turn 1234567 into
    // 1.23457e+06; negative zero must lose its sign.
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
    // Stricter than TextToNumber: "1 2" and " 1" are refused here, as is 12345678901, which
    // exceeds a 32-bit int.
    for (const char* no : {"", "-", " 1", "1.5", "abc", "1 2", "12345678901"})
        EXPECT_FALSE(IsWholeNumberText(QString::fromLatin1(no))) << no;
}

TEST(Numbers, ExactNumbersUpToALimit)
{
    // With the limit at 31, a result of 0 means refused, so "32" and "0" look alike; "01" fails
    // although "007" passes as a whole number.
    const std::vector<std::pair<const char*, int>> cases = {
        {"1", 1}, {"31", 31}, {"32", 0}, {"0", 0}, {"01", 0}, {" 1", 0}, {"+1", 0}, {"-1", 0}, {"", 0}, {"1.0", 0}, {"abc", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ExactNumberUpTo(QString::fromLatin1(text), 31), number) << '"' << text << '"';
}

} // namespace
} // namespace quillon
