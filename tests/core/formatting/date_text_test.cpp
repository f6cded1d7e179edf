/*
 * Checks that dates are written in one fixed form, that this form and an older month-first form
 * can be read, and that impossible dates give no value.
 */
#include <gtest/gtest.h>

#include "core/formatting/date_text.hpp"

namespace {

using engine::DateTime;

TEST(DateText, WrittenFormReadsBackToTheSecond) {
    const DateTime when{2026, 12, 23, 2, 40, 59};
    EXPECT_EQ(core::FormatDateTime(when), "2026-12-23 02:40:59");
    EXPECT_EQ(core::ParseDateTime(core::FormatDateTime(when)), when);
}

TEST(DateText, ReadsTheGeneralDateTimeOfOlderSaves) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Twelve is the special hour: 12 AM is hour 0 and 12 PM stays 12, while 2 PM becomes 14.
    // Without a suffix the hour is on the 24-hour clock.
    const Case cases[] = {
        {"12/23/2026 2:40:59 AM", {2026, 12, 23, 2, 40, 59}},
        {"12/23/2026 2:40:59 PM", {2026, 12, 23, 14, 40, 59}},
        {"1/2/2027 12:00:00 AM", {2027, 1, 2, 0, 0, 0}},
        {"1/2/2027 12:05:00 PM", {2027, 1, 2, 12, 5, 0}},
        {"1/2/2027 17:05:00", {2027, 1, 2, 17, 5, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::ParseDateTime(c.text), c.expected) << c.text;
}

TEST(DateText, RejectsTextThatIsNotADate) {
    // Most of these have the right shape but an impossible part, such as 30 February, month 13 or
    // 13 PM.
    for (const char* bad : {"", "yesterday", "2026-02-30 10:00:00", "13/01/2026 1:00:00 AM", "1/1/2026 13:00:00 PM",
                            "2026-12-23 24:00:00"}) {
        EXPECT_FALSE(core::ParseDateTime(bad)) << bad;
    }
}

}  // namespace
