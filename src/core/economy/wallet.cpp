/*
 * Changes money and gems and writes the whole wallet to the preference store after each change.
 * LoadPrefs has to come before the first change, since a save made earlier would write the
 * unloaded values over the stored ones. Each save first passes KeepWalletFinite, which falls back
 * on the values remembered in lastFinite. Money listeners hear of a change after the save, gem
 * listeners before it.
 */
#include "core/economy/wallet.hpp"

#include <cmath>
#include <string>

#include "core/economy/economy_values.hpp"
#include "core/formatting/general_number.hpp"
#include "core/saves/checked_prefs.hpp"
#include "core/settings/game_settings.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace core {

using engine::PrefsStore;

double Wallet::curMoney = WalletDefaults::unloadedMoney;
float Wallet::curMoneyInSecond = WalletDefaults::curMoneyInSecond;
std::int32_t Wallet::curGems = WalletDefaults::unloadedGems;
engine::Event<> Wallet::OnRefreshReceived;
engine::Event<> Wallet::OnGemsChanged;
bool Wallet::developerKeys = false;

namespace {

// The last wallet that was finite, kept for the guard after every change.
struct FiniteWallet {
    double money = 0;
    float income = 0;
    bool reported = false;
};
FiniteWallet lastFinite;

double LoadMoney() {
    std::string text = PrefsStore::GetString("curMoney", WalletDefaults::newGameMoney);
    // This text is the 1.0e19 that LoadPrefs sets under isZodo; reading it as zero keeps that
    // balance out of an ordinary start.
    if (text == "1E+19") text = "0";
    const auto money = ParseNumber(text);
    if (!money) {
        engine::Log::Warning("The saved money " + StoredTextForLog(text) + " is not a number; starting from " +
                             WalletDefaults::newGameMoney);
    } else if (CheckedNumberText("curMoney", text, *money, WalletDefaults::newGameMoney)) {
        return *money;
    }
    // Reached both when the text is no number and when CheckedNumberText turns the number down.
    return std::stod(WalletDefaults::newGameMoney);
}

}  // namespace

std::int32_t Wallet::IdCurGunSelect() { return PrefsStore::GetInt("CurrentLevel", 0); }

void Wallet::SetIdCurGunSelect(std::int32_t level) { PrefsStore::SetInt("CurrentLevel", level); }

void Wallet::AddMoney(double money) {
    curMoney += money;
    SavePrefs();
    if (OnRefreshReceived.HasSubscribers()) OnRefreshReceived.Invoke();
}

// The amount is not compared with the balance, so the money can go below zero.
void Wallet::SubtractMoney(double money) {
    curMoney -= money;
    SavePrefs();
    OnRefreshReceived.Invoke();
}

void Wallet::SubtractMoney(float money) { SubtractMoney(static_cast<double>(money)); }

void Wallet::AddGems(std::int32_t count) {
    curGems += count;
    // Listeners run before the save: they see the new count in curGems while the store still holds
    // the old one.
    OnGemsChanged.Invoke();
    SavePrefs();
}

void Wallet::SubstructGems(std::int32_t count) {
    curGems -= count;
    OnGemsChanged.Invoke();
    SavePrefs();
}

// Replaces an infinite or NaN value with the last finite one, each value on its own, so an
// overflowing income leaves the money alone. With 1e308 remembered, adding another 1e308 gives
// infinity and the balance returns to 1e308.
void Wallet::KeepWalletFinite() {
    const bool moneyFinite = std::isfinite(curMoney);
    const bool incomeFinite = std::isfinite(curMoneyInSecond);
    if (!(moneyFinite && incomeFinite) && !lastFinite.reported) {
        engine::Log::Error("The money (" + FormatGeneralNumber(curMoney) + ") or the income per second (" +
                           FormatFloat(curMoneyInSecond) + ") overflowed; keeping the last finite values");
        // Stays set until ResetToUnloaded, so repeated overflows log one error rather than one per
        // save.
        lastFinite.reported = true;
    }
    if (moneyFinite) {
        lastFinite.money = curMoney;
    } else {
        curMoney = lastFinite.money;
    }
    if (incomeFinite) {
        lastFinite.income = curMoneyInSecond;
    } else {
        curMoneyInSecond = lastFinite.income;
    }
}

void Wallet::SavePrefs() {
    // Must come first, so that neither infinity nor NaN is written as the money or the income.
    KeepWalletFinite();
    PrefsStore::SetString("curMoney", FormatGeneralNumber(curMoney));
    PrefsStore::SetFloat("curMoneyInSecond", curMoneyInSecond);
    PrefsStore::SetFloat("maxTimeOffline", EconomyValues::maxTimeOffline);
    PrefsStore::SetInt("curGear", EconomyValues::curGear);
    PrefsStore::SetFloat("cellProduction", EconomyValues::StoredCellProduction());
    PrefsStore::SetInt("curGems", curGems);
    PrefsStore::Save();
}

void Wallet::LoadPrefs() {
    curMoney = LoadMoney();
    // Comes after LoadMoney so that it overrides whatever was stored.
    if (GameSettings::isZodo) curMoney = 1.0e19;
    curMoneyInSecond = LoadCheckedFloat("curMoneyInSecond", WalletDefaults::curMoneyInSecond);
    EconomyValues::curGear = LoadCheckedInt("curGear", EconomyDefaults::curGear);
    EconomyValues::maxTimeOffline = LoadCheckedFloat("maxTimeOffline", EconomyDefaults::maxTimeOffline);
    EconomyValues::cellProduction = LoadCheckedFloat("cellProduction", EconomyDefaults::cellProduction);
    // A balance below zero is allowed, so a negative count reads as stored.
    curGems = LoadCheckedInt("curGems", WalletDefaults::newGameGems);
    // Seeds the guard; otherwise an overflow on the first change after loading would drop the
    // balance to zero.
    lastFinite.money = curMoney;
    lastFinite.income = curMoneyInSecond;
}

void Wallet::ResetToUnloaded() {
    curMoney = WalletDefaults::unloadedMoney;
    curMoneyInSecond = WalletDefaults::curMoneyInSecond;
    curGems = WalletDefaults::unloadedGems;
    // Also clears the reported flag, so the next overflow is logged again.
    lastFinite = FiniteWallet{};
}

}  // namespace core
