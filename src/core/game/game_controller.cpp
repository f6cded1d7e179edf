/*
 * Keeps the wallet as static state, mirrors it in PrefsStore and sets up the level pictures. Awake
 * publishes the instance, loads the saved values and starts the repeating income task; Start then
 * makes a copy of each level's picture and hands the list to UiController. Money and gem
 * operations change the static value and save in the same call. Pausing, losing focus and quitting
 * save once more.
 */
#include "core/game/game_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting/general_number.hpp"
#include "core/game/game_settings.hpp"
#include "core/game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"

using engine::PrefsStore;

// These starting values hold until LoadPrefs runs, and ResetToUnloaded sets the same ones again.
double GameController::curMoney = 100.0;
float GameController::curMoneyInSecond = 10;
std::int32_t GameController::curGems = 0;
engine::Event<> GameController::OnRefreshReceived;
engine::Ref<GameController> GameController::Instance;
// Follows the order of allGuns, so a level number is also the index here.
std::vector<engine::Ref<engine::GameObject>> GameController::allGunsCreate;
bool GameController::developerKeys = false;

namespace {

constexpr const char* kNewGameMoney = "1000";

// A stored float that is not a finite number reads as its default.
float FiniteFloat(const char* key, float fallback) {
    const float value = PrefsStore::GetFloat(key, fallback);
    if (std::isfinite(value)) return value;
    engine::Log::Warning(std::string("The saved \"") + key + "\" was not a number; using " +
                         core::FormatFloat(fallback));
    return fallback;
}

double LoadMoney() {
    std::string text = PrefsStore::GetString("curMoney", kNewGameMoney);
    // "1E+19" is how FormatGeneralNumber writes 1.0e19, the amount LoadPrefs sets while isZodo is
    // on. Once that setting is off, a save holding this amount starts from 0 instead.
    if (text == "1E+19") text = "0";
    const auto money = core::ParseNumber(text);
    // ParseNumber also accepts "NaN" and "Infinity", so a parsed value still has to be finite.
    if (money && std::isfinite(*money)) return *money;
    engine::Log::Warning("The saved money \"" + text + "\" is not a number; starting from " + kNewGameMoney);
    return std::stod(kNewGameMoney);
}

}  // namespace

std::int32_t GameController::IdCurGunSelect() { return PrefsStore::GetInt("CurrentLevel", 0); }

void GameController::SetIdCurGunSelect(std::int32_t level) { PrefsStore::SetInt("CurrentLevel", level); }

void GameController::AddMoney(double money) {
    curMoney += money;
    // Saved before the event is raised, so a subscriber that reads the store finds the new amount.
    SavePrefs();
    if (OnRefreshReceived.HasSubscribers()) OnRefreshReceived.Invoke();
}

// Whether the amount can be afforded is for the caller to check; the subtraction is done in any
// case.
void GameController::SubtractMoney(double money) {
    curMoney -= money;
    SavePrefs();
    OnRefreshReceived.Invoke();
}

void GameController::SubtractMoney(float money) { SubtractMoney(static_cast<double>(money)); }

void GameController::AddGems(std::int32_t count) {
    curGems += count;
    ShowGems();
    SavePrefs();
}

// As with money, the caller checks the balance first. A negative count would be saved as it is,
// and LoadPrefs would turn it into 0.
void GameController::SubstructGems(std::int32_t count) {
    curGems -= count;
    ShowGems();
    SavePrefs();
}

// Does nothing while there is no instance or counter label, so gems can change before the scene is
// ready; Start calls it again to show the loaded count.
void GameController::ShowGems() {
    if (Instance && Instance->counterGems) Instance->counterGems->SetText(std::to_string(curGems));
}

// Writes the whole block whichever value changed, including the ones UiController owns. LoadPrefs
// reads the same keys, so a new field has to be added to both.
void GameController::SavePrefs() {
    // Money is stored as text, which keeps 15 significant digits where a stored float would keep
    // about 7.
    PrefsStore::SetString("curMoney", core::FormatGeneralNumber(curMoney));
    PrefsStore::SetFloat("curMoneyInSecond", curMoneyInSecond);
    PrefsStore::SetFloat("maxTimeOffline", UiController::maxTimeOffline);
    PrefsStore::SetInt("curGear", UiController::curGear);
    PrefsStore::SetFloat("cellProduction", UiController::cellProduction);
    PrefsStore::SetInt("curGems", curGems);
    PrefsStore::Save();
}

void GameController::LoadPrefs() {
    curMoney = LoadMoney();
    if (GameSettings::isZodo) curMoney = 1.0e19;
    curMoneyInSecond = FiniteFloat("curMoneyInSecond", 10);
    UiController::curGear = PrefsStore::GetInt("curGear", 10);
    UiController::maxTimeOffline = FiniteFloat("maxTimeOffline", 3600);
    UiController::cellProduction = FiniteFloat("cellProduction", 100);
    curGems = PrefsStore::GetInt("curGems", 20);
    if (curGems < 0) {
        engine::Log::Warning("The saved gems were negative (" + std::to_string(curGems) + "); starting from 0");
        curGems = 0;
    }
}

