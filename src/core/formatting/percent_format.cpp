/*
 * Rounds a float to seven significant digits and then to two decimals through DecimalText; the two
 * functions differ only in whether trailing zeros stay.
 */
#include "core/formatting/percent_format.hpp"

#include "core/formatting/decimal_text.hpp"

namespace core {

std::string FormatPercent2(float percent) {
    return DecimalText(percent, {.significantDigits = kSingleSignificantDigits, .decimals = 2, .keepTrailingZeros = true});
}

std::string FormatShortest2(float value) {
    return DecimalText(value, {.significantDigits = kSingleSignificantDigits, .decimals = 2});
}

}  // namespace core
