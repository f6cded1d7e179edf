#pragma once
// A headless painting screen in pieces: producer slots and upgrade buttons
// built from plain objects the way the level assembly wires them, a fake
// rewarded ad that is ready or not, and the pool's three effects on demand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "kit/ads/ads.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"

namespace production_testing {

class FakeRewardedAds : public Brindle::Ads::Ads::IAdsMediation {
public:
    bool ready = false;
    // Like a real kit: a shown ad is used up until the next one loads.
    bool usedUpWhenShown = false;
    int shows = 0;

    void Show(AdType) override { Shown(); }
    void Show(AdType, Callback onCompleted) override {
        Shown();
        if (onCompleted) onCompleted();
    }
    void Show(AdType type, Callback onCompleted, Callback) override { Show(type, std::move(onCompleted)); }
    void HideBanner() override {}
    void ShowDebug() override {}
    bool Loaded(AdType) override { return ready; }

private:
    void Shown() {
        ++shows;
        if (usedUpWhenShown) ready = false;
    }
};

class ProductionTest : public ::testing::Test {
protected:
    ProductionTest();

    // The next slot of a level (its id is its index), active, with every label,
    // the lock, the icon, the border, the particle pivot and the upgrade button.
    UiPartyContainer* AddSlot(std::int32_t level, float maxProgress, std::int32_t party = 1);
    // An active upgrade button with its price and info labels, ad button and bonus bar.
    UiUpgradeContainer* AddButton(UiUpgradeContainer::typeUpgrade type, UiPartyContainer* slot = nullptr);
    // Lets the slot start, computes its price and lets one frame decide whether it can be bought.
    void Ready(UiPartyContainer* slot);
    void SetAdReady(bool ready) { ads->ready = ready; }
    void SetReachable(bool reachable);
    // "ps_button_click", "label" and "ICO", one copy each.
    void SetUpPool();

    static std::string TextOf(const engine::Ref<engine::Label>& label);

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    FakeRewardedAds* ads = nullptr;
};

}  // namespace production_testing
