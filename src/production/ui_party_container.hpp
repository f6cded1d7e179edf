#pragma once
// A producer slot: one part of a level's picture as a row of the slot list.
// Buying an upgrade spends the price, advances the progress by the buy
// quantity (or the rest), adds income to the wallet and paints the part.
// From the third slot on, a slot opens once the slots before it have reached
// set fractions of their progress. The level assembly creates and wires it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/ui/sprite.hpp"

namespace engine {
class Animation;
class AnimationClip;
class Button;
class GameObject;
class Image;
class Label;
class Material;
class RectTransform;
}  // namespace engine
class UiController;
class UiUpgradeContainer;

class UiPartyContainer : public engine::Behaviour<UiPartyContainer> {
public:
    // Seconds between repeats while the upgrade button is held.
    static constexpr float kHoldRepeatSeconds = 0.2f;
    static constexpr double kRefreshStepSeconds = 0.2;

    // Identity, set by the level assembly.
    std::int32_t id = 0;
    std::int32_t id_gun = 0;
    std::int32_t id_party = 1;  // 1 lines and categories, 2 tones, 3 colours

    // Economy (single precision).
    float maxProgres = 1;
    float stepProgres = 1;
    float curProgres = 0;
    float lvl = 0;
    float startPrice = 0;
    float curPrice = 0;
    float countMoneyInSeconds = 0;
    float countMoneyInSecondsAdded = 0;
    // Multiplier of the earlier income; raised by the slot's upgrade buttons, never saved.
    float kofUpgrade = 1;

    std::int32_t isFocus = 0;
    bool _canUpgrade = false;
    bool stateHold = false;
    float pointerDownTimer = 0;

    // Set by the slot template or the level assembly.
    engine::Ref<engine::Label> name_label;
    engine::Ref<engine::Label> cost_label;
    engine::Ref<engine::Label> progress_label;
    engine::Ref<engine::Label> price_label;
    engine::Ref<engine::Label> seconds_label;
    engine::Ref<engine::Label> textForNeedOpen;
    engine::Ref<engine::Image> ico;
    engine::SpritePtr source_ico;
    engine::Ref<engine::Image> fillProgrres;
    engine::Ref<engine::GameObject> progress_bg;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::Image> border;
    engine::Ref<engine::GameObject> pivotForParticle;
    engine::Ref<engine::Button> upgrade_bt;
    engine::Ref<engine::RectTransform> upgrade_bt_rect;
    engine::Ref<UiUpgradeContainer> _UpgradeWithMoney;
    engine::Ref<UiUpgradeContainer> _UpgradeWithAds;
    engine::Ref<UiController> _UiController;
    // The dissolve material of the part's mesh; only pictures painted by dissolving have one.
    std::shared_ptr<engine::Material> curGunMat;
    // The picture's painting tools and their clips.
    engine::Ref<engine::Animation> brush;
    engine::Ref<engine::Animation> pencil;
    std::vector<std::shared_ptr<const engine::AnimationClip>> allLineAnimClips;
    std::vector<std::shared_ptr<const engine::AnimationClip>> allToneAndColorAnimClips;
    std::vector<std::shared_ptr<const engine::AnimationClip>> allAnimClips;

    void LoadPrefs();
    // The slot's start: loads again and fills every label. The level assembly
    // calls it for every slot of a level once the level's slots exist, so
    // slots on tabs never shown are live too; later calls do nothing.
    void StartSlot();
    bool started() const { return slotStarted_; }
    void SavePrefs();
    void Upgrade();
    // For the upgrade button's press (true) and release (false).
    void SetStateHold(bool _state);
    void RefreshInfo();
    // Applies the opening rules and shows or hides the lock; true when the slot is open.
    bool CheckeOpened();
    // The price of ten progress points.
    float GetPrice() const;
    void AddedSeconds(float _count);
    // What an upgrade of step progress points costs now and adds to the income
    // per second (what the price label and the income line tell a player).
    float PriceOf(float step) const;
    float IncomeOfStep(float step) const;
    void SetAnimationSelected();
    void CreateAnimIco();

    // The price of the first upgrade before anything is loaded, and the base of GetPrice.
    static float OpeningPrice(std::int32_t slot, std::int32_t level);
    static float StartPrice(std::int32_t slot, std::int32_t level);
    // The opening thresholds: a quarter, a half and 1/1.3 of the maximum, in whole tens.
    static float Threshold25(float maxProgress);
    static float Threshold50(float maxProgress);
    static float Threshold77(float maxProgress);
    // The persisted key of one of the six values: the name, then id and id_gun in decimal.
    std::string PrefsKey(const std::string& name) const;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    engine::TimedTask RefreshTask();
    // The slots of the current level, or none when that level has no list.
    static const std::vector<engine::Ref<UiPartyContainer>>* CurrentLevelSlots();
    static UiPartyContainer* SlotAt(const std::vector<engine::Ref<UiPartyContainer>>& slots, std::int32_t index);
    // The slots before target have reached what target needs to open.
    static bool OpeningRulesMet(const std::vector<engine::Ref<UiPartyContainer>>& slots, std::int32_t target);
    std::string RequirementText(const std::vector<engine::Ref<UiPartyContainer>>& slots) const;
    void HandleNextSlotOpening(const std::vector<engine::Ref<UiPartyContainer>>& slots);
    void ShowLock(bool open);
    void ApplyDissolve();
    void PlayClickEffects();
    void PlayPaintingTool();
    float NextStep() const;
    // Not complete and the money strictly above the price.
    bool Affordable() const;

    bool slotStarted_ = false;
};
