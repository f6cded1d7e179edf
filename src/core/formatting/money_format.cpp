/*
 * Shortens amounts to a number with a suffix, and writes seconds as a clock text. Both
 * FormattingNum overloads look for the first tier whose bound lies above the value and divide by
 * its divisor. The float one floors first and does its lower tiers itself before handing over to
 * TieredText; the double one goes there directly from 1000 on.
 */
#include "core/formatting/money_format.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/formatting/decimal_text.hpp"

namespace core {
namespace {

struct Tier {
    double upperBound;  // exclusive
    double divisor;
    const char* suffix;
};

// Bounds must rise, because the first match wins. The infinite bound at the end takes in every
// finite value above the others.
constexpr std::array<Tier, 7> kTiers{{
    {1e6, 1e3, "K"},
    {1e9, 1e6, "M"},
    {1e12, 1e9, "B"},
    {1e15, 1e12, "T"},
    {1e18, 1e15, "Qa"},
    {1e21, 1e18, "Qi"},
    {std::numeric_limits<double>::infinity(), 1e21, "Sx"},
}};
// The float overload stays in single precision up to here.
constexpr std::size_t kFirstDoubleTier = 3;

std::string TwoDecimals(double quotient, int significantDigits) {
    return DecimalText(quotient, {.significantDigits = significantDigits, .decimals = 2, .keepTrailingZeros = true});
}

std::string TieredText(double num, std::size_t firstTier) {
    for (std::size_t i = firstTier; i < kTiers.size(); ++i) {
        if (num < kTiers[i].upperBound) {
            // 1,234,567 is past the K bound but below 1e9, so it is divided by 1e6 and 1.234567
            // reads "1.23M".
            return TwoDecimals(num / kTiers[i].divisor, kDoubleSignificantDigits) + kTiers[i].suffix;
        }
    }
    // Reached by positive infinity, which is not less than even the last bound.
    return NonFiniteText(num);
}

// The largest span a time span holds: 2^63 - 1 ticks of 100 ns, in milliseconds.
constexpr double kMaxSpanMillis = 922337203685477.0;

}  // namespace

std::string FormattingNum(float num) {
    if (!std::isfinite(num)) return NonFiniteText(num);
    // Flooring comes before the comparison, so 999.9 reads "999" and doesn't enter the K tier;
    // -0.5 reads "-1".
    const float whole = std::floor(num);
    if (whole < 1000.0f) return WholeNumberText(whole);
    // Single precision moves the B/T bound: 1e12f is 999,999,995,904.
    for (std::size_t i = 0; i < kFirstDoubleTier; ++i) {
        if (whole < static_cast<float>(kTiers[i].upperBound)) {
            return TwoDecimals(whole / static_cast<float>(kTiers[i].divisor), kSingleSignificantDigits) +
                   kTiers[i].suffix;
        }
    }
    return TieredText(whole, kFirstDoubleTier);
}

std::string FormattingNum(double num) {
    if (std::isnan(num)) return NonFiniteText(num);
    // Negative amounts of whatever size take this branch, so they never get a suffix.
    if (num < 1000.0) {
        // Below the float range the narrowing would be undefined; such a value reads -Infinity.
        if (num < std::numeric_limits<float>::lowest()) return NonFiniteText(-std::numeric_limits<double>::infinity());
        return WholeNumberText(std::nearbyint(static_cast<float>(num)));
    }
    return TieredText(num, 0);
}

std::string FormatTime(float seconds) {
    if (std::isnan(seconds)) return "00:00:00";
    // Rounding to milliseconds comes before the cut to whole seconds: 59.9996 becomes 60000 ms and
    // reads "00:01:00", while 59.9 reads "00:00:59". The clamp keeps the cast to int64 defined,
    // for infinities too.
    const double millis = std::clamp(std::round(static_cast<double>(seconds) * 1000.0), -kMaxSpanMillis, kMaxSpanMillis);
    const ClockParts clock = SplitClock(static_cast<std::int64_t>(millis) / 1000);
    const std::string sign = clock.negative ? "-" : "";
    return sign + TwoDigits(clock.hours) + ":" + TwoDigits(clock.minutes) + ":" + TwoDigits(clock.seconds);
}

}  // namespace core
