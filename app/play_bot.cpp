#include "play_bot.hpp"

#include <algorithm>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "gallery/crowd/gallery_upgrade_item.hpp"
#include "gallery/view/choise_art.hpp"
#include "game/ui_controller.hpp"
#include "platform/desktop_ads/ad_panel.hpp"
#include "production/level_progress.hpp"
#include "production/level_slots.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/levels/unlock_window.hpp"

namespace app::simulation {
namespace {

using Type = UiUpgradeContainer::typeUpgrade;

// Tabs are numbered from 1, so tab 1 is the first name here and tab 4, kUpgradesTab, the last.
constexpr const char* kTabNames[] = {"TabLines", "TabTones", "TabColors", "TabUpgrades"};
constexpr std::int32_t kUpgradesTab = 4;
// The upgrades tab shows a slot's buttons once the slot has this much progress.
constexpr float kBonusShownFrom = 20;
constexpr float kBonusStep = 0.05f;
constexpr std::int32_t kLastPaidBonus = 3;

// Null for a level outside the list, so a caller can ask for the level after the current one
// without checking the range.
const std::vector<engine::Ref<UiPartyContainer>>* LevelSlots(std::int32_t level) {
    const auto& all = production::LevelSlots::allUiPartyContainers;
    if (level < 0 || static_cast<std::size_t>(level) >= all.size()) return nullptr;
    return &all[static_cast<std::size_t>(level)];
}

engine::Button* PurchaseButton(const Purchase& purchase) {
    if (purchase.slot) return purchase.slot->upgrade_bt.get();
    if (purchase.gallery) return purchase.gallery->_upgradeButton.get();
    // The button's own reference is taken when it first shows; its image carries the same button.
    if (!purchase.button || !purchase.button->upgradeBt) return nullptr;
    return purchase.button->upgradeBt->GetComponent<engine::Button>();
}

}  // namespace

// The first slot stands for the whole level here; SlotPurchases still checks that each slot has
// started.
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

// A slot with id 2 or more and no lock panel counts as closed.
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
            if (step == previousStep) {
                // A larger quantity buys only the rest, as the smaller one did: the one set already needs no switch.
                if (quantity == core::EconomyValues::GlobalSecondX) out.back().quantity = quantity;
                continue;
            }
            previousStep = step;
            out.push_back({slot, nullptr, nullptr, quantity, slot->PriceOf(step), slot->IncomeOfStep(step)});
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
        out.push_back({nullptr, bonus, nullptr, 1, bonus->GetPrice(Type::partyUpgrade), gain});
    }
    return out;
}

std::vector<Purchase> PlayBot::GlobalPurchases(bool (*wanted)(const UiUpgradeContainer&)) const {
    std::vector<Purchase> out;
    if (!UiController::Instance) return out;
    for (const auto& ref : UiController::Instance->allUiUpgradeContainer) {
        UiUpgradeContainer* button = ref.get();
        if (!button || !wanted(*button)) continue;
        // The gain is left to the strategy, which knows how long it stays away or how fast it taps.
        out.push_back({nullptr, button, nullptr, 1, button->GetPrice(button->curTypeUpgrade), 0});
    }
    return out;
}

std::vector<Purchase> PlayBot::OfflinePurchases() const {
    return GlobalPurchases([](const UiUpgradeContainer& button) {
        const Type type = button.curTypeUpgrade;
        if (type == Type::offlineCells) return core::EconomyValues::curGear < UiUpgradeContainer::kMaxGear;
        if (type == Type::offlineTime) return core::EconomyValues::maxTimeOffline < UiUpgradeContainer::kMaxTimeOffline;
        return false;
    });
}

// Strictly more is needed: with 100 in hand, a price of 100 is out of reach.
bool PlayBot::Affordable(const Purchase& purchase, double money) { return money > purchase.price; }

bool PlayBot::NeedsSwitch(const Purchase& purchase) const {
    if (purchase.gallery) return !ChoiseArt::galleryIsOpen;
    const std::int32_t tab = purchase.slot ? purchase.slot->id_party : kUpgradesTab;
    return UiController::curTypeGunPartyInPrefab != tab;
}

bool PlayBot::OpenTab(std::int32_t tab) {
    if (tab < 1 || tab > kUpgradesTab) return false;
    return hands_.ClickNamed(kTabNames[tab - 1]);
}

bool PlayBot::SetQuantity(std::int32_t quantity) {
    // At most one click is made per call; StepTowards compares the quantity again the next time.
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
    if (purchase.gallery) {
        // The gallery's panel shows while the gallery is open; it is left right after the purchase.
        if (!Hands::Visible(button->gameObject())) {
            inGallery_ = hands_.ClickNamed("GalleryButton");
            return false;
        }
        inGallery_ = false;
        if (!ClickPurchase(purchase)) return false;
        ++counts_.galleryUpgrades;
        return true;
    }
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
    // Without a purchase since the last look the pause doubles, up to the limit: 10 s becomes 20,
    // and 320 becomes 600. Any purchase brings it back to 10.
    lookGap_ = purchases_ == purchasesAtLook_ ? std::min(lookGap_ * 2, kLongestGap) : kFirstGap;
    purchasesAtLook_ = purchases_;
    lookedAroundAt_ = now;
    // Goes round 1, 2, 3 and back to 1, leaving out the upgrades tab.
    lookTab_ = lookTab_ % kGroupTabs + 1;
    return OpenTab(lookTab_);
}

