/*
 * Formats a number by letting to_chars round it in scientific form, taking that text apart into
 * sign, digits and exponent, and laying the digits out again in fixed or exponent notation.
 * FormatGeneralNumber and FormatFloat share this path and differ only in precision. The parsers go
 * the other way: they trim the text, handle the forms from_chars treats differently, and accept
 * the result only if from_chars used the whole remaining text. Text they can't read gives nullopt.
 */
#include "core/formatting/general_number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace core {
namespace {

// The general format writes as many significant digits as its precision and
// switches to exponent notation from the decimal exponent equal to it on
// (1e15 → "1E+15" for doubles, 1e7 → "1E+07" for floats).
constexpr int kDoubleSignificantDigits = 15;
constexpr int kFloatSignificantDigits = 7;
// The smallest decimal exponent still written in fixed notation (0.0001; 0.00001 → "1E-05").
constexpr int kSmallestFixedExponent = -4;

// A finite number as sign, significant digits "d1d2d3..." and the decimal exponent of d1.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Reads the "-d.ddde+XX" text that std::to_chars writes in scientific format.
DecimalDigits FromScientificText(std::string_view text) {
    DecimalDigits decimal;
    if (text.front() == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    // Dropping the point and then the trailing zeros turns "1.180000e+00" into digits "118" with
    // exponent 0. One digit always stays, so zero is "0".
    for (char c : text.substr(0, e)) {
        if (c != '.') decimal.digits.push_back(c);
    }
    auto exponentText = text.substr(e + 1);
    // from_chars would stop at a plus and leave the exponent at 0.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), decimal.exponent);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

// Pads to two exponent digits but never cuts: 7 gives "E+07", -12 gives "E-12" and 100 gives
// "E+100".
std::string ExponentSuffix(int exponent) {
    const int magnitude = std::abs(exponent);
    std::string suffix = exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) suffix += '0';
    return suffix + std::to_string(magnitude);
}

std::string LayOut(const DecimalDigits& decimal, int precision) {
    const std::string& digits = decimal.digits;
    // Negative zero is written as plain zero.
    if (digits == "0") return "0";
    std::string text = decimal.negative ? "-" : "";
    const int exponent = decimal.exponent;
    const int count = static_cast<int>(digits.size());
    // The exponent is that of the rounded value, so 999999999999999.9, which rounds up to 1e15 at
    // 15 digits, already takes exponent notation.
    if (exponent >= precision || exponent < kSmallestFixedExponent) {
        text += digits[0];
        if (count > 1) text.append(".").append(digits, 1);
        return text + ExponentSuffix(exponent);
    }
    // 0.00012 has digits "12" and exponent -4, so 4 - 1 = 3 zeros follow the point.
    if (exponent < 0) {
        return text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    }
    const int integerDigits = exponent + 1;
    // Trailing zeros were dropped earlier, so whole numbers get theirs back: "15" with exponent 3
    // needs four digits and becomes "1500". With more digits than that the point goes between
    // them: "12345" with exponent 2 becomes "123.45".
    if (count <= integerDigits) {
        return text.append(digits).append(static_cast<std::size_t>(integerDigits - count), '0');
    }
    return text.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
}

// A finite value gives nullopt, which tells FormatGeneral to go on with the digits.
std::optional<std::string> NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

std::string_view TrimWhitespace(std::string_view text) {
    constexpr std::string_view kWhitespace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhitespace);
    return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// digits [. digits] [e|E [sign] digits], with at least one mantissa digit.
bool IsUnsignedDecimal(std::string_view text) {
    std::size_t at = SkipDigits(text, 0);
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // empty text fail.
    std::size_t mantissaDigits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = at + 1;
        at = SkipDigits(text, fractionStart);
        mantissaDigits += at - fractionStart;
    }
    if (mantissaDigits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentStart = at;
        at = SkipDigits(text, exponentStart);
        // An exponent mark must be followed by digits, so "1e" and "1e+" are refused.
        if (at == exponentStart) return false;
    }
    return at == text.size();
}

std::string FormatGeneral(double v, int precision) {
    if (auto text = NonFiniteText(v)) return *text;
    // A sign, 15 digits, the point and an exponent such as "e-308" fit easily, so the result is
    // not tested for lack of room.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::scientific, precision - 1);
    return LayOut(FromScientificText(std::string_view(buffer.data(), result.ptr - buffer.data())), precision);
}

}  // namespace

std::string FormatGeneralNumber(double v) { return FormatGeneral(v, kDoubleSignificantDigits); }

// Widened to double first: every float is exactly a double, so the rounding to
// 7 digits is that of the float itself.
std::string FormatFloat(float v) { return FormatGeneral(static_cast<double>(v), kFloatSignificantDigits); }

std::optional<double> ParseNumber(std::string_view text) {
    text = TrimWhitespace(text);
    // NaN is matched before the sign is removed, so "-NaN" falls through to the grammar check and
    // is refused.
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        const double infinity = std::numeric_limits<double>::infinity();
        return negative ? -infinity : infinity;
    }
    // from_chars alone would also take words such as "inf", and a second minus after the one
    // removed above, so "--5" would read as a number. This check lets through only digits, a point
    // and an exponent.
    if (!IsUnsignedDecimal(text)) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value out of range is reported as an error, so "1e999" gives nullopt and not infinity.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    text = TrimWhitespace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is removed by hand. Requiring a digit
        // next keeps "+-5" from being read as -5.
        if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, leftover characters such as the ".5" of "1.5", and values beyond 64 bits all end
    // here.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace core
