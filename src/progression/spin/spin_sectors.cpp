/*
 * Turns a random sector pick into a prize and into the wheel's motion towards it. DrawSpinPick
 * returns a positive pick, LandingValue reduces a final angle to its remainder by 360, PrizeAt
 * looks that remainder up, and WheelAngle gives the angle at a moment of the spin. The functions
 * keep no state of their own.
 */
#include "progression/spin/spin_sectors.hpp"

#include <algorithm>
#include <cmath>

namespace progression {
namespace {

constexpr float kFreeTurnLanding = -60;
constexpr std::int32_t kGenerousTurns = 100;
constexpr std::int32_t kFreeTurnOdds = 100000;

float Pick(const RandomRange& random) {
    return kSectorsAngles[static_cast<std::size_t>(random(0, static_cast<std::int32_t>(kSectorsAngles.size())))];
}

}  // namespace

float LandingValue(float finalAngle) { return std::fmod(finalAngle, 360.0f); }

SpinPrize PrizeAt(float landingValue) {
    switch (static_cast<int>(std::lround(-landingValue))) {
        case 0: return {SpinPrizeKind::TimeTravel, 200};
        case 30: return {SpinPrizeKind::Gems, 3};
        case 90: return {SpinPrizeKind::SpeedBoost, 500};
        case 120: return {SpinPrizeKind::TimeTravel, 120};
        case 150: return {SpinPrizeKind::Gems, 6};
        case 210: return {SpinPrizeKind::SpeedBoost, 200};
        case 240: return {SpinPrizeKind::TimeTravel, 700};
        case 270: return {SpinPrizeKind::Gems, 12};
        case 330: return {SpinPrizeKind::SpeedBoost, 100};
        default: return {SpinPrizeKind::FreeTurn, 1};
    }
}

float DrawSpinPick(std::int32_t countTurned, const RandomRange& random) {
    const float pick = Pick(random);
    // Pick 60 becomes -1860 and fmod leaves -60. Whole degrees of this size are exact in a float,
    // so != is reliable here.
    if (LandingValue(-(pick + kSpinExtraDegrees)) != kFreeTurnLanding) return pick;
    if (countTurned <= kGenerousTurns) return Pick(random);
    return random(0, kFreeTurnOdds) == 1 ? pick : Pick(random);
}

float WheelAngle(float startAngle, float finalAngle, float t) {
    const float a = t / kSpinSeconds;
    // Halfway, at t = 2, a is 0.5 and s is 0.125 * 4 = 0.5. Past 4 s the polynomial exceeds 1, so
    // the clamp holds the wheel at finalAngle.
    const float s = std::clamp(a * a * a * (10 + a * (6 * a - 15)), 0.0f, 1.0f);
    return startAngle + (finalAngle - startAngle) * s;
}

}  // namespace progression
