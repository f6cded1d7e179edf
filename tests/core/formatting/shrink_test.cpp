/*
 * Checks two ways to write a number: Shrink, which shortens positive values from a thousand up
 * with a suffix, and Format, which writes all digits with commas. They treat fractions
 * differently: Shrink rounds halves to even and clamps to the 64-bit range, whereas Format rounds
 * halves away from zero and accepts larger doubles. The tables are split by input type because
 * integers and fractions take different rounding.
 */
#include "core/formatting/shrink.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Kestrix::Numbers::xShrink;

template <typename Number>
struct Case {
    Number input;
    std::string expected;
};

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(xShrink, ShortensWholeNumbersByThePatternTable) {
    // The number of decimals depends on the size: 12,345 shows two, 123,456,789 one. Trailing
    // zeros are dropped, so 99.999 rounds to 100K. The unit is chosen before rounding, which makes
    // 999,999 read 1000K and not 1M. Negative values are grouped but not shortened.
    const std::vector<Case<std::int64_t>> cases{
        {0, "0"},
        {999, "999"},
        {1'000, "1K"},
        {12'340, "12.34K"},
        // 12.345 is stored as 12.34499...; the 15 digits kept first make it a half.
        {12'345, "12.35K"},
        {99'999, "100K"},
        {100'000, "100K"},
        {150'000, "150K"},
        {999'999, "1000K"},
        {1'000'000, "1M"},
        {2'500'000, "2.5M"},
        {123'456'789, "123.5M"},
        {1'234'567'890, "1.23B"},
        {12'340'000'000, "12.3B"},
        {1'500'000'000'000, "1.5T"},
        {25'000'000'000'000, "25T"},
        {1'230'000'000'000'000, "1.23Qa"},
        {12'340'000'000'000'000, "12.3Qa"},
        {1'000'000'000'000'000'000, "1Qi"},
        {kInt64Max, "9.22Qi"},
        {-1, "-1"},
        {-12'345, "-12,345"},
        {-5'000'000, "-5,000,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(xShrink::Shrink(c.input), c.expected);
}

TEST(xShrink, RoundsFractionsToEvenFirst) {
    // The first rounding shows in the result: 1234.5 goes to the even 1234 and gives 1.23K, while
    // rounding up to 1235 would have given 1.24K. -999.5 becomes -1000 and gets its comma.
    const std::vector<Case<double>> cases{
        {2.5, "2"}, {3.5, "4"}, {1234.5, "1.23K"}, {1235.5, "1.24K"}, {-2.5, "-2"}, {-999.5, "-1,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(xShrink::Shrink(c.input), c.expected);
    EXPECT_EQ(xShrink::Shrink(1500.5f), "1.5K");
    EXPECT_EQ(xShrink::Shrink(std::int32_t{1'000}), "1K");
}

TEST(xShrink, ClampsOutOfRangeAndNamesNonFiniteValues) {
    // 1e30 is cut to the largest 64-bit integer, about 9.22e18. The negative one is cut to the
    // smallest and, like other negative values, written in full.
    EXPECT_EQ(xShrink::Shrink(1e30), "9.22Qi");
    EXPECT_EQ(xShrink::Shrink(-1e30f), "-9,223,372,036,854,775,808");
    EXPECT_EQ(xShrink::Shrink(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(xShrink::Shrink(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(xShrink::Shrink(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(xShrinkFormat, GroupsWholeNumbers) {
    // The smallest 64-bit value cannot be negated in its own type, so its digits must be produced
    // without doing that.
    const std::vector<Case<std::int64_t>> cases{
        {0, "0"}, {999, "999"}, {1'000, "1,000"}, {1'234'567, "1,234,567"}, {-1'234, "-1,234"},
        {kInt64Min, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(xShrink::Format(c.input), c.expected);
    EXPECT_EQ(xShrink::Format(std::int32_t{-100'000}), "-100,000");
}

TEST(xShrinkFormat, RoundsFractionsHalfAwayFromZeroOnTheExactValue) {
    // 0.49999999999999994 is the double just below a half; adding 0.5 and flooring would wrongly
    // give 1. 1e20 is beyond the 64-bit range and is still written in full, unlike in Shrink.
    const std::vector<Case<double>> cases{
        {2.5, "3"},
        {-2.5, "-3"},
        {0.4, "0"},
        {-0.4, "0"},
        {0.49999999999999994, "0"},
        {1'234'567.49, "1,234,567"},
        {1e20, "100,000,000,000,000,000,000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(xShrink::Format(c.input), c.expected);
    EXPECT_EQ(xShrink::Format(1.5f), "2");
}

}  // namespace
