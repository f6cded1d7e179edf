#include "play_strategy.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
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

// The purchase that pays for itself soonest: the wait to afford it plus its
// price over the income it adds, at any buy quantity. The bot saves up for
// it rather than spending on something worse meanwhile.
class Best : public Strategy {
public:
    void Act(PlayBot& bot, Session&) override {
        const double rate = std::max(bot.incomePerSecond(), 1e-9);
        std::optional<Purchase> pick;
        double pickScore = std::numeric_limits<double>::infinity();
        for (const Purchase& p : IncomePurchases(bot, kAllQuantities)) {
            if (p.incomeGain <= 0) continue;
            const double wait = std::max(0.0, (p.price - bot.money()) / rate);
            const double score = wait + p.price / p.incomeGain;
            if (score < pickScore) {
                pick = p;
                pickScore = score;
            }
        }
        if (!pick) {
            bot.Park();
        } else if (PlayBot::Affordable(*pick, bot.money())) {
            bot.StepTowards(*pick);
        } else {
            bot.LookAround();
        }
    }
};

// Best, plus every rewarded option that pays (slot bonuses, the speed boost,
// time travel), at a human pace of one ad a minute.
class BestWithAds : public Strategy {
public:
    static constexpr double kSecondsBetweenAds = 60;

    void Act(PlayBot& bot, Session& session) override {
        if (bot.adsWatched() != adsSeen_) {
            adsSeen_ = bot.adsWatched();
            lastAdAt_ = session.now();
        }
        if (session.now() - lastAdAt_ >= kSecondsBetweenAds && bot.StepTowardsRewards()) return;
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
