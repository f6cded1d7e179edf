#pragma once
// Money, price and income texts of the painting screen ("1.23M"), and the
// hours-minutes-seconds text of offline times.

#include <string>

namespace core {

// Below 1000 the whole number ("999", "-5000"); above, two decimals and a
// suffix from K to Sx. K, M and B tiers compare and divide in single precision.
std::string FormattingNum(float num);
// Below 1000 the value rounded via single precision, ties to even ("2.5" gives "2").
std::string FormattingNum(double num);

// "HH:MM:SS" after rounding to the nearest millisecond; hours are not wrapped
// (100000 gives "27:46:40"). A negative time reads "-" and its magnitude;
// NaN reads "00:00:00"; times beyond the span range (also infinities) are clamped to it.
std::string FormatTime(float seconds);

}  // namespace core
