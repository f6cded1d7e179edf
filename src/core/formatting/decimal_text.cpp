/*
 * Turns a double into decimal text by rounding strings of digits, so the last rounding step does
 * no binary arithmetic. DecimalText takes the magnitude, gets its digits either exactly or rounded
 * to a number of significant digits, and rounds those again to the wanted decimals. It then trims
 * or pads the fraction and puts sign, grouping and point back. The other public functions are
 * small helpers for whole numbers and clock texts, and no state is kept between calls.
 */
#include "core/formatting/decimal_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace core {
namespace {

// Room for the longest fixed expansion of a double: 309 whole digits, or
// "0." and 1074 fraction digits for the smallest subnormal.
using DigitBuffer = std::array<char, 1100>;

// A magnitude as two digit strings without the point; DecimalText deals with the sign on its own.
struct Digits {
    std::string whole;     // at least "0"
    std::string fraction;  // may be empty
};

// Fraction digits needed to write a positive double exactly: one per binary
// place below the point, counted from its lowest set bit.
int ExactFractionDigits(double magnitude) {
    if (magnitude == 0.0) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);
    // frexp gives a mantissa from 0.5 up to but not including 1, so scaling by 2^53 makes it whole
    // without losing a bit. For 0.75 the exponent is 0 and the bits are 3 * 2^51; the lowest set
    // bit stands for 2^(0 - 53 + 51) = 2^-2, so two fraction digits are enough.
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int lowestBitExponent = exponent - 53 + std::countr_zero(bits);
    return std::max(0, -lowestBitExponent);
}

Digits SplitAtPoint(std::string_view text) {
    const auto point = text.find('.');
    if (point == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, point)), std::string(text.substr(point + 1))};
}

Digits ExactDigits(double magnitude) {
    DigitBuffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, ExactFractionDigits(magnitude));
    return SplitAtPoint({buffer.data(), result.ptr});
}

// The value correctly rounded to `count` significant digits, laid out around the point.
Digits SignificantDigits(double magnitude, int count) {
    DigitBuffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, count - 1);
    const std::string_view text(buffer.data(), result.ptr);
    const auto exponentMark = text.find('e');
    std::string mantissa(text.substr(0, exponentMark));
    std::erase(mantissa, '.');
    // from_chars takes a "-" but not a "+": skip the plus of "e+05".
    const auto exponentStart = exponentMark + (text[exponentMark + 1] == '+' ? 2 : 1);
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);

    // The exponent places the point. 1234.5 at seven digits is "1234500" with exponent 3, so four
    // digits are whole; 0.05 has exponent -2, so one zero goes in front of its digits in the
    // fraction.
    const int wholeCount = exponent + 1;
    if (wholeCount <= 0) return {"0", std::string(-wholeCount, '0') + mantissa};
    if (wholeCount >= static_cast<int>(mantissa.size())) {
        return {mantissa + std::string(wholeCount - mantissa.size(), '0'), {}};
    }
    return {mantissa.substr(0, wholeCount), mantissa.substr(wholeCount)};
}

// Adds one unit in the last place of a digit string; "999" becomes "1000".
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Works on a magnitude, so the first dropped digit alone decides. A fraction that is already short
// enough is left alone and not padded here.
void RoundHalfAway(Digits& digits, int decimals) {
    if (static_cast<int>(digits.fraction.size()) <= decimals) return;
    const bool roundUp = digits.fraction[decimals] >= '5';
    digits.fraction.resize(decimals);
    if (!roundUp) return;
    // Both parts are joined so that a carry can cross the point: 9.995 at two decimals becomes
    // "999", then "1000", which splits again into "10" and "00".
    std::string all = digits.whole + digits.fraction;
    Increment(all);
    const auto wholeCount = all.size() - digits.fraction.size();
    digits.whole = all.substr(0, wholeCount);
    digits.fraction = all.substr(wholeCount);
}

bool IsAllZeros(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

}  // namespace

std::string DecimalText(double value, const DecimalPattern& pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const double magnitude = std::fabs(value);
    Digits digits = pattern.significantDigits > 0 ? SignificantDigits(magnitude, pattern.significantDigits)
                                                  : ExactDigits(magnitude);
    // This second rounding relies on the first: at 15 digits 1.005 reads 1.00500000000000, so two
    // decimals give 1.01, while its exact digits would give 1.00.
    RoundHalfAway(digits, pattern.decimals);
    if (pattern.keepTrailingZeros) {
        digits.fraction.resize(pattern.decimals, '0');
    } else {
        while (!digits.fraction.empty() && digits.fraction.back() == '0') digits.fraction.pop_back();
    }

    std::string text;
    // The digits are tested after rounding, because -0.001 at two decimals has become all zeros
    // only by now.
    if (std::signbit(value) && !(IsAllZeros(digits.whole) && IsAllZeros(digits.fraction))) text = "-";
    text += pattern.groupThousands ? GroupThousands(digits.whole) : digits.whole;
    if (!digits.fraction.empty()) text += "." + digits.fraction;
    return text;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string WholeNumberText(double wholeValue) {
    // The default pattern means exact digits and no decimals, so even 1e22 is written out in full,
    // without an exponent.
    return DecimalText(wholeValue, {});
}

std::string GroupThousands(std::string_view wholeNumber) {
    const bool negative = !wholeNumber.empty() && wholeNumber.front() == '-';
    const std::string_view digits = negative ? wholeNumber.substr(1) : wholeNumber;
    std::string text = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: with seven digits, commas go before index 1 (six left)
        // and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// A minus sign would count as a character here, so pass a magnitude and put the sign in front
// separately.
std::string TwoDigits(std::int64_t nonNegative) {
    std::string text = std::to_string(nonNegative);
    return text.size() < 2 ? "0" + text : text;
}

ClockParts SplitClock(std::int64_t wholeSeconds) {
    // The magnitude is taken unsigned so even the smallest int64 has one.
    const bool negative = wholeSeconds < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(wholeSeconds)
                                             : static_cast<std::uint64_t>(wholeSeconds);
    // The parts are never negative: -3725 gives 1 hour, 2 minutes and 5 seconds with the flag set.
    return {negative, static_cast<std::int64_t>(magnitude / 3600), static_cast<int>(magnitude / 60 % 60),
            static_cast<int>(magnitude % 60)};
}

}  // namespace core
