#pragma once
// One button of the level list: the level's completion, its lock and its
// colours, refreshed every 0.4 s while shown. A click opens the level, or
// the unlock window when it is locked.

#include <cstdint>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
class UnlockWindow;

class ChoiseGunBT : public engine::Behaviour<ChoiseGunBT> {
public:
    static constexpr float kRefreshSeconds = 0.4f;

    std::int32_t id = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> icon_block;
    engine::Ref<engine::Image> proggresBar;
    engine::Ref<engine::Label> proggresText;
    engine::Ref<engine::Label> nameText;
    engine::Color nonActiveColor_ico = engine::Color::White();
    engine::Color activeColor_ico = engine::Color::White();
    engine::Ref<UnlockWindow> _UnlockWindow;
    bool isBuyed = false;

    void ClickMe();
    void RefreshInfo();
    void checkBuy();
    void SwitchState();

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    engine::TimedTask RefreshLoop();
};
