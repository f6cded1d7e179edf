#include "play_strategy.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "production/level_progress.hpp"
#include "production/ui_upgrade_container.hpp"

namespace app::simulation {
namespace {

const std::vector<std::int32_t> kAllQuantities(std::begin(PlayBot::kQuantities), std::end(PlayBot::kQuantities));

std::vector<Purchase> IncomePurchases(const PlayBot& bot, const std::vector<std::int32_t>& quantities) {
    std::vector<Purchase> all = bot.SlotPurchases(quantities);
    const std::vector<Purchase> bonus = bot.BonusPurchases();
    all.insert(all.end(), bonus.begin(), bonus.end());
    return all;
}

// The cheapest affordable purchase at a buy quantity of 1: a player who
// never touches the switch and never saves up.
class Cheapest : public Strategy {
public:
    void Act(PlayBot& bot, Session&) override {
        std::optional<Purchase> pick;
        for (const Purchase& p : IncomePurchases(bot, {1})) {
            if (PlayBot::Affordable(p, bot.money()) && (!pick || p.price < pick->price)) pick = p;
        }
        if (pick) {
            bot.StepTowards(*pick);
        } else {
            bot.LookAround();
        }
    }
};

// A player at the screen taps the add-money button once a second whenever
// nothing else needs a hand.
constexpr double kTapSeconds = 1;

// The purchase that pays for itself soonest: the wait to afford it plus its
// price over the income it adds, at any buy quantity (the money per tap and
// the gallery upgrades count by the money a second they add). The bot saves
// up for it rather than spending on something worse meanwhile, and taps
// while it waits. It takes what comes on its own (the daily gift, the fly
// box, free spins), turns its gems into the store's time travel, and
// restarts with prestige once the restart brings the next unlock no later
// than waiting for it would.
class Best : public Strategy {
public:
    // Whether an ad may be watched now (best-ads paces them).
    void AllowAds(bool allowed) { adsAllowed_ = allowed; }

    void Act(PlayBot& bot, Session& session) override {
        if (bot.StepTowardsBonuses(adsAllowed_) || bot.StepTowardsGemTravel()) return;
        const double rate = std::max(bot.incomePerSecond() + TapsPerSecond(bot, session) * bot.moneyPerTap(), 1e-9);
        if (RestartPays(bot) && bot.StepTowardsPrestige()) return;
        // Painting comes first: the bot saves up for the best purchase of the
        // picture, and buys a side purchase (money per tap, the gallery) only
        // when it can pay for it now and it pays for itself sooner than that
        // purchase does, or, with the picture finished, before the unlock would come.
        std::optional<Purchase> pick;
        double pickScore = std::numeric_limits<double>::infinity();
        for (const Purchase& p : IncomePurchases(bot, kAllQuantities)) {
            const double score = Score(bot, p, rate);
            if (score < pickScore) {
                pick = p;
                pickScore = score;
            }
        }
        double sideLimit = std::numeric_limits<double>::infinity();
        if (pick) {
            sideLimit = pick->price / pick->incomeGain;
        } else if (const double price = bot.shownUnlockPrice(); price >= 0) {
            sideLimit = std::max(0.0, price - bot.money()) / rate;
        }
        std::optional<Purchase> side;
        for (const Purchase& p : SidePurchases(bot, TapsPerSecond(bot, session))) {
            if (!PlayBot::Affordable(p, bot.money()) || p.incomeGain <= 0) continue;
            const double payback = p.price / p.incomeGain;
            if (payback < sideLimit) {
                side = p;
                sideLimit = payback;
            }
        }
        if (side) {
            bot.StepTowards(*side);
        } else if (pick && PlayBot::Affordable(*pick, bot.money())) {
            bot.StepTowards(*pick);
        } else if (!pick) {
            bot.Park();
            Tap(bot, session);
        } else if (!bot.LookAround()) {
            Tap(bot, session);
        }
    }

private:
    bool adsAllowed_ = false;
    double lastTapAt_ = -1;

    void Tap(PlayBot& bot, const Session& session) {
        if (session.now() - lastTapAt_ < kTapSeconds || !bot.Tap()) return;
        lastTapAt_ = session.now();
    }

    // The wait to afford it plus the time it takes to pay for itself. A hand
    // keeps to the tab it is on unless another tab's purchase is a tenth better.
    // (The buy quantity has no such preference: a purchase raises the price
    // whatever its size, so a small one where a large one pays costs later.)
    static double Score(const PlayBot& bot, const Purchase& p, double rate) {
        constexpr double kSwitchCost = 1.1;
        if (p.incomeGain <= 0) return std::numeric_limits<double>::infinity();
        const double score = std::max(0.0, (p.price - bot.money()) / rate) + p.price / p.incomeGain;
        return bot.NeedsSwitch(p) ? score * kSwitchCost : score;
    }

    // How often it has tapped so far, which is how often it will.
    static double TapsPerSecond(const PlayBot& bot, const Session& session) {
        constexpr double kFirstMinute = 60;
        return static_cast<double>(bot.counts().taps) / std::max(session.now(), kFirstMinute);
    }

