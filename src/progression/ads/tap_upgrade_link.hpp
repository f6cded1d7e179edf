#pragma once
// The tap-upgrade panel's view of its upgrade button (the money-per-tap
// button of the upgrades tab): its purchase count since the last ad, its
// price and its money purchase. The scene links the button; an unlinked
// panel reads a count of 0 and a price of 0 and buys nothing.

#include <cstdint>
#include <functional>

namespace progression {

struct TapUpgradeLink {
    std::function<std::int32_t()> lvlUpgrade;
    std::function<void(std::int32_t)> setLvlUpgrade;
    std::function<float()> price;
    std::function<void()> upgrade;

    std::int32_t LvlUpgrade() const { return lvlUpgrade ? lvlUpgrade() : 0; }
    void SetLvlUpgrade(std::int32_t value) const {
        if (setLvlUpgrade) setLvlUpgrade(value);
    }
    float Price() const { return price ? price() : 0; }
    void Upgrade() const {
        if (upgrade) upgrade();
    }
};

}  // namespace progression
