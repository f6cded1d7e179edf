/*
 * Runs the income and builds the level pictures. Awake loads the wallet and starts Earn; Start
 * copies the picture object of each level into allGunsCreate, switches on the current one and
 * passes the list to UiController. Pause, lost focus and quit lead to QuitHandling, which saves
 * the wallet and schedules the reminders. The wallet's values are static, so other classes read
 * them without an instance.
 */
#include "game/game_controller.hpp"

#include <algorithm>
#include <string>

#include "core/economy/economy_values.hpp"
#include "device/notifications/x_notifications.hpp"
#include "gallery/catalogue/upgrade_cost.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/ui/label.hpp"

engine::Ref<GameController> GameController::Instance;
std::vector<engine::Ref<engine::GameObject>> GameController::allGunsCreate;

void GameController::ResetToUnloaded() {
    core::Wallet::ResetToUnloaded();
    allGunsCreate.clear();
}

double GameController::GetGalleryUpgradeCost(gallery::UpgradeType type, std::int32_t level) {
    return gallery::GalleryUpgradeCost(type, level);
}

void GameController::ShowGems() {
    if (counterGems) counterGems->SetText(std::to_string(curGems));
}

void GameController::Awake() {
    Instance = this;
    gemsSubscription_ = OnGemsChanged.Subscribe([self = engine::Ref<GameController>(this)] {
        // Only the registered controller draws the gems, even if an older one is still subscribed.
        if (self && Instance.get() == self.get()) self->ShowGems();
    });
    engine::Time::SetTargetFrameRate(60);
    LoadPrefs();
    StartTask(Earn());
}

// Each round pays, waits a second and starts the next as a new task. The multiplier is read anew
// each time, so a boost counts from the next payment: 5 per second at a multiplier of 2 adds 10.
engine::TimedTask GameController::Earn() {
    AddMoney(static_cast<double>(curMoneyInSecond * core::EconomyValues::IncomeMultiplier()));
    co_await engine::WaitForSeconds(1);
    StartTask(Earn());
}

void GameController::Start() {
    _UiController = GetComponent<UiController>();
    UiController::allUiPartyContainers.clear();
    ShowGems();
    allGunsCreate.clear();
    const auto levels = static_cast<std::int32_t>(allGuns.size());
    UiController::allUiPartyContainers.resize(allGuns.size());
    // Corrected before the loop, which compares each index with the selection; an id outside the
    // list would leave every picture switched off.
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
        const bool wasActive = level->activeSelf();
        // The source is switched off just for the copying, and its own state is put back
        // afterwards.
        level->SetActive(false);
        engine::GameObject* copy = engine.Instantiate(level);
        level->SetActive(wasActive);
        if (pivotForGun) {
            copy->transform().SetPosition(pivotForGun->transform().position());
            copy->transform().SetRotation(pivotForGun->transform().rotation());
            copy->SetParent(pivotForGun.get(), true);
        }
        // Switched on only once it is placed and parented, so it is enabled in its final position.
        if (i == IdCurGunSelect()) copy->SetActive(true);
        allGunsCreate.emplace_back(copy);
    }
    if (_UiController) _UiController->InitPartyContainer(allGunsCreate);
    // Back in the game: the reminders of the last leave are withdrawn.
    Kestrix::Device::xNotifications::Launch();
    Kestrix::Device::xNotifications::CancelAll();
}

void GameController::Update() {
    if (pivotForGun) {
        auto& pivot = pivotForGun->transform();
        // The cap keeps a frame longer than a second from carrying the pivot past its resting
        // point.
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
    // Repeated calls, as when a pause and a lost focus come together, do not pile up reminders,
    // because LaunchNotifications first cancels the earlier ones.
    LaunchNotifications();
}

void GameController::OnApplicationPause(bool paused) {
    if (!paused) return;
    SavePrefs();
    QuitHandling();
}

void GameController::OnApplicationFocus(bool focused) {
    if (!focused) QuitHandling();
}

void GameController::OnApplicationQuit() { QuitHandling(); }

void GameController::OnDestroy() {
    if (gemsSubscription_) OnGemsChanged.Unsubscribe(*gemsSubscription_);
}
