/*
 * Drives the engine by hand: every frame goes through Step, which moves the manual clock and then
 * runs the engine, and the click and key helpers spend frames through the same path. Nothing
 * advances between calls.
 */
#include "harness/test_world.hpp"

#include "platform/prefs/prefs_store.hpp"
#include "platform/systems/standard_systems.hpp"
#include "platform/ui/rect_transform.hpp"

namespace testing_support {

TestWorld::TestWorld(bool openStore, bool installSystems)
    : clock_(std::make_shared<engine::ManualClock>()), engine_(std::make_unique<engine::Engine>()) {
    if (installSystems) engine::InstallStandardSystems(*engine_);
    engine_->SetClock(clock_);
    engine_->application().SetPersistentDataPath(dir_.path());
    engine_->application().reachabilityProbe = [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; };
    engine_->application().urlOpener = [](const std::string&) {};
    if (openStore) {
        engine::PrefsStore::Open(storePath());
        storeOpen_ = true;
    }
}

TestWorld::~TestWorld() {
    // The engine goes before the store closes, so objects that use the store while being destroyed
    // still find it open.
    engine_.reset();
    if (storeOpen_) engine::PrefsStore::Close();
}

void TestWorld::Step(float dt) {
    clock_->Advance(dt);
    engine_->Step(dt);
}

void TestWorld::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step(frameTime);
}

void TestWorld::Advance(double seconds) {
    // The tiny allowance keeps rounding in the summed frame times from costing one extra frame.
    const double end = engine_->time().unscaledTime + seconds - 1e-9;
    while (engine_->time().unscaledTime < end) Step(frameTime);
}

void TestWorld::PointerDown(engine::Vec2 screen) {
    input().MouseMove(screen);
    input().MouseButton(0, true);
}

void TestWorld::PointerUp(engine::Vec2 screen) {
    input().MouseMove(screen);
    input().MouseButton(0, false);
}

void TestWorld::Click(engine::Vec2 screen) {
    PointerDown(screen);
    // Press and release fall in separate frames, so the engine sees the button held for one.
    RunFrames(1);
    PointerUp(screen);
    RunFrames(1);
}

engine::Vec2 TestWorld::CenterOf(engine::GameObject* uiObject) const {
    auto* rect = uiObject ? uiObject->transform().rect() : nullptr;
    // A null object or one without a rect gives (0, 0), so a click on it lands in the bottom-left
    // corner.
    return rect ? rect->WorldRect().center() : engine::Vec2(0);
}

void TestWorld::Click(engine::GameObject* uiObject) { Click(CenterOf(uiObject)); }

void TestWorld::PressKey(engine::Key key) {
    input().KeyChange(key, true);
    RunFrames(1);
    input().KeyChange(key, false);
    RunFrames(1);
}

void TestWorld::ReopenStore() {
    engine::PrefsStore::Open(storePath());
    // Also covers a world made without a store: the destructor must now close this one.
    storeOpen_ = true;
}

}  // namespace testing_support
