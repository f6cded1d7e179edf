#pragma once
// Which levels are open and what the locked ones cost. Levels 0 and 8 are
// open from the start; levels 1 to 7 are bought once ("Gun_" + level = 1),
// with money or gems; the secret picture, level 9, is a gift of the
// daily calendar. A finished picture is marked "designed_" + level = 1.

#include <cstdint>
#include <optional>
#include <string>

namespace progression {

struct UnlockPrice {
    double money = 0;
    float gems = 0;
    // The icon the unlock window shows for the level.
    const char* icon = "";
};

struct LevelUnlocks {
    static constexpr std::int32_t kSecretLevel = 9;

    // The price of a level bought in the unlock window; none for the others.
    static std::optional<UnlockPrice> Price(std::int32_t level);
    static bool OpenFromStart(std::int32_t level);
    static bool IsUnlocked(std::int32_t level);
    static void MarkBought(std::int32_t level);
    static std::string BoughtKey(std::int32_t level);
    static std::string DesignedKey(std::int32_t level);
    static bool IsDesigned(std::int32_t level);
};

}  // namespace progression
