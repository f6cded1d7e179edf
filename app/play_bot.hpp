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
#include "run_record.hpp"

class Gallery_UpgradeItem;
class GetBoostWithGems;
class UiPartyContainer;
class UiUpgradeContainer;
class UnlockWindow;
namespace desktop_ads {
class AdPanel;
}

namespace app::simulation {

// One purchase a player could make now or after saving up.
struct Purchase {
    UiPartyContainer* slot = nullptr;      // a slot's upgrade, or
    UiUpgradeContainer* button = nullptr;  // an upgrade button, or
    Gallery_UpgradeItem* gallery = nullptr;  // a gallery upgrade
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
    // The money-per-tap upgrade, with the money per tap it adds (the strategy knows how fast it taps).
    std::vector<Purchase> TapPurchases() const;
    // The three gallery upgrades, with an estimate of the ticket money a second they add.
    std::vector<Purchase> GalleryPurchases() const;
    static bool Affordable(const Purchase& purchase, double money);
    // The purchase needs another tab (or the gallery) first.
    bool NeedsSwitch(const Purchase& purchase) const;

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
    // The money price in the unlock window while it shows; negative when it does not.
    double shownUnlockPrice();
    // Takes the offline earnings window when it shows (plain, or doubled by an ad).
    bool TakeOfflineEarnings(bool withAd);

    // One tap on the add-money button.
    bool Tap();
    double moneyPerTap() const;
    std::int32_t gems() const;
    // What comes to the player on its own: the daily gift, the fly box, a free
    // turn of the lucky spin and its prize. With ads, the fly box's gems are
    // taken four times over. One click; true when it clicked.
    bool StepTowardsBonuses(bool withAds);
    // Gems go to the store's time travel that gives the most seconds a gem; one click towards it once affordable.
    bool StepTowardsGemTravel();
    // Seconds of income a gem buys that way (0 when the store sells no time travel).
    double secondsPerGem();
    // The income multiplier of prestige now, and after a restart.
    double prestigeMultiplier() const;
    double prestigeMultiplierAfterRestart() const;
    // One click towards the prestige restart (its button, the window, the confirmation).
    bool StepTowardsPrestige();
    std::int64_t prestigeRestarts() const { return counts_.restarts; }

    std::int64_t purchases() const { return purchases_; }
    std::int64_t adsWatched() const { return counts_.ads; }
    const PlayCounts& counts() const { return counts_; }

    // Clicks a tab: 1 lines, 2 tones, 3 colours, 4 upgrades.
    bool OpenTab(std::int32_t tab);

private:
    bool SetQuantity(std::int32_t quantity);
    bool ClickPurchase(const Purchase& purchase);
    bool SlotOpen(const UiPartyContainer& slot) const;
    std::vector<Purchase> GlobalPurchases(bool (*wanted)(const UiUpgradeContainer&)) const;
    bool StepTowardsSpin(bool withAds);
    bool StepTowardsFlyBox(bool withAds);
    bool WatchAd(engine::Button* button);
    desktop_ads::AdPanel* ShownAd();
    bool StepTowardsGemsAd();
    GetBoostWithGems* TravelOffer();
    // The store was opened for something in it; otherwise it is closed when found open.
    bool storeWanted_ = false;

    Hands hands_;
    std::int64_t purchases_ = 0;
    PlayCounts counts_;
    // A rewarded option was asked for; the ad that follows is watched to its end.
    bool adPending_ = false;
    engine::Ref<desktop_ads::AdPanel> shownAd_;
    engine::Ref<engine::GameObject> adCanvas_;
    engine::Ref<UnlockWindow> unlockWindow_;
    // The level whose button was pressed last, and a level its button does not
    // open (no price: it comes another way); the bot stops pressing that one.
    std::int32_t pressedLevel_ = -1;
    std::int32_t closedLevel_ = -1;
    // On the way to a prestige restart: the next level waits.
    bool restartWanted_ = false;
    double lookedAroundAt_ = -1e9;
    // Looks come every 10 s at first and ever more rarely while they find nothing new to buy.
    double lookGap_ = 10;
    std::int64_t purchasesAtLook_ = -1;
    std::int32_t lookTab_ = 1;
    // The gallery is open for a purchase there; it is closed again right after.
    bool inGallery_ = false;
    // Found once: the store's best time travel for gems, and the gallery's upgrade buttons.
    bool storeLooked_ = false;
    engine::Ref<GetBoostWithGems> travelOffer_;
    mutable std::vector<engine::Ref<Gallery_UpgradeItem>> galleryItems_;
};

}  // namespace app::simulation
