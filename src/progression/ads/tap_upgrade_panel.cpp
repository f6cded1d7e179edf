// The tap-upgrade panel: two purchases with money (while ads are available),
// then one with an ad.

#include "core/economy/wallet.hpp"
#include "core/formatting/money_format.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/window_display.hpp"
#include "text/localization/localization_controller.hpp"

namespace {

constexpr std::int32_t kMoneyPurchasesBeforeAd = 2;

}  // namespace

void AdsController::RefreshInfoAmmo() {
    if (costUpgrade) {
        costUpgrade->SetText(LocalizationController::Translate("upgrade_ammo") + "\n        " +
                             core::FormattingNum(_AmmoUpgrade.Price()));
    }
    const bool withMoney = _AmmoUpgrade.LvlUpgrade() < kMoneyPurchasesBeforeAd;
    progression::SetShown(ammoUpgradePanel_money, withMoney);
    progression::SetShown(ammoUpgradePanel_ads, !withMoney);
}

void AdsController::GetUpgradeAmmo() {
    curAdsType = typeAdsReward::Upgrade_Ammo;
    if (_AmmoUpgrade.LvlUpgrade() < kMoneyPurchasesBeforeAd) {
        _AmmoUpgrade.Upgrade();
    } else {
        ShowVideoReward();
    }
    RefreshInfoAmmo();
    // The panel's button costs 1 besides the upgrade itself.
    core::Wallet::SubtractMoney(1.0f);
}
