/*
 * Pins how seconds become minutes-and-seconds text: whole hours are dropped, fractions are
 * rounded, a minus sign is kept, and values beyond int32 are held at its limits.
 */
#include "core/formatting/time_span.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Kestrix::Interface::xFormats;

struct Case {
    double seconds;
    std::string expected;
};

TEST(xFormatsToTime, ShowsMinutesAndSecondsWithoutHours) {
    // 3725 s is 1 h 2 min 5 s and reads 02:05. Halves go to the even second, so 1.5 and 2.5 both
    // give 2, and -0.4 rounds to zero, which carries no sign.
    const std::vector<Case> cases{
        {0, "00:00"},      {59, "00:59"},       {60, "01:00"},     {3725, "02:05"},
        {3725.4, "02:05"}, {0.5, "00:00"},      {1.5, "00:02"},    {2.5, "00:02"},
        {-5, "-00:05"},    {-0.4, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(xFormats::ToTime(c.seconds), c.expected);
    EXPECT_EQ(xFormats::ToTime(3725), "02:05");
    EXPECT_EQ(xFormats::ToTime(-61), "-01:01");
    EXPECT_EQ(xFormats::ToTime(89.5f), "01:30");
}

TEST(xFormatsToTime, ClampsToInt32AndTreatsNaNAsZero) {
    // int32 limits: 2,147,483,647 s is 14 min 7 s past the hour, its negative one more.
    EXPECT_EQ(xFormats::ToTime(1e12), "14:07");
    EXPECT_EQ(xFormats::ToTime(std::numeric_limits<float>::infinity()), "14:07");
    EXPECT_EQ(xFormats::ToTime(-1e12), "-14:08");
    EXPECT_EQ(xFormats::ToTime(std::numeric_limits<int>::min()), "-14:08");
    EXPECT_EQ(xFormats::ToTime(std::numeric_limits<double>::quiet_NaN()), "00:00");
}

}  // namespace
