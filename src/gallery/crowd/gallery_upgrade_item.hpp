#pragma once
// One button of the gallery upgrades panel: raises Tickets, Speed or
// Capacity by one level for money, up to level 40. The price of the next
// level is fixed when the level is reached (kept as "needMoney_" + type):
// the price curve of the level, but never less than a few seconds of the
// income at that moment.

#include <cstdint>
#include <optional>
#include <string>

#include "gallery/catalogue/upgrade_levels.hpp"
#include "platform/component.hpp"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class Gallery_UpgradeItem : public engine::Behaviour<Gallery_UpgradeItem> {
public:
    using UpgradeType = gallery::UpgradeType;
    // The tutorial's step that points at the gallery upgrades.
    static constexpr std::int32_t kTutorialStep = 10;

    UpgradeType _myType = UpgradeType::Tickets;
    engine::Ref<engine::Label> _costLabel;
    engine::Ref<engine::Label> _levelLabel;
    engine::Ref<engine::Image> _progressValue;
    engine::Ref<engine::Button> _upgradeButton;

    static std::string NeedMoneyKey(UpgradeType type);

    std::int32_t level() const;
    // The price of the next level; fixed first when none is kept.
    double needMoney();
    void SetNeedMoney(double price);
    // Fixes the price of the next level from the curve and the current income.
    void SetNeedMoney();
    void Redraw();
    void Upgrade();
    // The click particles, a light haptic tap and the upgrade sound.
    void ClickEffect();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::optional<int> subscription_;
};
