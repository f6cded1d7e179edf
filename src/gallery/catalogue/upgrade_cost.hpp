#pragma once
// What the next level of a gallery upgrade costs: a power curve of the
// current level, rounded to tens, and never less than some seconds of the
// current income. Prices are kept as 32-bit ints in the store.

#include <cstdint>

#include "gallery/catalogue/upgrade_levels.hpp"

namespace gallery {

// 5 × level^exponent × base rounded to the nearest ten, halves up; 0 for an unknown type.
double GalleryUpgradeCost(UpgradeType type, std::int32_t level);
// The income per second times level times the type's seconds (8, 4, 6).
double IncomeFloor(UpgradeType type, std::int32_t level, float incomePerSecond);
// Truncated toward zero and held within the 32-bit range (NaN reads 0).
std::int32_t StoredPrice(double price);

}  // namespace gallery
