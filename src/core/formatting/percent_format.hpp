#pragma once
// Completion texts of pictures: "12.34" for the painting screen, "33.33" or
// "50" for the gallery progress bar. The caller appends "%".

#include <string>

namespace core {

// "{0:0.00}": always two decimals, halves away from zero ("100.00").
std::string FormatPercent2(float percent);
// Rounded to two decimals, trailing zeros dropped ("50", "12.5", "33.33").
std::string FormatShortest2(float value);

}  // namespace core
