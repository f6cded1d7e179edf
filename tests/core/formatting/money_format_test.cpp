/*
 * Checks the short money text and the hours:minutes:seconds text. Amounts under a thousand,
 * negative ones included, are written as whole numbers; larger ones are divided by their tier and
 * get two decimals and a suffix. Float and double inputs have separate tests because they differ
 * in rounding and in where some tiers begin, so the same amount can read differently.
 */
#include "core/formatting/money_format.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// A template so that the literals keep their type, which selects the FormattingNum overload under
// test.
template <typename Number>
struct Case {
    Number input;
    std::string expected;
};

constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();
constexpr double kDoubleInfinity = std::numeric_limits<double>::infinity();

TEST(FormattingNumFloat, FloorsSmallValuesAndShortensLargeOnes) {
    // Small floats are floored, so 999.9 gives 999 and -0.5 gives -1. The tier is chosen before
    // rounding: 999999 is below a million, is divided to 999.999 and reads 1000.00K.
    const std::vector<Case<float>> cases{
        {999.9f, "999"},
        {0.0f, "0"},
        {-0.5f, "-1"},
        {-5000.0f, "-5000"},
        {-1e10f, "-10000000000"},
        {1000.0f, "1.00K"},
        {1500.0f, "1.50K"},
        {999999.0f, "1000.00K"},
        {1234567.0f, "1.23M"},
        {1e9f, "1.00B"},
        // The quotient 1.005 in single precision is 1.00499999...; the platform
        // keeps 7 digits before rounding, so it is a half and rounds up.
        {1005.0f, "1.01K"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FormattingNum(c.input), c.expected);
}

TEST(FormattingNumFloat, ComparesLowTiersInSinglePrecisionAndHighTiersInDouble) {
    // Sx is the last tier, so 3e38 is not shortened further and keeps 18 digits before the point.
    // 1e18f also lies just under its bound and stays in Qa, while 1e21f lies just above and
    // reaches Sx.
    const std::vector<Case<float>> cases{
        // 1e12f is 999,999,995,904: not below the single-precision bound, so trillions.
        {1e12f, "1.00T"},
        // The float just below it stays in billions and rounds up to the next tier's size.
        {999999930368.0f, "1000.00B"},
        // 1e15f is 999,999,986,991,104, below the double bound 1e15.
        {1e15f, "1000.00T"},
        {1e18f, "1000.00Qa"},
        {1e21f, "1.00Sx"},
        {3e38f, "300000000549776000.00Sx"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FormattingNum(c.input), c.expected);
}

TEST(FormattingNumDouble, RoundsSmallValuesViaFloatTiesToEven) {
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, where the float version would floor.
    // 999.6 becomes 1000 with no suffix, since the tier is picked from the unrounded value.
    const std::vector<Case<double>> cases{
        {999.4, "999"}, {2.5, "2"}, {3.5, "4"}, {999.6, "1000"}, {-0.4, "0"}, {-5000.5, "-5000"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FormattingNum(c.input), c.expected);
}

TEST(FormattingNumDouble, ShortensLargeValuesInDoublePrecision) {
    // 999999995904 is the exact value of 1e12f. As a double it is below the trillion bound and
    // stays in billions, whereas the float version calls it 1.00T.
    const std::vector<Case<double>> cases{
        {1000.0, "1.00K"},
        {1005.0, "1.01K"},
        {999999.0, "1000.00K"},
        {1234567.8, "1.23M"},
        {999999995904.0, "1000.00B"},
        {1e12, "1.00T"},
        {1e15, "1.00Qa"},
        {1e18, "1.00Qi"},
        {1e21, "1.00Sx"},
        {2.5e21, "2.50Sx"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FormattingNum(c.input), c.expected);
}

TEST(FormattingNum, NonFiniteAndOutOfRangeValuesGiveText) {
    EXPECT_EQ(core::FormattingNum(kFloatInfinity), "Infinity");
    EXPECT_EQ(core::FormattingNum(-kFloatInfinity), "-Infinity");
    EXPECT_EQ(core::FormattingNum(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(core::FormattingNum(kDoubleInfinity), "Infinity");
    EXPECT_EQ(core::FormattingNum(-kDoubleInfinity), "-Infinity");
    EXPECT_EQ(core::FormattingNum(std::numeric_limits<double>::quiet_NaN()), "NaN");
    // Beyond the float range the conversion overflows to -Infinity, as on the platform.
    EXPECT_EQ(core::FormattingNum(-1e300), "-Infinity");
}

TEST(FormatTime, ShowsUnwrappedHoursAfterMillisecondRounding) {
    // The time is rounded to milliseconds and then cut to whole seconds: 59.9996 becomes 60.000
    // and shows a minute, but 59.4 stays 59. 100000 seconds are 27 hours, 46 minutes and 40
    // seconds, with no wrap into days. The minus sign is dropped when no whole second is left.
    const std::vector<Case<float>> cases{
        {0.0f, "00:00:00"},
        {59.4f, "00:00:59"},
        {3600.0f, "01:00:00"},
        {90000.0f, "25:00:00"},
        {100000.0f, "27:46:40"},
        {59.9996f, "00:01:00"},
        {-5.0f, "-00:00:05"},
        {-0.4f, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FormatTime(c.input), c.expected);
}

// The limit equals the largest 64-bit count of 100-nanosecond steps, about 922337203685 seconds:
// 256204778 full hours leave 2885 seconds, which is 48 minutes and 5 seconds.
TEST(FormatTime, NaNIsZeroAndEndlessTimesClampToTheLongestSpan) {
    EXPECT_EQ(core::FormatTime(std::numeric_limits<float>::quiet_NaN()), "00:00:00");
    EXPECT_EQ(core::FormatTime(kFloatInfinity), "256204778:48:05");
    EXPECT_EQ(core::FormatTime(1e30f), "256204778:48:05");
    EXPECT_EQ(core::FormatTime(-kFloatInfinity), "-256204778:48:05");
}

}  // namespace
