#pragma once
// One flying coin or gem: it grows in, flies to the object named pivot and
// retires into the pool on arrival; a gem then pays its HardCount gems. It is
// destroyed 3 s after its flight began, arrived or not.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.hpp"

namespace engine {
class RectTransform;
}  // namespace engine

class CoinController : public engine::Behaviour<CoinController> {
public:
    static constexpr const char* kCoinPivot = "ico_coin_pivot";
    static constexpr float kLifeAfterTakeOff = 3;
    static constexpr float kGemFlightSeconds = 2;

    // The target found by the latest object that started.
    static engine::Ref<engine::RectTransform> ico_coin_pivot;

    std::string pivot = kCoinPivot;
    std::function<void()> onMoveEnd;
    std::int32_t HardCount = 0;

    bool crystal() const { return pivot != kCoinPivot; }
    void SetCallback(std::function<void()> callback) { onMoveEnd = std::move(callback); }
    void MoveToTarget() {}

    void Start() override;

private:
    void Fly();
    void Arrive();
};
