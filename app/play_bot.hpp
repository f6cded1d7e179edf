#pragma once
// What a player sees of the painting screen and can do on it. The bot
// reads the rows (prices, incomes, progress) and acts only through clicks:
// tabs, the buy-quantity switch, a slot's upgrade button, the upgrade
// buttons, the reward buttons and their windows, and the ad's close button.
// Each call does at most one click, so a plan of several clicks (tab, then
// quantity, then the purchase) takes several frames, as it does for a hand.

#include <cstdint>
#include <string>
#include <vector>

#include "bot_hands.hpp"

class UiPartyContainer;
class UiUpgradeContainer;
namespace desktop_ads {
class AdPanel;
}

namespace app::simulation {

// One purchase a player could make now or after saving up.
struct Purchase {
    UiPartyContainer* slot = nullptr;      // a slot's upgrade, or
    UiUpgradeContainer* button = nullptr;  // an upgrade button
    std::int32_t quantity = 1;             // the buy quantity a slot upgrade needs
    double price = 0;
    double incomeGain = 0;  // money per second the purchase adds (before multipliers)
};

class PlayBot {
public:
    static constexpr std::int32_t kQuantities[] = {1, 10, 50, 100};

    // The painting screen is built and its slots are live.
    bool Ready() const;
    double money() const;
    // Money per second now, with every multiplier in force.
    double incomePerSecond() const;
    std::int32_t level() const;
    float picturePercent() const;

    // Slot upgrades of the open slots at the given quantities, and the slots' bonus buttons.
    std::vector<Purchase> SlotPurchases(const std::vector<std::int32_t>& quantities) const;
    std::vector<Purchase> BonusPurchases() const;
    // The offline strength and offline time upgrades, with what they add to an hour away.
    std::vector<Purchase> OfflinePurchases() const;
    static bool Affordable(const Purchase& purchase, double money);

    // One click towards the purchase; true once the purchase itself was clicked.
    bool StepTowards(const Purchase& purchase);
    // Nothing to buy here: now and then open the next group tab, where a
    // slot may have opened meanwhile (rows show their lock as of when they were last shown).
    // True when it clicked a tab.
    bool LookAround();
    // The picture is finished and nothing is left to buy: the player leaves
    // the slot list for the upgrades tab (its rows stop refreshing).
    void Park();

    // A shown ad or window the bot has to deal with first; true while one is in the way.
    bool HandleInterruptions();
    // Best-ads: one click towards a rewarded option that pays; true when it clicked.
    bool StepTowardsRewards();
    // Once the picture is finished: one click towards the next level (the
    // celebration's button, the level list, the level's button, the unlock
    // window's money button). False when there is nothing to do or the unlock
    // is not affordable yet; does nothing where the screen has no level list.
    bool StepTowardsNextLevel();
    // Takes the offline earnings window when it shows (plain, or doubled by an ad).
    bool TakeOfflineEarnings(bool withAd);

    std::int64_t purchases() const { return purchases_; }
    std::int64_t adsWatched() const { return adsWatched_; }

    // Clicks a tab: 1 lines, 2 tones, 3 colours, 4 upgrades.
    bool OpenTab(std::int32_t tab);

private:
    bool SetQuantity(std::int32_t quantity);
    bool ClickPurchase(const Purchase& purchase);
    bool SlotOpen(const UiPartyContainer& slot) const;

    Hands hands_;
    std::int64_t purchases_ = 0;
    std::int64_t adsWatched_ = 0;
    // A rewarded option was asked for; the ad that follows is watched to its end.
    bool adPending_ = false;
    engine::Ref<desktop_ads::AdPanel> shownAd_;
    // The level whose button was pressed last, and a level its button does not
    // open (no price: it comes another way); the bot stops pressing that one.
    std::int32_t pressedLevel_ = -1;
    std::int32_t closedLevel_ = -1;
    double lookedAroundAt_ = -1e9;
    // Looks come every 10 s at first and ever more rarely while they find nothing new to buy.
    double lookGap_ = 10;
    std::int64_t purchasesAtLook_ = -1;
    std::int32_t lookTab_ = 1;
};

}  // namespace app::simulation
