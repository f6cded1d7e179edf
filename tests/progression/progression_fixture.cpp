/*
 * Starts the real Main scene for a test and reads back what it shows. Load must come after the
 * test has written its stored values and before the other helpers, which go through objects that
 * the scene creates.
 */
#include "progression/progression_fixture.hpp"

#include "game/ui_controller.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/label.hpp"
#include "production/ui_party_container.hpp"
#include "scenes/game_scenes.hpp"

namespace progression_testing {

void ProgressionSceneTest::Load() {
    // Offline while loading, so the kit asks nothing; the scripted ads answer from then on.
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Main");
    world.Advance(0.5);
    world.engine().application().reachabilityProbe = [] {
        return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    };
    auto mediation = std::make_unique<reward_testing::ScriptedAds>();
    // The plain pointer is taken before ownership moves to the ads kit, which keeps the object.
    video = mediation.get();
    Brindle::Ads::Ads::Init(std::move(mediation));
}

UiController& ProgressionSceneTest::Ui() { return *UiController::Instance; }

bool ProgressionSceneTest::Active(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

std::string ProgressionSceneTest::TextOf(const engine::GameObject* object) {
    if (!object) return {};
    const auto* label = object->GetComponent<engine::Label>();
    return label ? label->text() : std::string();
}

void ProgressionSceneTest::FillLevel(std::int32_t level, float share) {
    // A level outside the container throws here, negative ones included, since the cast makes them
    // huge.
    for (const auto& slot : UiController::allUiPartyContainers.at(static_cast<std::size_t>(level))) {
        slot->curProgres = slot->maxProgres * share;
    }
}

}  // namespace progression_testing
