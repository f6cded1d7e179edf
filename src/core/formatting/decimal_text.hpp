#pragma once
// Decimal text shared by the number formatters: rounding on the digit string,
// group separators, clock pieces. Always the invariant form (point, comma).

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Before a custom pattern such as "0.00" is applied, the value is rounded to
// its significant digits: at most 7 for a float, 15 for a double, so 1.005
// (stored as 1.00499999...) reads as a half, as a player would expect.
inline constexpr int kSingleSignificantDigits = 7;
inline constexpr int kDoubleSignificantDigits = 15;
// Keeps every digit of the binary value (the grouped whole-number format).
inline constexpr int kExactDigits = 0;

struct DecimalPattern {
    int significantDigits = kExactDigits;
    int decimals = 0;
    bool keepTrailingZeros = false;  // "0.00" keeps them, "0.##" drops them
    bool groupThousands = false;
};

// value rounded to pattern.decimals places, halves away from zero. A value
// that rounds to zero carries no minus sign. Non-finite values give NonFiniteText.
std::string DecimalText(double value, const DecimalPattern& pattern);

// "Infinity", "-Infinity" or "NaN": ASCII, as the invariant number format names them.
std::string NonFiniteText(double value);

// Plain digits of a whole (integral, finite) value, with "-" when negative; never "-0".
std::string WholeNumberText(double wholeValue);

// Inserts "," every three digits of a whole number; a leading "-" is kept.
std::string GroupThousands(std::string_view wholeNumber);

// At least two digits, like the "D2" format: 5 gives "05", 123 gives "123".
std::string TwoDigits(std::int64_t nonNegative);

// A span of whole seconds split for clock texts; hours are not wrapped into days.
struct ClockParts {
    bool negative = false;
    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
};
ClockParts SplitClock(std::int64_t wholeSeconds);

}  // namespace core
