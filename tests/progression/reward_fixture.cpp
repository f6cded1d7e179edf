#include "progression/reward_fixture.hpp"

#include "core/game/game_controller.hpp"
#include "core/game/ui_controller.hpp"
#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "core/pool/pool_manager.hpp"
#include "production/level_assembly_hooks.hpp"
#include "production/production_hooks.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/offline/offline_earnings.hpp"
#include "progression/store/store_panel.hpp"
#include "progression/tap/tap_boost.hpp"
#include "scenes/game_scenes.hpp"

namespace reward_testing {

namespace {

void ResetAll() {
    GameController::ResetToUnloaded();
    UiController::ResetStatics();
    AdsController::ResetStatics();
    ProductionHooks::Reset();
    LevelAssemblyHooks::Reset();
    PoolManager::Reset();
    DeviceFeedback::Reset();
    TutorialSteps::Reset();
    RewardHooks::Reset();
    CoinEffects::Reset();
}

}  // namespace

bool ScriptedAds::Finish() {
    auto completed = std::move(pending_);
    pending_ = nullptr;
    if (!completed) return false;
    completed();
    return true;
}

RewardScreenTest::RewardScreenTest() {
    ResetAll();
    // Offline while loading, so the kit asks nothing; the scripted ads answer from then on.
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Main");
    world.Advance(0.5);
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; };
    auto mediation = std::make_unique<ScriptedAds>();
    video = mediation.get();
    Brindle::Ads::Ads::Init(std::move(mediation));

    DeviceFeedback::setVolume = [this](bool silenced) { seams.volume.push_back(silenced); };
    RewardHooks::countAdView = [this] { ++seams.adViews; };
    RewardHooks::startSpin = [this] { ++seams.spinsStarted; };
    RewardHooks::giveAwardByAngle = [this] { ++seams.awardsByAngle; };
    RewardHooks::setSpinMultiplier = [this](float multiplier) { seams.spinMultiplier = multiplier; };
    RewardHooks::getFlyReward = [this] { ++seams.flyRewards; };
    RewardHooks::addSpins = [this](std::int32_t count) { seams.spinsAdded += count; };
}

RewardScreenTest::~RewardScreenTest() {
    GameController::OnRefreshReceived.Clear();
    Brindle::Ads::Ads::Reset();
    ResetAll();
}

void RewardScreenTest::UseTutorial(std::int32_t step, bool handShowing) {
    seams.tutorialStep = step;
    seams.handShowing = handShowing;
    TutorialSteps::currentStep = [this] { return seams.tutorialStep; };
    TutorialSteps::setStep = [this](std::int32_t value) { seams.tutorialStep = value; };
    TutorialSteps::nextStepTutur = [this] { ++seams.nextStepCalls; };
    TutorialSteps::handShowing = [this] { return seams.handShowing; };
    TutorialSteps::handExists = [] { return true; };
    TutorialSteps::hideHand = [this] { seams.handShowing = false; };
}

AdsController& RewardScreenTest::Ads() { return *AdsController::Instance; }
OfflineEarnings& RewardScreenTest::Offline() { return *OfflineEarnings::Instance; }
StorePanel& RewardScreenTest::Store() { return *StorePanel::Instance; }
TapBoost& RewardScreenTest::Boost() { return *TapBoost::Instance; }
UiController& RewardScreenTest::Ui() { return *UiController::Instance; }

bool RewardScreenTest::Active(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace reward_testing