// Changes memory only. The next SavePrefs would write these values over the stored ones, so
// LoadPrefs has to come in between if the save is to be kept.
void GameController::ResetToUnloaded() {
    curMoney = 100.0;
    curMoneyInSecond = 10;
    curGems = 0;
    allGunsCreate.clear();
}

void GameController::Awake() {
    Instance = this;
    engine::Time::SetTargetFrameRate(60);
    // Loading comes before the income task, because its AddMoney saves the whole block and would
    // otherwise overwrite the stored values with the starting ones.
    LoadPrefs();
    StartTask(Earn());
}

// Pays once, waits a second and starts its own successor, so each payment uses the current
// multiplier and the first comes before any wait. x2_speed is added to the prestige factor: with 1
// and prestige level 50 the sum is 1 + 1.5 = 2.5, and an income of 10 pays 25.
engine::TimedTask GameController::Earn() {
    const float multiplier = UiController::x2_speed + (UiController::curPrestigeLvl / 100.0f + 1.0f);
    AddMoney(static_cast<double>(curMoneyInSecond * multiplier));
    co_await engine::WaitForSeconds(1);
    StartTask(Earn());
}

void GameController::Start() {
    _UiController = GetComponent<UiController>();
    UiController::allUiPartyContainers.clear();
    ShowGems();
    allGunsCreate.clear();
    const auto levels = static_cast<std::int32_t>(allGuns.size());
    // The list was emptied above, so this gives it one fresh entry for each level.
    UiController::allUiPartyContainers.resize(allGuns.size());
    // The loop below enables the copy whose index equals the current level, so a number outside
    // the list would leave every picture off. With no levels at all the saved number is kept.
    if (levels > 0 && (IdCurGunSelect() < 0 || IdCurGunSelect() >= levels)) {
        engine::Log::Warning("The saved level " + std::to_string(IdCurGunSelect()) + " does not exist; back to level 0");
        SetIdCurGunSelect(0);
    }
    auto& engine = engine::Engine::Current();
    for (std::int32_t i = 0; i < levels; ++i) {
        // Copies are made inactive so only the current picture is ever enabled.
        engine::GameObject* level = allGuns[static_cast<std::size_t>(i)].get();
        if (!level) {
            // A level whose picture could not be made keeps its number, shown empty.
            allGunsCreate.emplace_back();
            continue;
        }
        // The source is switched off just for the copying and then gets its earlier state back.
        const bool wasActive = level->activeSelf();
        level->SetActive(false);
        engine::GameObject* copy = engine.Instantiate(level);
        level->SetActive(wasActive);
        if (pivotForGun) {
            copy->transform().SetPosition(pivotForGun->transform().position());
            copy->transform().SetRotation(pivotForGun->transform().rotation());
            copy->SetParent(pivotForGun.get(), true);
        }
        // Enabled only after it has been placed, so the picture doesn't become active at the
        // source's position.
        if (i == IdCurGunSelect()) copy->SetActive(true);
        allGunsCreate.emplace_back(copy);
    }
    // Called after the loop, when the list is complete and its indexes match the level numbers.
    if (_UiController) _UiController->InitPartyContainer(allGunsCreate);
}

void GameController::Update() {
    if (pivotForGun) {
        auto& pivot = pivotForGun->transform();
        // Each frame covers this share of the remaining way: a frame of 0.02 s moves the pivot 2 %
        // closer to (0, 0.5, 0), so it slows down as it arrives. The cap at 1 keeps a long frame
        // from overshooting.
        const float t = std::min(engine::Time::deltaTime(), 1.0f);
        pivot.SetLocalPosition(engine::Lerp(pivot.localPosition(), engine::Vec3(0, 0.5f, 0), t));
    }
    if (!developerKeys) return;
    auto& input = engine::GetInput();
    if (input.GetKey(engine::Key::Space)) {
        AddMoney(600000);
        AddGems(10);
    }
    if (input.GetKey(engine::Key::Q)) SavePrefs();
    if (input.GetKey(engine::Key::W)) LoadPrefs();
}

void GameController::QuitHandling() {
    SavePrefs();
}

void GameController::OnApplicationPause(bool paused) {
    if (!paused) return;
    SavePrefs();
    QuitHandling();
}

// Saving here as well as on quit matters because a system may end an app in the background without
// a quit callback.
void GameController::OnApplicationFocus(bool focused) {
    if (!focused) QuitHandling();
}

void GameController::OnApplicationQuit() { QuitHandling(); }
