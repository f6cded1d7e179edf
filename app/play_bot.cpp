#include "play_bot.hpp"

#include <algorithm>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "game/ui_controller.hpp"
#include "platform/desktop_ads/ad_panel.hpp"
#include "production/level_progress.hpp"
#include "production/level_slots.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "progression/ads/ads_controller.hpp"

namespace app::simulation {
namespace {

using Type = UiUpgradeContainer::typeUpgrade;

constexpr const char* kTabNames[] = {"TabLines", "TabTones", "TabColors", "TabUpgrades"};
constexpr std::int32_t kUpgradesTab = 4;
// The upgrades tab shows a slot's buttons once the slot has this much progress.
constexpr float kBonusShownFrom = 20;
constexpr float kBonusStep = 0.05f;
constexpr std::int32_t kLastPaidBonus = 3;

const std::vector<engine::Ref<UiPartyContainer>>* LevelSlots(std::int32_t level) {
    const auto& all = production::LevelSlots::allUiPartyContainers;
    if (level < 0 || static_cast<std::size_t>(level) >= all.size()) return nullptr;
    return &all[static_cast<std::size_t>(level)];
}

engine::Button* PurchaseButton(const Purchase& purchase) {
    if (purchase.slot) return purchase.slot->upgrade_bt.get();
    // The button's own reference is taken when it first shows; its image carries the same button.
    if (!purchase.button || !purchase.button->upgradeBt) return nullptr;
    return purchase.button->upgradeBt->GetComponent<engine::Button>();
}

desktop_ads::AdPanel* ShownAd() {
    for (desktop_ads::AdPanel* panel : engine::Engine::Current().FindObjectsOfType<desktop_ads::AdPanel>()) {
        if (Hands::Visible(panel->gameObject())) return panel;
    }
    return nullptr;
}

}  // namespace

bool PlayBot::Ready() const {
    if (!UiController::Instance) return false;
    const auto* slots = LevelSlots(level());
    return slots && !slots->empty() && slots->front() && slots->front()->started();
}

double PlayBot::money() const { return core::Wallet::curMoney; }

double PlayBot::incomePerSecond() const {
    return static_cast<double>(core::Wallet::curMoneyInSecond) *
           static_cast<double>(core::EconomyValues::IncomeMultiplier());
}

std::int32_t PlayBot::level() const { return core::Wallet::IdCurGunSelect(); }

float PlayBot::picturePercent() const { return production::CurrentLevelPercent(); }

bool PlayBot::SlotOpen(const UiPartyContainer& slot) const {
    // The first two are always open; the others show a lock until they open.
    return slot.id < 2 || (slot.blockPanel && !slot.blockPanel->activeSelf());
}

std::vector<Purchase> PlayBot::SlotPurchases(const std::vector<std::int32_t>& quantities) const {
    std::vector<Purchase> out;
    const auto* slots = LevelSlots(level());
    if (!slots) return out;
    for (const auto& ref : *slots) {
        UiPartyContainer* slot = ref.get();
        if (!slot || !slot->started() || slot->curProgres >= slot->maxProgres || !SlotOpen(*slot)) continue;
        const float remaining = slot->maxProgres - slot->curProgres;
        float previousStep = 0;
        for (std::int32_t quantity : quantities) {
            const float step = std::min(static_cast<float>(quantity), remaining);
            if (step == previousStep) continue;  // a larger quantity buys only the rest, as the smaller one did
            previousStep = step;
            out.push_back({slot, nullptr, quantity, slot->PriceOf(step), slot->IncomeOfStep(step)});
        }
    }
    return out;
}

std::vector<Purchase> PlayBot::BonusPurchases() const {
    std::vector<Purchase> out;
    const auto* slots = LevelSlots(level());
    if (!slots) return out;
    for (const auto& ref : *slots) {
        UiPartyContainer* slot = ref.get();
        if (!slot || !SlotOpen(*slot) || slot->curProgres < kBonusShownFrom) continue;
        UiUpgradeContainer* bonus = slot->_UpgradeWithMoney.get();
        if (!bonus || bonus->isUse || bonus->lvlUpgrade > kLastPaidBonus) continue;
        // The button promises five per cent more of the slot's earlier income.
        const double gain = static_cast<double>(slot->countMoneyInSecondsAdded) * kBonusStep;
        if (gain <= 0) continue;
        out.push_back({nullptr, bonus, 1, bonus->GetPrice(Type::partyUpgrade), gain});
    }
    return out;
}

std::vector<Purchase> PlayBot::OfflinePurchases() const {
    std::vector<Purchase> out;
    if (!UiController::Instance) return out;
    for (const auto& ref : UiController::Instance->allUiUpgradeContainer) {
        UiUpgradeContainer* button = ref.get();
        if (!button) continue;
        const Type type = button->curTypeUpgrade;
        if (type != Type::offlineCells && type != Type::offlineTime) continue;
        if (type == Type::offlineCells && core::EconomyValues::curGear >= UiUpgradeContainer::kMaxGear) continue;
        if (type == Type::offlineTime && core::EconomyValues::maxTimeOffline >= UiUpgradeContainer::kMaxTimeOffline) {
            continue;
        }
        // The gain is left to the strategy, which knows how long it stays away.
        out.push_back({nullptr, button, 1, button->GetPrice(type), 0});
    }
    return out;
}

bool PlayBot::Affordable(const Purchase& purchase, double money) { return money > purchase.price; }

bool PlayBot::OpenTab(std::int32_t tab) {
    if (tab < 1 || tab > kUpgradesTab) return false;
    return hands_.ClickNamed(kTabNames[tab - 1]);
}

bool PlayBot::SetQuantity(std::int32_t quantity) {
    if (core::EconomyValues::GlobalSecondX == quantity) return false;
    return hands_.ClickNamed("BuyQuantity");
}

bool PlayBot::ClickPurchase(const Purchase& purchase) {
    if (!Hands::Click(PurchaseButton(purchase))) return false;
    ++purchases_;
    return true;
}

bool PlayBot::StepTowards(const Purchase& purchase) {
    engine::Button* button = PurchaseButton(purchase);
    if (!button) return false;
    if (!Hands::Visible(button->gameObject())) {
        OpenTab(purchase.slot ? purchase.slot->id_party : kUpgradesTab);
        return false;
    }
    if (purchase.slot && SetQuantity(purchase.quantity)) return false;
    return ClickPurchase(purchase);
}

bool PlayBot::LookAround() {
    constexpr double kFirstGap = 10;
    constexpr double kLongestGap = 600;
    constexpr std::int32_t kGroupTabs = 3;
    const double now = engine::Time::unscaledTime();
    if (now - lookedAroundAt_ < lookGap_) return false;
    lookGap_ = purchases_ == purchasesAtLook_ ? std::min(lookGap_ * 2, kLongestGap) : kFirstGap;
    purchasesAtLook_ = purchases_;
    lookedAroundAt_ = now;
    lookTab_ = lookTab_ % kGroupTabs + 1;
    return OpenTab(lookTab_);
}

void PlayBot::Park() {
    if (picturePercent() < production::kLevelFinishedPercent) {
        LookAround();
    } else if (UiController::curTypeGunPartyInPrefab != kUpgradesTab) {
        OpenTab(kUpgradesTab);
    }
}

bool PlayBot::HandleInterruptions() {
    if (adPending_) {
        if (!shownAd_) shownAd_ = ShownAd();
        desktop_ads::AdPanel* ad = shownAd_.get();
        if (!ad) {
            // The request opened no ad (none was ready): nothing to wait for.
            adPending_ = false;
        } else {
            if (ad->rewardEarned() || !ad->withReward()) {
                Hands::Click(ad->closeButton());
                adPending_ = false;
                shownAd_ = nullptr;
                ++adsWatched_;
            }
            return true;
        }
    }
    if (hands_.ClickNamed("Collect", "TimeTravelResult")) return true;
    if (hands_.ClickNamed("Ok", "NoInternetWindow")) return true;
    if (AdsController::curTimeX2Speed >= AdsController::kBoostSeconds &&
        hands_.ClickNamed("Close", "SpeedBoostWindow")) {
        return true;
    }
    // The time machine is running: its result comes in a moment.
    return AdsController::Instance && Hands::Visible(AdsController::Instance->timeTrevel_window_anim.get());
}

bool PlayBot::StepTowardsRewards() {
    if (!AdsController::CanWatchVideo()) return false;
    auto watch = [this](engine::Button* button) {
        if (!Hands::Click(button)) return false;
        adPending_ = true;
        return true;
    };
    // A slot's bonus taken with an ad, on the upgrades tab.
    if (const auto* slots = LevelSlots(level())) {
        for (const auto& ref : *slots) {
            UiPartyContainer* slot = ref.get();
            if (!slot || !SlotOpen(*slot) || slot->curProgres < kBonusShownFrom) continue;
            for (UiUpgradeContainer* bonus : {slot->_UpgradeWithAds.get(), slot->_UpgradeWithMoney.get()}) {
                if (!bonus || bonus->isUse || !bonus->bt_for_ads || !bonus->bt_for_ads->activeSelf()) continue;
                if (!Hands::Visible(bonus->gameObject())) return OpenTab(kUpgradesTab);
                if (watch(bonus->bt_for_ads->GetComponent<engine::Button>())) return true;
            }
        }
    }
    if (AdsController::curTimeX2Speed < AdsController::kBoostSeconds) {
        if (watch(hands_.VisibleButton("Watch", "SpeedBoostWindow"))) return true;
        if (hands_.ClickNamed("SpeedBoostButton")) return true;
    }
    if (watch(hands_.VisibleButton("WithAd", "TimeTravelWindow"))) return true;
    // The time-travel button opens the store at its travels; the first is the one for an ad.
    if (hands_.ClickNamed("Buy", "TimeTravelAd")) return true;
    return hands_.ClickNamed("TimeTravelButton");
}

bool PlayBot::StepTowardsNextLevel() {
    if (hands_.ClickNamed("Continue", "CongratulationPanel")) return true;
    if (picturePercent() < production::kLevelFinishedPercent) return false;
    const std::int32_t next = level() + 1;
    const auto* slots = LevelSlots(next);
    if (!slots || slots->empty() || next == closedLevel_) return false;
    if (hands_.VisibleButton("BuyWithMoney", "UnlockWindow")) {
        // Pressed while the money falls short, it does nothing; the window stays open meanwhile.
        return hands_.ClickNamed("BuyWithMoney", "UnlockWindow") && level() == next;
    }
    if (pressedLevel_ == next) {
        // Its button opened nothing and changed nothing.
        closedLevel_ = next;
        hands_.ClickNamed("Close", "ChoiseGunPanel");
        return false;
    }
    if (hands_.ClickNamed("Level" + std::to_string(next), "ChoiseGunPanel")) {
        pressedLevel_ = next;
        return true;
    }
    return hands_.ClickNamed("LevelListButton");
}

bool PlayBot::TakeOfflineEarnings(bool withAd) {
    if (withAd && AdsController::CanWatchVideo() && hands_.VisibleButton("WithAd", "OfflineWindow")) {
        adPending_ = hands_.ClickNamed("WithAd", "OfflineWindow");
        return adPending_;
    }
    return hands_.ClickNamed("Claim", "OfflineWindow");
}

}  // namespace app::simulation
