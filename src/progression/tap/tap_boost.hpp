#pragma once
// The x100 tap boost won from the fly box: the money per tap is multiplied
// by 100 for LastFlyReward seconds of scaled time, with a radial timer over
// the add-money button, then set back exactly. The boosted value is never
// saved (the wallet stores the value to return to).

#include <functional>
#include <optional>

#include "platform/component.hpp"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace progression {

class TapBoost : public engine::Behaviour<TapBoost> {
public:
    static constexpr float kMultiplier = 100;
    static constexpr float kStepSeconds = 0.01f;

    static engine::Ref<TapBoost> Instance;

    // Set by the scene: the timer over the button, the button's animator
    // ("Pulse" while boosted, "Brain" when idle) and the per-tap labels' refresh.
    engine::Ref<engine::Image> _addMoneyTimer;
    engine::Ref<engine::Animator> _addMoneyButton;
    std::function<void(bool)> updateProductionText;

    // Starts the boost; during one, starts its time again instead.
    void ProductionMult();
    bool running() const { return task_.has_value(); }

    void Awake() override;

private:
    engine::TimedTask Boost(float duration);
    void Begin();
    void End();
    void UpdateProductionText();

    std::optional<engine::TaskHandle> task_;
};

}  // namespace progression
