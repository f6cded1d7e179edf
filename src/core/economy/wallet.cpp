#include "core/economy/wallet.hpp"

#include <cmath>
#include <string>

#include "core/economy/economy_values.hpp"
#include "core/formatting/general_number.hpp"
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

// A stored float that is not a finite number reads as its default.
float FiniteFloat(const char* key, float fallback) {
    const float value = PrefsStore::GetFloat(key, fallback);
    if (std::isfinite(value)) return value;
    engine::Log::Warning(std::string("The saved \"") + key + "\" was not a number; using " + FormatFloat(fallback));
    return fallback;
}

double LoadMoney() {
    std::string text = PrefsStore::GetString("curMoney", WalletDefaults::newGameMoney);
    if (text == "1E+19") text = "0";
    const auto money = ParseNumber(text);
    if (money && std::isfinite(*money)) return *money;
    engine::Log::Warning("The saved money \"" + text + "\" is not a number; starting from " +
                         WalletDefaults::newGameMoney);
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

void Wallet::SubtractMoney(double money) {
    curMoney -= money;
    SavePrefs();
    OnRefreshReceived.Invoke();
}

void Wallet::SubtractMoney(float money) { SubtractMoney(static_cast<double>(money)); }

void Wallet::AddGems(std::int32_t count) {
    curGems += count;
    OnGemsChanged.Invoke();
    SavePrefs();
}

void Wallet::SubstructGems(std::int32_t count) {
    curGems -= count;
    OnGemsChanged.Invoke();
    SavePrefs();
}

void Wallet::SavePrefs() {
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
    if (GameSettings::isZodo) curMoney = 1.0e19;
    curMoneyInSecond = FiniteFloat("curMoneyInSecond", WalletDefaults::curMoneyInSecond);
    EconomyValues::curGear = PrefsStore::GetInt("curGear", EconomyDefaults::curGear);
    EconomyValues::maxTimeOffline = FiniteFloat("maxTimeOffline", EconomyDefaults::maxTimeOffline);
    EconomyValues::cellProduction = FiniteFloat("cellProduction", EconomyDefaults::cellProduction);
    curGems = PrefsStore::GetInt("curGems", WalletDefaults::newGameGems);
    if (curGems < 0) {
        engine::Log::Warning("The saved gems were negative (" + std::to_string(curGems) + "); starting from 0");
        curGems = 0;
    }
}

void Wallet::ResetToUnloaded() {
    curMoney = WalletDefaults::unloadedMoney;
    curMoneyInSecond = WalletDefaults::curMoneyInSecond;
    curGems = WalletDefaults::unloadedGems;
}

}  // namespace core
