#pragma once
// One item of the store: a time travel, money or lucky-spin turns for gems.

#include <cstdint>

#include "platform/component.hpp"

class GetBoostWithGems : public engine::Behaviour<GetBoostWithGems> {
public:
    enum class typeBoost : std::int32_t { timeTrevel = 0, earn = 1, spin = 2 };

    // Set by the scene.
    std::int32_t costGems = 0;
    double valueReward = 0;
    typeBoost curType = typeBoost::earn;

    void Buy();
};
