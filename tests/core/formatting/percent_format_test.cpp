/*
 * Checks two ways of writing a float with at most two decimals, one that keeps trailing zeros and
 * one that drops them; both give names for NaN and the infinities.
 */
#include "core/formatting/percent_format.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

struct Case {
    float input;
    std::string expected;
};

TEST(FormatPercent2, AlwaysShowsTwoDecimals) {
    // 12.345 keeps the seven digits 12.34500 and so rounds up to 12.35. The sign stays on negative
    // values, and nothing is clamped to a range.
    const std::vector<Case> cases{
        {0.0f, "0.00"},
        {99.99f, "99.99"},
        {100.0f, "100.00"},
        {100.0f / 3.0f, "33.33"},
        // Stored as 0.00499999...; the 7 digits kept first make it a half.
        {0.005f, "0.01"},
        {12.345f, "12.35"},
        // A nearly finished picture can already read as complete.
        {99.995f, "100.00"},
        {-1.5f, "-1.50"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FormatPercent2(c.input), c.expected);
}

TEST(FormatShortest2, DropsTrailingZeros) {
    // Zeros go after rounding: 99.9999 rounds to 100.00 and is shown as 100, while 12.5 keeps its
    // one decimal.
    const std::vector<Case> cases{
        {0.0f, "0"},
        {0.5f * 100.0f, "50"},
        {1.0f / 3.0f * 100.0f, "33.33"},
        {2.0f / 3.0f * 100.0f, "66.67"},
        {0.125f * 100.0f, "12.5"},
        {0.999999f * 100.0f, "100"},
        {100.0f, "100"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FormatShortest2(c.input), c.expected);
}

}  // namespace
