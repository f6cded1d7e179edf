#pragma once
// Number text as the game stores and shows it: the general number format for
// doubles (money and saved numbers), the default text of floats, and the
// matching invariant parsers. Locale never plays a part: the point is always
// the decimal separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// At most 15 significant digits; fixed notation for decimal exponents from -4
// to 14, otherwise mantissa + "E" + sign + at least two digits ("1.5E+16").
std::string FormatGeneralNumber(double v);

// The default text of a float: the same general format with 7 significant
// digits, so exponent notation from 1e7 on (1.18f → "1.18", 1e7f → "1E+07").
std::string FormatFloat(float v);

// Reads what FormatGeneralNumber writes, plus surrounding whitespace, a
// leading '+', a lowercase 'e' and an exponent without sign. Garbage and
// values beyond the range of a double give nullopt.
std::optional<double> ParseNumber(std::string_view text);

// A decimal 64-bit integer with optional sign and surrounding whitespace.
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace core
