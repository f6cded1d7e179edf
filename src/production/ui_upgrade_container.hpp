#pragma once
// An upgrade button of the upgrades tab. Three raise global values (offline
// strength, offline time limit, money per tap); the others raise the income
// multiplier of one producer slot, bought up to four times with money or once
// through a rewarded ad. Every button shows its price, repeats while held and
// may offer a take-with-an-ad button.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/component.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine
class UiPartyContainer;

class UiUpgradeContainer : public engine::Behaviour<UiUpgradeContainer> {
public:
    // The names are part of the persisted keys.
    enum class typeUpgrade : std::int32_t {
        offlineCells = 0,
        offlineTime = 1,
        tapOnCell = 2,
        partyUpgrade = 3,
        partyUpgrade_ads = 4,
    };
    static std::string TypeName(typeUpgrade type);

    static constexpr std::int32_t kMaxGear = 100;
    static constexpr float kMaxTimeOffline = 50000;
    static constexpr float kMaxCellProduction = 1e8f;
    // Below this the money per tap doubles per purchase, from it on it grows by 2 %.
    static constexpr float kCellProductionDoublingLimit = 1000000;
    static constexpr float kHoldRepeatSeconds = 0.2f;

    typeUpgrade curTypeUpgrade = typeUpgrade::offlineCells;
    std::int32_t lvlUpgrade = 0;
    float curPrice = 0;
    bool stateHold = false;
    float pointerDownTimer = 0;
    bool isUse = false;
    bool CanShowLvlUI = false;

    // Set by the scene; the slot of types partyUpgrade and partyUpgrade_ads.
    engine::Ref<UiPartyContainer> self_party_container;
    engine::Ref<engine::Image> upgradeBt;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Label> costBt;
    engine::Ref<engine::Label> infoText;
    engine::Ref<engine::GameObject> bt_for_ads;
    engine::Ref<engine::Label> percentLvl_label;
    engine::Ref<engine::Image> percentLvl_fill;
    engine::Ref<engine::GameObject> panelLvl;
    engine::Ref<engine::GameObject> pivotForParticle;

    float GetPrice(typeUpgrade _type) const;
    // Money strictly above the price, and the type below its cap.
    bool _canUpgrade() const;
    // Reads the saved counters and prepares the ad button and the bonus bar.
    void LoadPrefs();
    void RefreshInfo();
    void RefreshUpgradeLvlUI();
    // For the button's press (true) and release (false).
    void SetStateHold(bool _state);
    void Upgrade();
    void UpgradeWithAds();

    // The persisted keys.
    std::string LevelKey() const;
    std::string SlotLevelKey() const;
    std::string SlotUsedKey() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Attached() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    bool IsSlotType() const;
    bool BelowCap() const;
    void SaveCounters() const;
    void ApplyEffect(bool adReady);
    void Hide();

    std::optional<int> refreshSubscription_;
    // A purchase made by UpgradeWithAds, whose ad is showing.
    bool takingWithAd_ = false;
};
