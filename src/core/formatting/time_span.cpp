/*
 * Shows seconds as minutes and seconds: float widens to double, double is rounded and clamped to
 * int, and the int overload splits the value and leaves the hours out.
 */
#include "core/formatting/time_span.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/formatting/decimal_text.hpp"

namespace Kestrix::Interface {

std::string xFormats::ToTime(int seconds) {
    const core::ClockParts clock = core::SplitClock(seconds);
    const std::string sign = clock.negative ? "-" : "";
    return sign + core::TwoDigits(clock.minutes) + ":" + core::TwoDigits(clock.seconds);
}

std::string xFormats::ToTime(float seconds) { return ToTime(static_cast<double>(seconds)); }

std::string xFormats::ToTime(double seconds) {
    // NaN is caught first, because clamp would not remove it and casting it to int is undefined.
    if (std::isnan(seconds)) return ToTime(0);
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return ToTime(static_cast<int>(std::clamp(std::nearbyint(seconds), kLowest, kHighest)));
}

}  // namespace Kestrix::Interface
