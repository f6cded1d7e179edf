/*
 * Builds an engine world whose service addresses lead to a local server, and drives its frames in
 * step with replies that arrive in real time. RunUntil and Advance sleep briefly after each frame
 * so that transfers can progress. Settle builds on RunUntil, and the destructor points the
 * settings back at the real assets.
 */
#include "kit/services/kit_world.hpp"

#include <chrono>
#include <thread>

#include "harness/service_settings.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/http/http_system.hpp"

namespace testing_support {
namespace {

constexpr auto kRealLimit = std::chrono::seconds(20);

}  // namespace

KitWorld::KitWorld() {
    world.engine().application().reachabilityProbe = [] {
        return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    };
    world.engine().application().urlOpener = [](const std::string&) {};
    WriteSettings(server.base());
}

void KitWorld::WriteSettings(const std::string& base) {
    WriteServiceSettings(assets_.path(), base);
    world.engine().SetAssetsRoot(assets_.path());
    // Reloading comes last, once the new file is written and the assets root leads to it.
    desktop_ads::DeploymentSettings::Reload();
}

bool KitWorld::Logged(const std::string& line) const {
    for (const auto& [level, text] : world.logs()) {
        if (text == line) return true;
    }
    return false;
}

KitWorld::~KitWorld() {
    // Members are destroyed after this body, so the engine leaves the temporary folder while both
    // still exist.
    world.engine().SetAssetsRoot(BRUSHWORK_ASSETS_DIR);
    desktop_ads::DeploymentSettings::Reload();
}

bool KitWorld::RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kRealLimit;
    // A condition that already holds returns true without running a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void KitWorld::Settle(int frames) {
    // Quiet for several frames in a row: a task may start its next request a frame after the last one ended.
    auto& engine = world.engine();
    int quietFrames = 0;
    RunUntil([&engine, &quietFrames] {
        auto* http = engine.GetSystem<engine::http::HttpSystem>();
        // One open transfer starts the count again, and a missing HTTP system counts as quiet. The
        // first check precedes any frame, so five quiet checks take four frames.
        quietFrames = (!http || http->activeCount() == 0) ? quietFrames + 1 : 0;
        return quietFrames >= 5;
    });
    world.RunFrames(frames);
}

void KitWorld::Advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.1 s at 0.25 s a frame is 4.4, so 4 frames.
    const int frames = static_cast<int>(seconds / world.frameTime + 0.5);
    for (int i = 0; i < frames; ++i) {
        world.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace testing_support
