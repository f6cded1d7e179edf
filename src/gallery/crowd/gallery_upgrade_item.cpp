/*
 * Shows one upgrade's level and price and sells the next level. Both values live in the store, so
 * Redraw rebuilds the button from the store and the wallet on enabling, after a purchase and at a
 * wallet refresh. Upgrade pays the stored price, raises the level and then fixes the next price,
 * in that order, because the new price is computed from the level just stored and replaces the one
 * paid.
 */
#include "gallery/crowd/gallery_upgrade_item.hpp"

#include "core/economy/wallet.hpp"
#include "core/formatting/shrink.hpp"
#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "core/pool/pool_manager.hpp"
#include "gallery/catalogue/upgrade_cost.hpp"
#include "gallery/crowd/crowd_controller.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

using engine::PrefsStore;

std::string Gallery_UpgradeItem::NeedMoneyKey(UpgradeType type) { return "needMoney_" + gallery::UpgradeTypeName(type); }

std::int32_t Gallery_UpgradeItem::level() const {
    const gallery::UpgradeLevels levels;
    return levels.Level(_myType);
}

double Gallery_UpgradeItem::needMoney() {
    // Only a missing key is filled in, so a price fixed earlier stays even when the income has
    // grown since.
    if (!PrefsStore::HasKey(NeedMoneyKey(_myType))) SetNeedMoney();
    return PrefsStore::GetInt(NeedMoneyKey(_myType), 0);
}

void Gallery_UpgradeItem::SetNeedMoney(double price) {
    PrefsStore::SetInt(NeedMoneyKey(_myType), gallery::StoredPrice(price));
}

void Gallery_UpgradeItem::SetNeedMoney() {
    const std::int32_t current = level();
    SetNeedMoney(gallery::GalleryUpgradeCost(_myType, current));
    const double floor = gallery::IncomeFloor(_myType, current, core::Wallet::curMoneyInSecond);
    // The curve price is read back as the stored int before the comparison. With 500 stored, a
    // floor of 620.5 replaces it with 620, while a floor of 400 leaves it alone.
    if (PrefsStore::GetInt(NeedMoneyKey(_myType), 0) < floor) SetNeedMoney(floor);
}

void Gallery_UpgradeItem::Redraw() {
    const std::int32_t current = level();
    const bool below = current < gallery::MAX_UPGRADES_PROGRESS;
    const double price = needMoney();
    if (_upgradeButton) _upgradeButton->SetInteractable(below && core::Wallet::curMoney >= price);
    if (_progressValue)
        _progressValue->SetFillAmount(static_cast<float>(current) / static_cast<float>(gallery::MAX_UPGRADES_PROGRESS));
    if (_costLabel) _costLabel->SetText(below ? Kestrix::Numbers::xShrink::Shrink(price) : "MAX");
    if (_levelLabel) _levelLabel->SetText("Lv." + std::to_string(current));
}

void Gallery_UpgradeItem::Upgrade() {
    // The button's state carries both the level limit and the money check from the last Redraw, so
    // this test relies on Redraw setting it from both.
    if (!_upgradeButton || !_upgradeButton->interactable()) return;
    if (core::TutorialSteps::CurStepTutor() == kTutorialStep) {
        core::TutorialSteps::HideHand();
        core::TutorialSteps::SetTutorialShowed(kTutorialStep);
    }
    core::Wallet::SubtractMoney(needMoney());
    gallery::UpgradeLevels levels;
    levels.SetLevel(_myType, level() + 1);
    SetNeedMoney();
    Redraw();
    ClickEffect();
}

void Gallery_UpgradeItem::ClickEffect() {
    // A missing pool object skips the particles only.
    if (engine::GameObject* effect = PoolManager::GetObject("ps_button_click_ui")) {
        if (_upgradeButton) effect->SetParent(_upgradeButton->gameObject(), false);
        effect->transform().SetLocalPosition(engine::Vec3(0));
        effect->SetActive(true);
        if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    }
    core::DeviceFeedback::LightHaptic();
    core::DeviceFeedback::PlaySoundAmmo();
}

void Gallery_UpgradeItem::Start() {
    // The handler holds a Ref instead of a bare pointer, so a refresh that arrives after the item
    // is gone does nothing.
    const engine::Ref<Gallery_UpgradeItem> self(this);
    subscription_ = core::Wallet::OnRefreshReceived.Subscribe([self] {
        if (self) self->Redraw();
    });
}

void Gallery_UpgradeItem::OnEnable() { Redraw(); }

void Gallery_UpgradeItem::OnDestroy() {
    if (subscription_) core::Wallet::OnRefreshReceived.Unsubscribe(*subscription_);
}