void PlayBot::Park() {
    // Once the picture is finished the bot stays on the upgrades tab, and clicks only if another
    // one is showing.
    if (picturePercent() < production::kLevelFinishedPercent) {
        LookAround();
    } else if (UiController::curTypeGunPartyInPrefab != kUpgradesTab) {
        OpenTab(kUpgradesTab);
    }
}

desktop_ads::AdPanel* PlayBot::ShownAd() {
    // Ads open on the ad kit's own canvas: after the first, only that canvas is searched.
    std::vector<desktop_ads::AdPanel*> panels;
    if (adCanvas_) {
        panels = adCanvas_->GetComponentsInChildren<desktop_ads::AdPanel>(false);
    } else {
        panels = engine::Engine::Current().FindObjectsOfType<desktop_ads::AdPanel>();
    }
    for (desktop_ads::AdPanel* panel : panels) {
        if (!Hands::Visible(panel->gameObject())) continue;
        adCanvas_ = panel->gameObject()->parent();
        return panel;
    }
    return nullptr;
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
                ++counts_.ads;
            }
            return true;
        }
    }
    if (hands_.ClickNamed("Collect", "TimeTravelResult")) return true;
    // A time travel bought with gems or given as a gift starts from its free offer.
    if (hands_.ClickNamed("Free", "TimeTravelWindow")) return true;
    if (ChoiseArt::galleryIsOpen && !inGallery_ && hands_.ClickNamed("GalleryBack")) return true;
    if (!storeWanted_ && hands_.ClickNamed("Close", "StorePanel")) return true;
    // The restart's loading panel covers the screen for a few seconds.
    if (UiController::Instance && Hands::Visible(UiController::Instance->LoaderPanelGO.get())) return true;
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
    // A slot's bonus taken with an ad, on the upgrades tab: it lasts.
    if (const auto* slots = LevelSlots(level())) {
        for (const auto& ref : *slots) {
            UiPartyContainer* slot = ref.get();
            if (!slot || !SlotOpen(*slot) || slot->curProgres < kBonusShownFrom) continue;
            for (UiUpgradeContainer* bonus : {slot->_UpgradeWithAds.get(), slot->_UpgradeWithMoney.get()}) {
                if (!bonus || bonus->isUse || !bonus->bt_for_ads || !bonus->bt_for_ads->activeSelf()) continue;
                if (!Hands::Visible(bonus->gameObject())) return OpenTab(kUpgradesTab);
                if (WatchAd(bonus->bt_for_ads->GetComponent<engine::Button>())) return true;
            }
        }
    }
    // Otherwise the ad worth the most seconds of income: its gems spent on
    // time travel, or its own time travel (a minute of the speed boost is
    // worth a fifth of that, so it never wins).
    if (secondsPerGem() * AdsController::kAdGems > AdsController::kAdTimeTravelSeconds) return StepTowardsGemsAd();
    if (WatchAd(hands_.VisibleButton("WithAd", "TimeTravelWindow"))) return true;
    // The time-travel button opens the store at its travels; the first is the one for an ad.
    if (hands_.ClickNamed("Buy", "TimeTravelAd")) {
        storeWanted_ = false;
        return true;
    }
    storeWanted_ = hands_.ClickNamed("TimeTravelButton");
    return storeWanted_;
}

bool PlayBot::StepTowardsNextLevel() {
    if (hands_.ClickNamed("Continue", "CongratulationPanel")) return true;
    if (restartWanted_ || picturePercent() < production::kLevelFinishedPercent) return false;
    const std::int32_t next = level() + 1;
    const auto* slots = LevelSlots(next);
    if (!slots || slots->empty() || next == closedLevel_) return false;
    if (hands_.VisibleButton("BuyWithMoney", "UnlockWindow")) {
        // The window stays open while the bot saves up; it presses once the money covers the price.
        return money() > shownUnlockPrice() && hands_.ClickNamed("BuyWithMoney", "UnlockWindow") && level() == next;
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

double PlayBot::shownUnlockPrice() {
    engine::Button* buy = hands_.VisibleButton("BuyWithMoney", "UnlockWindow");
    if (!buy) return -1;
    if (!unlockWindow_) {
        for (engine::GameObject* o = buy->gameObject(); o && !unlockWindow_; o = o->parent()) {
            unlockWindow_ = o->GetComponent<UnlockWindow>();
        }
    }
    return unlockWindow_ ? unlockWindow_->_cost : -1;
}

bool PlayBot::TakeOfflineEarnings(bool withAd) {
    // Visible does not mean interactable, so the result of the click decides whether an ad is
    // awaited.
    if (withAd && AdsController::CanWatchVideo() && hands_.VisibleButton("WithAd", "OfflineWindow")) {
        adPending_ = hands_.ClickNamed("WithAd", "OfflineWindow");
        return adPending_;
    }
    return hands_.ClickNamed("Claim", "OfflineWindow");
}

}  // namespace app::simulation
