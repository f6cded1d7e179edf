/*
 * Checks how a double becomes decimal text under a pattern. The value is first cut to a number of
 * significant digits, or kept exact, and then rounded to the wanted decimals; the two steps
 * together decide which way near-halves go. Comma grouping and two-digit padding are tested on
 * their own.
 */
#include "core/formatting/decimal_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::DecimalPattern;
using core::DecimalText;

TEST(DecimalText, ExactDigitsFollowTheBinaryValue) {
    // The double nearest 1.005 lies just below it, so exact digits round down to 1.00. 0.125 is
    // stored exactly, a true half, and goes up to 0.13.
    const DecimalPattern twoPlaces{.significantDigits = core::kExactDigits, .decimals = 2, .keepTrailingZeros = true};
    EXPECT_EQ(DecimalText(1.005, twoPlaces), "1.00");
    EXPECT_EQ(DecimalText(0.125, twoPlaces), "0.13");
    EXPECT_EQ(DecimalText(0.1, {.decimals = 60, .keepTrailingZeros = true}),
              "0.100000000000000005551115123125782702118158340454101562500000");

    const std::string smallest = DecimalText(5e-324, {.decimals = 1074});
    // The smallest double is 2 to the power -1074, which needs exactly 1074 decimals; the other
    // two characters are "0.".
    EXPECT_EQ(smallest.size(), 2u + 1074u);
    EXPECT_EQ(smallest.back(), '5');
}

TEST(DecimalText, SignificantDigitsAreKeptBeforeRounding) {
    struct Case {
        double value;
        DecimalPattern pattern;
        std::string expected;
    };
    // At 15 digits 1.005 is a half again and gives 1.01, unlike the exact case above. Rounding may
    // carry into a new digit, as 9.996 does to 10, and a negative value that rounds to zero loses
    // its sign.
    const std::vector<Case> cases{
        {1.005, {.significantDigits = core::kDoubleSignificantDigits, .decimals = 2}, "1.01"},
        {1.005f, {.significantDigits = core::kSingleSignificantDigits, .decimals = 2}, "1.01"},
        {1.2345678, {.significantDigits = 3, .decimals = 5, .keepTrailingZeros = true}, "1.23000"},
        {123456789.0, {.significantDigits = 3}, "123000000"},
        {0.00012345, {.significantDigits = 2, .decimals = 6}, "0.00012"},
        {9.996, {.significantDigits = 15, .decimals = 2}, "10"},
        {999.96, {.significantDigits = 15, .decimals = 1, .keepTrailingZeros = true}, "1000.0"},
        {1234567.0, {.significantDigits = 15, .groupThousands = true}, "1,234,567"},
        {-0.001, {.significantDigits = 15, .decimals = 2, .keepTrailingZeros = true}, "0.00"},
        {-0.0, {.significantDigits = 15}, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value, c.pattern), c.expected);
}

// The sign does not count as a digit, so -123456 gets one comma and none after the minus.
TEST(GroupThousands, InsertsACommaEveryThreeDigits) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0", "0"},          {"12", "12"},           {"123", "123"},
        {"1234", "1,234"},   {"-123456", "-123,456"}, {"1234567", "1,234,567"},
    };
    for (const auto& [digits, expected] : cases) EXPECT_EQ(core::GroupThousands(digits), expected);
}

TEST(TwoDigits, PadsToTwoDigitsWithoutCutting) {
    EXPECT_EQ(core::TwoDigits(0), "00");
    EXPECT_EQ(core::TwoDigits(5), "05");
    EXPECT_EQ(core::TwoDigits(123), "123");
}

}  // namespace
