/*
 * Builds the started Main scene for reward tests, puts a scripted ad in place of a real one and
 * records what the rewards call outside themselves. The constructor does all of this, so a test
 * that needs stored values before loading cannot use this fixture. The tutorial hooks are left
 * alone until a test calls UseTutorial.
 */
#include "progression/reward_fixture.hpp"

#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/offline/offline_earnings.hpp"
#include "progression/store/store_panel.hpp"
#include "progression/tap/tap_boost.hpp"
#include "scenes/game_scenes.hpp"

namespace reward_testing {

bool ScriptedAds::Finish() {
    // The callback is taken out before it runs, so a second Finish finds nothing, and an ad
    // requested from inside the callback stays pending instead of being wiped afterwards.
    auto completed = std::move(pending_);
    // A moved-from callback is not guaranteed to be empty.
    pending_ = nullptr;
    if (!completed) return false;
    completed();
    return true;
}

RewardScreenTest::RewardScreenTest() {
    // Offline while loading, so the kit asks nothing; the scripted ads answer from then on.
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Main");
    world.Advance(0.5);
    world.engine().application().reachabilityProbe = [] {
        return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    };
    auto mediation = std::make_unique<ScriptedAds>();
    video = mediation.get();
    Brindle::Ads::Ads::Init(std::move(mediation));

    // Installed once the scene has started, so nothing from loading is recorded. The hooks point
    // into this fixture and are valid only while it lives.
    core::DeviceFeedback::setVolume = [this](bool silenced) { seams.volume.push_back(silenced); };
    progression::RewardHooks::countAdView = [this] { ++seams.adViews; };
    progression::RewardHooks::startSpin = [this] { ++seams.spinsStarted; };
    progression::RewardHooks::giveAwardByAngle = [this] { ++seams.awardsByAngle; };
    progression::RewardHooks::setSpinMultiplier = [this](float multiplier) { seams.spinMultiplier = multiplier; };
    progression::RewardHooks::getFlyReward = [this] { ++seams.flyRewards; };
    progression::RewardHooks::addSpins = [this](std::int32_t count) { seams.spinsAdded += count; };
}

RewardScreenTest::~RewardScreenTest() = default;

void RewardScreenTest::UseTutorial(std::int32_t step, bool handShowing) {
    seams.tutorialStep = step;
    seams.handShowing = handShowing;
    // Reads and writes both go to the same log fields, so a step set by the game is the step it
    // reads next.
    core::TutorialSteps::currentStep = [this] { return seams.tutorialStep; };
    core::TutorialSteps::setStep = [this](std::int32_t value) { seams.tutorialStep = value; };
    core::TutorialSteps::nextStepTutur = [this] { ++seams.nextStepCalls; };
    core::TutorialSteps::handShowing = [this] { return seams.handShowing; };
    core::TutorialSteps::handExists = [] { return true; };
    core::TutorialSteps::hideHand = [this] { seams.handShowing = false; };
}

AdsController& RewardScreenTest::Ads() { return *AdsController::Instance; }
progression::OfflineEarnings& RewardScreenTest::Offline() { return *progression::OfflineEarnings::Instance; }
progression::StorePanel& RewardScreenTest::Store() { return *progression::StorePanel::Instance; }
progression::TapBoost& RewardScreenTest::Boost() { return *progression::TapBoost::Instance; }
UiController& RewardScreenTest::Ui() { return *UiController::Instance; }

bool RewardScreenTest::Active(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace reward_testing
