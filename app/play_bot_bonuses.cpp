// What comes to the player without a purchase: taps, the daily gift, the
// fly box, the lucky spin, and the gems spent in the store.

#include <algorithm>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "game/ui_controller.hpp"
#include "play_bot.hpp"
#include "production/ui_upgrade_container.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/flybox/fly_box.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "progression/store/get_boost_with_gems.hpp"

namespace app::simulation {
namespace {

using Type = UiUpgradeContainer::typeUpgrade;

// The fly box's gem bonus shows its gem marks on the window's buttons.
bool GemBonusShown() {
    if (!progression::FlyBox::Instance) return false;
    for (const auto& mark : progression::FlyBox::Instance->_flyRewardButtonIcons) {
        if (Hands::Visible(mark.get())) return true;
    }
    return false;
}

}  // namespace

std::vector<Purchase> PlayBot::TapPurchases() const {
    return GlobalPurchases([](const UiUpgradeContainer& button) {
        return button.curTypeUpgrade == Type::tapOnCell &&
               core::EconomyValues::cellProduction < UiUpgradeContainer::kMaxCellProduction;
    });
}

bool PlayBot::Tap() {
    if (!hands_.ClickNamed("AddMoneyButton")) return false;
    ++counts_.taps;
    return true;
}

double PlayBot::moneyPerTap() const { return core::EconomyValues::cellProduction; }

std::int32_t PlayBot::gems() const { return core::Wallet::curGems; }

bool PlayBot::WatchAd(engine::Button* button) {
    if (!AdsController::CanWatchVideo() || !Hands::Click(button)) return false;
    adPending_ = true;
    return true;
}

bool PlayBot::StepTowardsBonuses(bool withAds) {
    if (hands_.VisibleButton("Claim", "DailyRewardPanel")) {
        if (withAds && WatchAd(hands_.VisibleButton("ClaimX2", "DailyRewardPanel"))) return true;
        return hands_.ClickNamed("Claim", "DailyRewardPanel");
    }
    return StepTowardsFlyBox(withAds) || StepTowardsSpin(withAds);
}

bool PlayBot::StepTowardsFlyBox(bool withAds) {
    if (hands_.VisibleButton("Get", "FlyRewardWindow")) {
        // Four times the gems are worth an ad; the other bonuses are worth less than the gems of an ad.
        if (withAds && GemBonusShown() && WatchAd(hands_.VisibleButton("GetWithAd", "FlyRewardWindow"))) return true;
        return hands_.ClickNamed("Get", "FlyRewardWindow");
    }
    if (!hands_.ClickNamed("FlyRewardBox")) return false;
    ++counts_.flyBoxes;
    return true;
}

bool PlayBot::StepTowardsSpin(bool withAds) {
    LuckySpinController* spin = LuckySpinController::Instance.get();
    if (!spin || spin->_isStarted) return spin != nullptr && spin->IsOpen();
    if (hands_.ClickNamed("Collect", "YouWinPanel")) return true;
    if (hands_.VisibleButton("Claim", "PrizePanel")) {
        // Doubling pays when the prize is more gems than an ad gives; other prizes are worth less.
        const bool worthAnAd = spin->_lastSpinWinIsDiamond && spin->valueRewardForLabel > AdsController::kAdGems;
        if (withAds && worthAnAd && WatchAd(hands_.VisibleButton("ClaimX2", "PrizePanel"))) return true;
        return hands_.ClickNamed("Claim", "PrizePanel");
    }
    if (LuckySpinController::howSpin <= 0) {
        // No free turn: a turn bought with an ad or gems is worth less than a time travel from the store.
        return spin->IsOpen() && hands_.ClickNamed("Close", "LuckySpinWindow");
    }
    if (spin->IsOpen()) {
        if (!hands_.ClickNamed("SpinButton", "LuckySpinWindow")) return false;
        ++counts_.spins;
        return true;
    }
    return hands_.ClickNamed("LuckySpinButton");
}

GetBoostWithGems* PlayBot::TravelOffer() {
    if (!storeLooked_) {
        // The store is built with the scene: one look finds its offers.
        storeLooked_ = true;
        for (GetBoostWithGems* item : engine::Engine::Current().FindObjectsOfType<GetBoostWithGems>()) {
            if (item->curType != GetBoostWithGems::typeBoost::timeTrevel || item->costGems <= 0) continue;
            const GetBoostWithGems* best = travelOffer_.get();
            if (!best || item->valueReward / item->costGems > best->valueReward / best->costGems) travelOffer_ = item;
        }
    }
    return travelOffer_.get();
}

double PlayBot::secondsPerGem() {
    const GetBoostWithGems* offer = TravelOffer();
    return offer ? offer->valueReward / offer->costGems : 0;
}

bool PlayBot::StepTowardsGemTravel() {
    GetBoostWithGems* offer = TravelOffer();
    if (!offer || gems() < offer->costGems) return false;
    if (engine::Button* buy = hands_.VisibleButton("Buy", offer->gameObject()->name())) {
        storeWanted_ = false;
        if (!Hands::Click(buy)) return false;
        ++counts_.gemTravels;
        return true;
    }
    storeWanted_ = hands_.ClickNamed("StoreButton");
    return storeWanted_;
}

bool PlayBot::StepTowardsGemsAd() {
    if (engine::Button* watch = hands_.VisibleButton("Buy", "FreeGems")) {
        storeWanted_ = false;
        return WatchAd(watch);
    }
    storeWanted_ = hands_.ClickNamed("StoreButton");
    return storeWanted_;
}

}  // namespace app::simulation
