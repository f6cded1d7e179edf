#pragma once
// The lucky-spin wheel: twelve 30° sectors, the draw of a stopping angle and
// the prize each landing value stands for. A landing value is the final
// angle's remainder by 360 with the sign of the angle: 0 or a negative
// multiple of 30.

#include <array>
#include <cstdint>
#include <functional>

namespace progression {

inline constexpr std::array<float, 12> kSectorsAngles{30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};
// Whole turns the wheel makes on top of the pick.
inline constexpr float kSpinExtraDegrees = 1800;
inline constexpr float kSpinSeconds = 4;

enum class SpinPrizeKind { TimeTravel, Gems, FreeTurn, SpeedBoost };

struct SpinPrize {
    SpinPrizeKind kind = SpinPrizeKind::TimeTravel;
    // Seconds, gems or turns.
    float value = 0;
};

// A uniform random integer in [minInclusive, maxExclusive).
using RandomRange = std::function<std::int32_t(std::int32_t minInclusive, std::int32_t maxExclusive)>;

float LandingValue(float finalAngle);
SpinPrize PrizeAt(float landingValue);
// The pick of one spin. A free turn is drawn again: once while countTurned is
// at most 100; later it stands only on a 1-in-100000 chance, else a second
// draw decides.
float DrawSpinPick(std::int32_t countTurned, const RandomRange& random);
// The wheel's angle t seconds into a spin from start to final (smootherstep).
float WheelAngle(float startAngle, float finalAngle, float t);

}  // namespace progression
