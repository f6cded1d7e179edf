/*
 * Prices an upgrade by a power curve of its level, rounded down to whole tens and held within 32
 * bits, and works out an income-based amount from seconds of earnings. Both take their constants
 * by upgrade type, and an unknown type gives 0.
 */
#include "gallery/catalogue/upgrade_cost.hpp"

#include <cmath>
#include <limits>

namespace gallery {
namespace {

struct Curve {
    float exponent;
    float base;
};

bool CurveOf(UpgradeType type, Curve& curve) {
    switch (type) {
        case UpgradeType::Tickets: curve = {2.5f, 300}; return true;
        case UpgradeType::Speed: curve = {2.5f, 200}; return true;
        case UpgradeType::Capacity: curve = {2.6f, 300}; return true;
    }
    return false;
}

std::int32_t SecondsOfIncome(UpgradeType type) {
    switch (type) {
        case UpgradeType::Tickets: return 8;
        case UpgradeType::Speed: return 4;
        case UpgradeType::Capacity: return 6;
    }
    return 0;
}

// Needed because ten times a tens count at the 32-bit limit is 21474836470, which fits only in 64
// bits.
std::int64_t Clamp32(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return value < low ? low : value > high ? high : value;
}

}  // namespace

std::int32_t StoredPrice(double price) {
    // Tested first, as NaN fails both comparisons below and its cast to an integer would be
    // undefined.
    if (std::isnan(price)) return 0;
    if (price >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (price <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(price));
}

double GalleryUpgradeCost(UpgradeType type, std::int32_t level) {
    Curve curve{};
    if (!CurveOf(type, curve)) return 0;
    // Tickets at level 1 gives 300, then (5 + 1500) / 10 = 150.5, cut to 150 and priced at 1500.
    // Level 0 ends at 0.
    const float power = std::pow(static_cast<float>(level), curve.exponent) * curve.base;
    const double x = static_cast<double>(power);
    // Whole tens in 32-bit arithmetic; prices past its range stay at its limit
    // instead of wrapping round to a negative price.
    const std::int64_t tens = StoredPrice((5.0 + 5.0 * x) / 10.0);
    return static_cast<double>(Clamp32(10 * tens));
}

double IncomeFloor(UpgradeType type, std::int32_t level, float incomePerSecond) {
    // Speed at level 5 covers 5 × 4 = 20 seconds, so an income of 2.5 per second gives 50.
    return static_cast<double>(incomePerSecond * static_cast<float>(level * SecondsOfIncome(type)));
}

}  // namespace gallery
