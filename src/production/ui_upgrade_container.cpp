/*
 * Runs one upgrade button whose type selects its price, cap and effect. The global types raise
 * values in EconomyValues, while the slot types raise a slot's earlier income through
 * AddedSeconds. Start loads the counters and draws the button, and the wallet's refresh event
 * redraws it later. SetStateHold and Update turn a press into Upgrade, which charges, counts,
 * saves and only then applies the effect. UpgradeWithAds shows an ad and goes through the same
 * Upgrade with its own level and flag set.
 */
#include "production/ui_upgrade_container.hpp"

#include <limits>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "core/formatting/money_format.hpp"
#include "core/saves/checked_prefs.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "production/button_effects.hpp"
#include "production/float_pow.hpp"
#include "production/production_hooks.hpp"
#include "production/rewarded_ad_gate.hpp"
#include "production/ui_party_container.hpp"
#include "production/visibility.hpp"
#include "text/localization/localization_controller.hpp"

using engine::PrefsStore;
using production::FloatPow;
using production::SetShown;
using Type = UiUpgradeContainer::typeUpgrade;

namespace {

bool HasNetwork() {
    return engine::Engine::Current().application().internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

// These names are part of the preference keys, so changing one detaches the counters already saved
// under it. A value outside the enum falls through to its number.
std::string UiUpgradeContainer::TypeName(typeUpgrade type) {
    switch (type) {
        case Type::offlineCells: return "offlineCells";
        case Type::offlineTime: return "offlineTime";
        case Type::tapOnCell: return "tapOnCell";
        case Type::partyUpgrade: return "partyUpgrade";
        case Type::partyUpgrade_ads: return "partyUpgrade_ads";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

bool UiUpgradeContainer::IsSlotType() const {
    return curTypeUpgrade == Type::partyUpgrade || curTypeUpgrade == Type::partyUpgrade_ads;
}

// One key per type, without the slot. Slot types write it too, but LoadPrefs reads their level
// from SlotLevelKey.
std::string UiUpgradeContainer::LevelKey() const { return "Upgrade" + TypeName(curTypeUpgrade); }

// The level comes before the slot: slot 3 of level 2 gives Upgrade_partyUpgrade_2_3. Callers check
// that the slot exists before using the key.
std::string UiUpgradeContainer::SlotLevelKey() const {
    const UiPartyContainer* slot = self_party_container.get();
    if (!slot) return "";
    return "Upgrade_" + TypeName(curTypeUpgrade) + "_" + std::to_string(slot->id_gun) + "_" + std::to_string(slot->id);
}

std::string UiUpgradeContainer::SlotUsedKey() const {
    const UiPartyContainer* slot = self_party_container.get();
    if (!slot) return "";
    return "isUse_" + TypeName(curTypeUpgrade) + "_" + std::to_string(slot->id_gun) + "_" + std::to_string(slot->id);
}

// Reads live values, not curPrice, so Upgrade can charge the current price even if the label is
// behind.
float UiUpgradeContainer::GetPrice(typeUpgrade _type) const {
    switch (_type) {
        // At curGear 1 this is 1500.
        case Type::offlineCells: return FloatPow(static_cast<float>(core::EconomyValues::curGear), 1.9f) * 1500.0f;
        // A maxTimeOffline of 100 costs 1000.
        case Type::offlineTime: return FloatPow(core::EconomyValues::maxTimeOffline, 1.5f);
        case Type::tapOnCell: return FloatPow(core::EconomyValues::cellProduction * 0.5f, 1.3f) * 100.0f;
        case Type::partyUpgrade: {
            // A slot button without its slot can never be bought.
            if (!self_party_container) return std::numeric_limits<float>::infinity();
            // Slot 0 at level 0 gives 200, slot 2 at level 1 gives 2 * 600 = 1200. Level -1 gives
            // 0, which UpgradeWithAds relies on.
            const std::int32_t amount = (lvlUpgrade + 1) * (self_party_container->id * 200 + 200);
            return FloatPow(static_cast<float>(amount), 1.7f);
        }
        case Type::partyUpgrade_ads: return 0;
    }
    return 0;
}

// The slot types have no cap here; ApplyEffect ends them by hiding the button.
bool UiUpgradeContainer::BelowCap() const {
    switch (curTypeUpgrade) {
        case Type::offlineCells: return core::EconomyValues::curGear < kMaxGear;
        case Type::offlineTime: return core::EconomyValues::maxTimeOffline < kMaxTimeOffline;
        case Type::tapOnCell: return core::EconomyValues::cellProduction < kMaxCellProduction;
        default: return true;
    }
}

// Stricter than the test in Upgrade: money must exceed the price, so even a price of 0 needs a
// balance above 0. It uses the curPrice of the last redraw.
bool UiUpgradeContainer::_canUpgrade() const {
    return core::Wallet::curMoney > static_cast<double>(curPrice) && BelowCap();
}

// ---- Loading ----

void UiUpgradeContainer::Start() {
    _upgradeButton = upgradeBt ? upgradeBt->GetComponent<engine::Button>() : nullptr;
    LoadPrefs();
    RefreshInfo();
}

void UiUpgradeContainer::LoadPrefs() {
    // LoadPrefs may run again, and a second subscription would redraw the button twice per event.
    if (!refreshSubscription_) {
        // The handler holds a Ref and tests it, because the event can outlive the button.
        refreshSubscription_ = core::Wallet::OnRefreshReceived.Subscribe(
            [self = engine::Ref<UiUpgradeContainer>(this)] {
                if (self) self->RefreshInfo();
            });
    }
    SetShown(panelLvl.get(), false);
    if (!IsSlotType()) {
        lvlUpgrade = core::LoadCheckedInt(LevelKey(), 0);
    } else if (self_party_container) {
        lvlUpgrade = core::LoadCheckedInt(SlotLevelKey(), 0);
        // The stored flag is inverted: 0 loads as used, and a missing key takes the default 1 and
        // loads as unused.
        isUse = core::LoadCheckedInt(SlotUsedKey(), 1) == 0;
    } else {
        engine::Log::Error("The upgrade button \"" + (gameObject() ? gameObject()->name() : std::string()) +
                           "\" of type " + TypeName(curTypeUpgrade) + " has no slot");
    }
    // At level 0 or 1 the ad button stays hidden, except for partyUpgrade_ads, where the ad is the
    // purchase itself.
    if (lvlUpgrade <= 1 && curTypeUpgrade != Type::partyUpgrade_ads) SetShown(bt_for_ads.get(), false);
    if (curTypeUpgrade == Type::partyUpgrade_ads && production::RewardedAdGate::CanWatchVideo()) SetShown(bt_for_ads.get(), true);
    if (curTypeUpgrade == Type::partyUpgrade) {
        // Must be set before RefreshUpgradeLvlUI, which returns at once without it.
        CanShowLvlUI = true;
        SetShown(panelLvl.get(), true);
        RefreshUpgradeLvlUI();
    }
}

void UiUpgradeContainer::OnDestroy() {
    if (refreshSubscription_) core::Wallet::OnRefreshReceived.Unsubscribe(*refreshSubscription_);
    refreshSubscription_.reset();
}

// ---- Redraw ----

void UiUpgradeContainer::RefreshInfo() {
    // A hidden button skips the redraw, so its curPrice can be out of date until the next one.
    if (!isActiveAndEnabled()) return;
    curPrice = GetPrice(curTypeUpgrade);
    if (costBt) costBt->SetText(core::FormattingNum(curPrice));
    const bool capped = !BelowCap();
    switch (curTypeUpgrade) {
        case Type::tapOnCell:
            if (infoText) {
                infoText->SetText(LocalizationController::Translate("cell_production") +
                                  core::FormattingNum(core::EconomyValues::cellProduction));
            }
            break;
        case Type::offlineTime:
            if (infoText) {
                infoText->SetText(LocalizationController::Translate("offline_limit") +
                                  core::FormatTime(core::EconomyValues::maxTimeOffline));
            }
            break;
        case Type::offlineCells:
            if (infoText) {
                infoText->SetText(LocalizationController::Translate("offline_limit") +
                                  std::to_string(core::EconomyValues::curGear) + "%");
            }
            break;
        default: break;
    }
    // Overwrites the price written above, so it has to follow it.
    if (capped && costBt) costBt->SetText(LocalizationController::Translate("max"));
    // Needs the curPrice computed at the top of this method.
    if (_upgradeButton) _upgradeButton->SetInteractable(_canUpgrade());
    // Once the offline strength is full, no button redraws its ad button any more.
    if (core::EconomyValues::curGear >= kMaxGear || curTypeUpgrade == Type::partyUpgrade) return;
    const bool adReady = production::RewardedAdGate::CanWatchVideo();
    if (bt_for_ads) SetShown(bt_for_ads.get(), lvlUpgrade > 1 && adReady);
    // Overrides the level condition of the line before for the ad type.
    if (curTypeUpgrade == Type::partyUpgrade_ads && adReady) SetShown(bt_for_ads.get(), true);
}

void UiUpgradeContainer::RefreshUpgradeLvlUI() {
    if (!CanShowLvlUI) return;
    if (percentLvl_label) {
        std::string text = LocalizationController::Translate("percent_more");
        if (const auto at = text.find("{0}"); at != std::string::npos) {
            // Level 0 shows 5 and level 3 shows 20. A translation without the placeholder is shown
            // unchanged.
            text.replace(at, 3, std::to_string(lvlUpgrade * 5 + 5));
        }
        percentLvl_label->SetText(text);
    }
    if (percentLvl_fill) percentLvl_fill->SetFillAmount(static_cast<float>(lvlUpgrade) / 5.0f);
}

// ---- Purchase ----

void UiUpgradeContainer::SetStateHold(bool _state) {
    // Released before any frame saw the press held (a quick click): one purchase.
    if (!_state && stateHold && pointerDownTimer >= kHoldRepeatSeconds && _canUpgrade()) Upgrade();
    // Starts above the repeat time, so the first Update of an affordable press buys without
    // waiting.
    pointerDownTimer = 1;
    stateHold = _state;
}

void UiUpgradeContainer::Update() {
    // While the button cannot buy, the timer stands still as well.
    if (!stateHold || !_canUpgrade()) return;
    pointerDownTimer += engine::Time::deltaTime();
    if (pointerDownTimer >= kHoldRepeatSeconds) Upgrade();
}

// Checks the money but not the cap; Update and SetStateHold have tested that through _canUpgrade.
// Here a balance equal to the price is enough, so a free purchase works with no money.
void UiUpgradeContainer::Upgrade() {
    const float price = GetPrice(curTypeUpgrade);
    if (core::Wallet::curMoney < static_cast<double>(price)) return;
    pointerDownTimer = 0;
    core::Wallet::SubtractMoney(price);
    if (_upgradeButton) production::PunchButtonScale(_upgradeButton->transform());
    if (bt_for_ads) production::PunchButtonScale(bt_for_ads->transform());
    production::PlayClickParticle(pivotForParticle.get());
    production::ProductionHooks::UpgradeFeedback();
    // The ad kit stops offering an ad once it shows it, so the ad a purchase is
    // taken with counts as ready.
    const bool adReady = takingWithAd_ || production::RewardedAdGate::CanWatchVideo();
    // The global buttons count purchases made while an ad could be taken instead.
    if (curTypeUpgrade != Type::partyUpgrade && adReady) {
        ++lvlUpgrade;
        if (lvlUpgrade > 1) SetShown(bt_for_ads.get(), true);
    }
    // Stores the level as it stands before the effect: a partyUpgrade bought at level 0 saves 0
    // and then moves to 1 in memory.
    SaveCounters();
    ApplyEffect(adReady);
    production::RewardedAdGate::RefreshInfoAmmo();
    // Comes after ApplyEffect, which may have changed the level that the percentage and the bar
    // show.
    RefreshUpgradeLvlUI();
}

void UiUpgradeContainer::SaveCounters() const {
    PrefsStore::SetInt(LevelKey(), lvlUpgrade);
    if (IsSlotType() && self_party_container) {
        PrefsStore::SetInt(SlotLevelKey(), lvlUpgrade);
        // Written before the purchase's effect marks the button used, so it holds 0 after any purchase.
        PrefsStore::SetInt(SlotUsedKey(), isUse ? 1 : 0);
    }
    PrefsStore::Save();
}

// Takes adReady from Upgrade and does not ask the gate again, because the answer can change once
// an ad has been shown.
void UiUpgradeContainer::ApplyEffect(bool adReady) {
    UiPartyContainer* slot = self_party_container.get();
    switch (curTypeUpgrade) {
        case Type::offlineCells:
            if (core::EconomyValues::curGear < kMaxGear) core::EconomyValues::curGear += 1;
            break;
        case Type::offlineTime:
            if (core::EconomyValues::maxTimeOffline < kMaxTimeOffline) {
                // Adds a tenth: 100 becomes 110. The cap is tested before the raise, so the last
                // step may end above kMaxTimeOffline.
                core::EconomyValues::maxTimeOffline += core::EconomyValues::maxTimeOffline / 100.0f * 10.0f;
            }
            break;
        case Type::tapOnCell:
            // Doubles below the limit and adds 2% from there on, so 100 becomes 200 or 102.
            if (core::EconomyValues::cellProduction < kCellProductionDoublingLimit) {
                core::EconomyValues::cellProduction *= 2.0f;
                // Comes on top of the count in Upgrade, so a doubling with an ad ready raises the
                // level by two.
                if (adReady) ++lvlUpgrade;
            } else {
                core::EconomyValues::cellProduction *= 1.02f;
            }
            break;
        case Type::partyUpgrade:
            // Levels 0 to 3 each add 0.05 to the slot's multiplier; from level 4 on the button
            // hides instead.
            if (lvlUpgrade > 3) {
                Hide();
            } else {
                if (slot) slot->AddedSeconds(0.05f);
                // Offline the bonus is still given, but the price does not rise.
                if (HasNetwork()) ++lvlUpgrade;
            }
            break;
        case Type::partyUpgrade_ads:
            if (adReady) {
                // The price is 0, so a press still held could otherwise trigger another purchase.
                stateHold = false;
                if (slot) slot->AddedSeconds(0.05f);
                Hide();
            }
            break;
    }
}

void UiUpgradeContainer::Hide() {
    SetShown(gameObject(), false);
    isUse = true;
}

void UiUpgradeContainer::UpgradeWithAds() {
    if (!production::RewardedAdGate::CanWatchVideo()) return;
    stateHold = false;
    production::RewardedAdGate::curAdsType = production::RewardedAdGate::typeAdsReward::Upgrade_Anny;
    if (curTypeUpgrade == Type::partyUpgrade) {
        production::RewardedAdGate::ShowVideoReward();
        // Upgrade below adds its own 0.05, so a multiplier of 1 goes to 1.25 and then 1.3.
        if (self_party_container) self_party_container->AddedSeconds(0.25f);
    } else {
        SetShown(bt_for_ads.get(), false);
        pointerDownTimer = -10;
        // Replaces the type set above before the ad is shown; partyUpgrade keeps Upgrade_Anny.
        production::RewardedAdGate::curAdsType = production::RewardedAdGate::typeAdsReward::Upgrade_Party;
        production::RewardedAdGate::ShowVideoReward();
    }
    // A partyUpgrade price of 0: the purchase below is free and restarts the price series.
    lvlUpgrade = -1;
    // Adds to the 2% that ApplyEffect gives: once the purchase goes through, 1000 has become
    // 1040.4.
    if (curTypeUpgrade == Type::tapOnCell && core::EconomyValues::cellProduction >= kCellProductionDoublingLimit) {
        core::EconomyValues::cellProduction *= 1.02f;
    }
    takingWithAd_ = true;
    Upgrade();
    // Cleared straight after the purchase, so later ones ask the gate again.
    takingWithAd_ = false;
}

// Drops the token without unsubscribing, unlike OnDestroy: a token copied from another button
// belongs to that button's handler. With it empty, LoadPrefs subscribes this button itself.
void UiUpgradeContainer::Attached() { refreshSubscription_.reset(); }

// Gives a copied button its own widgets and slot. Without the self_party_container line, a copy
// could go on raising the income of the slot it was copied from.
void UiUpgradeContainer::RemapReferences(const engine::CloneContext& context) {
    context.Remap(self_party_container);
    context.Remap(upgradeBt);
    context.Remap(_upgradeButton);
    context.Remap(costBt);
    context.Remap(infoText);
    context.Remap(bt_for_ads);
    context.Remap(percentLvl_label);
    context.Remap(percentLvl_fill);
    context.Remap(panelLvl);
    context.Remap(pivotForParticle);
}
