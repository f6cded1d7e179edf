// The painting screen's production controls on the UI controller: the upgrade
// mark of the upgrades tab and the buy-quantity switch.

#include <algorithm>
#include <array>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "text/localization/localization_controller.hpp"
#include "platform/ui/label.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"

void UiController::SubscribeUpgradeMark() {
    if (upgradeMarkSubscription_) return;
    upgradeMarkSubscription_ = GameController::OnRefreshReceived.Subscribe([self = engine::Ref<UiController>(this)] {
        if (self) self->CheckCanUpgrade();
    });
}

void UiController::OnDestroy() {
    if (upgradeMarkSubscription_) GameController::OnRefreshReceived.Unsubscribe(*upgradeMarkSubscription_);
    upgradeMarkSubscription_.reset();
    LocalizationController* localization = LocalizationController::Instance.get();
    if (languageSubscription_ && localization) localization->OnLanguageChanged.Unsubscribe(*languageSubscription_);
    languageSubscription_.reset();
}

void UiController::CheckCanUpgrade() {
    if (!exclamationMarkUpgrade) return;
    // Any listed button counts, also a capped, hidden or locked one, and at a price just reached.
    // The ad-only buttons cost nothing and would light it for good; they are not counted.
    const auto affords = [](const engine::Ref<UiUpgradeContainer>& button) {
        return button && button->curTypeUpgrade != UiUpgradeContainer::typeUpgrade::partyUpgrade_ads &&
               GameController::curMoney >= static_cast<double>(button->GetPrice(button->curTypeUpgrade));
    };
    const bool affordable = std::any_of(allUiUpgradeContainer.begin(), allUiUpgradeContainer.end(), affords);
    exclamationMarkUpgrade->SetActive(affordable);
}

void UiController::SwitchSecondAddX() {
    constexpr std::array<std::int32_t, 4> kQuantities{1, 10, 50, 100};
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        if (GlobalSecondX == kQuantities[i]) {
            GlobalSecondX = kQuantities[(i + 1) % kQuantities.size()];
            break;
        }
    }
    if (secondX_label) secondX_label->SetText("X" + std::to_string(GlobalSecondX));
    // Every price follows the new quantity at once, shown in this same frame.
    for (const auto& level : allUiPartyContainers) {
        for (const auto& slot : level) {
            if (slot && slot->started()) slot->RefreshInfo();
        }
    }
}
