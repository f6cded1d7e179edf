#pragma once
// Rewards shown as coins and gems that burst out and fly to their counter.
// Coins are decoration (the money is paid before they fly); each gem pays
// one gem when it reaches the gem counter.

#include <cstdint>
#include <functional>

#include "platform/math.hpp"
#include "platform/object.hpp"

namespace engine {
class RectTransform;
}  // namespace engine

namespace progression {

class CoinEffects {
public:
    static constexpr const char* kCoinPath = "Coin";
    static constexpr const char* kCrystalPath = "Crystal";
    static constexpr const char* kGemCounterRoot = "ico_crystal_pivot_root";

    // The layer the objects fly in ("panel_for_coins"); nothing is spawned without it.
    static engine::Ref<engine::RectTransform> panelForCoin;

    // 10 to 24 coins over the screen centre.
    static void CreateCoin();
    // count gems from a world position, each paying one gem on arrival.
    static void CreateCrystal(engine::Vec3 point, std::function<void()> callback, std::int32_t count);
    // count coins from a point of the gallery (anchored position).
    static void CreateGalleryCoin(engine::Vec3 point, std::int32_t count);
    // Pulses the gem counter and adds the gems.
    static void ShowGemsEffect(std::int32_t count);

    // A uniform random value of the effects (seeded, so runs repeat).
    static float Range(float min, float max);
    static std::int32_t RangeInt(std::int32_t minInclusive, std::int32_t maxInclusive);
    static void Reset();
};

}  // namespace progression
