/*
 * Writes numbers either shortened with a suffix or in full with commas. The Shrink overloads lead
 * to the int64 one for finite input, which divides by the first step the value reaches and falls
 * back to Format below the last. Floating values are rounded and clamped to int64 on the way,
 * whereas the floating Format overloads go to DecimalText without a clamp.
 */
#include "core/formatting/shrink.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "core/formatting/decimal_text.hpp"

namespace Kestrix::Numbers {
namespace {

// Two steps can share a suffix, the higher one with fewer decimals: 12,340 gives "12.34K" and
// 123,456 gives "123.5K".
struct ShrinkStep {
    std::int64_t lowerBound;
    double divisor;
    int decimals;  // "0.##" or "0.#"
    const char* suffix;
};

// Highest first; below the last step the value is shown whole.
constexpr std::array<ShrinkStep, 11> kSteps{{
    {1'000'000'000'000'000'000, 1e18, 2, "Qi"},
    {10'000'000'000'000'000, 1e15, 1, "Qa"},
    {1'000'000'000'000'000, 1e15, 2, "Qa"},
    {10'000'000'000'000, 1e12, 1, "T"},
    {1'000'000'000'000, 1e12, 2, "T"},
    {10'000'000'000, 1e9, 1, "B"},
    {1'000'000'000, 1e9, 2, "B"},
    {100'000'000, 1e6, 1, "M"},
    {1'000'000, 1e6, 2, "M"},
    {100'000, 1e3, 1, "K"},
    {1'000, 1e3, 2, "K"},
}};

}  // namespace

std::string xShrink::Shrink(std::int32_t value) { return Shrink(static_cast<std::int64_t>(value)); }

std::string xShrink::Shrink(std::int64_t value) {
    for (const ShrinkStep& step : kSteps) {
        // The order of the steps matters, as the first bound reached wins. Negative values reach
        // none, so -5000 is written "-5,000".
        if (value >= step.lowerBound) {
            const double quotient = static_cast<double>(value) / step.divisor;
            return core::DecimalText(quotient, {.significantDigits = core::kDoubleSignificantDigits,
                                                .decimals = step.decimals}) +
                   step.suffix;
        }
    }
    return Format(value);
}

std::string xShrink::Shrink(float value) { return Shrink(static_cast<double>(value)); }

std::string xShrink::Shrink(double value) {
    if (!std::isfinite(value)) return core::NonFiniteText(value);
    constexpr double kInt64Limit = 0x1p63;  // 2^63: the first double past int64's top
    const double whole = std::nearbyint(value);
    // Both limits are tested before the cast, which is undefined outside int64. The lower test is
    // strict because -2^63 itself still fits.
    if (whole >= kInt64Limit) return Shrink(std::numeric_limits<std::int64_t>::max());
    if (whole < -kInt64Limit) return Shrink(std::numeric_limits<std::int64_t>::min());
    return Shrink(static_cast<std::int64_t>(whole));
}

std::string xShrink::Format(std::int32_t value) { return Format(static_cast<std::int64_t>(value)); }

std::string xShrink::Format(std::int64_t value) { return core::GroupThousands(std::to_string(value)); }

std::string xShrink::Format(float value) { return Format(static_cast<double>(value)); }

std::string xShrink::Format(double value) {
    // Decimals stay at 0 in this pattern, so 1234.5 gives "1,235".
    return core::DecimalText(value, {.significantDigits = core::kExactDigits, .groupThousands = true});
}

}  // namespace Kestrix::Numbers
