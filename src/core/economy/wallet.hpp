#pragma once
// The wallet: money, gems and the base income per second, and the current
// level. Every change of money or gems goes through its operations, which save
// the economy block at once; money changes also raise OnRefreshReceived.
// GameController derives from this class, so they read GameController::curMoney
// and the like.

#include <cstdint>

#include "platform/event.hpp"

namespace core {

// What the wallet holds before anything is loaded, and what a new game starts with.
struct WalletDefaults {
    static constexpr double unloadedMoney = 100.0;
    static constexpr float curMoneyInSecond = 10;
    static constexpr std::int32_t unloadedGems = 0;
    static constexpr const char* newGameMoney = "1000";
    static constexpr std::int32_t newGameGems = 20;
};

class Wallet {
public:
    static double curMoney;
    static float curMoneyInSecond;
    static std::int32_t curGems;
    static engine::Event<> OnRefreshReceived;
    // Raised after every change of gems, for the gem counter.
    static engine::Event<> OnGemsChanged;
    // Developer keys (money and gems, save, load, completing a slot) only when
    // the developer setting is on.
    static bool developerKeys;

    // The current level; every read and write goes to the store ("CurrentLevel").
    static std::int32_t IdCurGunSelect();
    static void SetIdCurGunSelect(std::int32_t level);

    static void AddMoney(double money);
    static void SubtractMoney(double money);
    static void SubtractMoney(float money);
    static void AddGems(std::int32_t count);
    static void SubstructGems(std::int32_t count);
    static void SavePrefs();
    static void LoadPrefs();
    // Restores the values the wallet holds before anything is loaded.
    static void ResetToUnloaded();

protected:
    Wallet() = default;

private:
    // The last guard of every save: money or an income that overflowed goes
    // back to its last finite value (logged once).
    static void KeepWalletFinite();
};

}  // namespace core