    static std::vector<Purchase> SidePurchases(const PlayBot& bot, double tapsPerSecond) {
        std::vector<Purchase> all;
        for (Purchase p : bot.TapPurchases()) {
            const double perTap = bot.moneyPerTap();
            p.incomeGain = tapsPerSecond * (perTap < UiUpgradeContainer::kCellProductionDoublingLimit ? perTap : perTap * 0.02);
            all.push_back(p);
        }
        const std::vector<Purchase> gallery = bot.GalleryPurchases();
        all.insert(all.end(), gallery.begin(), gallery.end());
        return all;
    }

    // At a finished picture, once a restart at least doubles the income
    // multiplier: the bot is back here in half the time it took and goes on
    // twice as fast. (Restarting for less would replay the pictures ever more
    // often for ever smaller gains.)
    static bool RestartPays(const PlayBot& bot) {
        constexpr double kGain = 2;
        return bot.picturePercent() >= production::kLevelFinishedPercent &&
               bot.prestigeMultiplierAfterRestart() >= kGain * bot.prestigeMultiplier();
    }
};

// Best, plus every rewarded option that pays, at a human pace of one ad a
// minute: the slot bonuses, the fly box's gems times four, the daily gift
// doubled, and otherwise the five gems of the store, which buy more time
// travel than an ad's own time travel (see docs/BALANCE.md).
class BestWithAds : public Strategy {
public:
    static constexpr double kSecondsBetweenAds = 60;

    void Act(PlayBot& bot, Session& session) override {
        if (bot.adsWatched() != adsSeen_) {
            adsSeen_ = bot.adsWatched();
            lastAdAt_ = session.now();
        }
        const bool adDue = session.now() - lastAdAt_ >= kSecondsBetweenAds;
        if (adDue && bot.StepTowardsRewards()) return;
        best_.AllowAds(adDue);
        best_.Act(bot, session);
    }

private:
    Best best_;
    std::int64_t adsSeen_ = 0;
    double lastAdAt_ = -kSecondsBetweenAds;
};

// Comes back every 8 hours, takes the offline earnings, spends them on what
// adds most to the next return, and leaves again: a visit of two minutes at
// most (the first one too), so the income earned while there stays small.
class Idle : public Strategy {
public:
    static constexpr double kAwaySeconds = 8 * 3600;
    static constexpr double kLongestVisit = 120;
    static constexpr int kGroupTabs = 3;

    void Act(PlayBot& bot, Session& session) override {
        if (bot.TakeOfflineEarnings(false)) return;
        // What comes on its own is taken while there (a free turn, a fly box passing by, gems into time travel).
        if (bot.StepTowardsBonuses(false) || bot.StepTowardsGemTravel()) return;
        if (session.now() - visitStart_ >= kLongestVisit) looks_ = 2 * kGroupTabs;
        std::optional<Purchase> pick;
        double pickValue = 0;
        for (const Purchase& p : Candidates(bot)) {
            const double value = ReturnValue(p) / p.price;
            if (PlayBot::Affordable(p, bot.money()) && value > pickValue) {
                pick = p;
                pickValue = value;
            }
        }
        if (pick && looks_ < 2 * kGroupTabs) {
            bot.StepTowards(*pick);
            looks_ = 0;
            return;
        }
        // Before leaving, a look at every group tab (a moment each, for the rows
        // to show whether they opened).
        if (looks_ < 2 * kGroupTabs) {
            if (looks_++ % 2 == 0) bot.OpenTab(looks_ / 2 + 1);
            return;
        }
        looks_ = 0;
        session.LeaveFor(kAwaySeconds);
        visitStart_ = session.now();
    }

private:
    int looks_ = 0;
    double visitStart_ = 0;

    static std::vector<Purchase> Candidates(const PlayBot& bot) {
        std::vector<Purchase> all = IncomePurchases(bot, kAllQuantities);
        const std::vector<Purchase> offline = bot.OfflinePurchases();
        all.insert(all.end(), offline.begin(), offline.end());
        return all;
    }

    // Minutes of the next absence that pay, and the share of the income they pay.
    static double PaidMinutes() { return std::min<double>(core::EconomyValues::maxTimeOffline, kAwaySeconds) / 60; }
    static double Strength() { return core::EconomyValues::curGear / 10.0; }

    // What the purchase adds to the money waiting at the next return.
    static double ReturnValue(const Purchase& p) {
        using Type = UiUpgradeContainer::typeUpgrade;
        // Offline earnings follow the base income, without boosts.
        const double income = core::Wallet::curMoneyInSecond;
        if (p.button && p.button->curTypeUpgrade == Type::offlineCells) return income * PaidMinutes() / 10;
        if (p.button && p.button->curTypeUpgrade == Type::offlineTime) {
            const double more = std::min<double>(core::EconomyValues::maxTimeOffline * 0.1,
                                                 kAwaySeconds - core::EconomyValues::maxTimeOffline);
            return std::max(0.0, more) / 60 * income * Strength();
        }
        return p.incomeGain * PaidMinutes() * Strength();
    }
};

}  // namespace

const std::vector<std::string>& StrategyNames() {
    static const std::vector<std::string> names{"cheapest", "best", "best-ads", "idle"};
    return names;
}

std::unique_ptr<Strategy> MakeStrategy(const std::string& name) {
    if (name == "cheapest") return std::make_unique<Cheapest>();
    if (name == "best") return std::make_unique<Best>();
    if (name == "best-ads") return std::make_unique<BestWithAds>();
    if (name == "idle") return std::make_unique<Idle>();
    return nullptr;
}

}  // namespace app::simulation
