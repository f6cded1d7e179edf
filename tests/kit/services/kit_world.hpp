#pragma once
// A headless world for the services kit: a loopback server standing in for
// every service, a settings file pointing the kit's addresses at it, and the
// game's and kit's statics reset before and after.

#include <functional>
#include <string>

#include "harness/game_state_reset.hpp"
#include "harness/loopback_server.hpp"
#include "harness/service_settings.hpp"
#include "harness/temp_dir.hpp"
#include "harness/test_world.hpp"

namespace testing_support {

class KitWorld {
public:
    static constexpr const char* kHelpPage = testing_support::kHelpPage;

    KitWorld();
    ~KitWorld();

    // Runs frames (with short real pauses, as replies arrive in real time) until
    // done holds; false when it still does not after a generous real-time limit.
    bool RunUntil(const std::function<bool()>& done);
    // Runs frames until no HTTP transfer has been open for a few frames, then `frames` more.
    void Settle(int frames = 3);
    // Frames for this much game time, letting transfers finish meanwhile.
    void Advance(double seconds);
    // Points every service address at base (the loopback server's by default).
    void WriteSettings(const std::string& base);
    // A log line that is exactly this text.
    bool Logged(const std::string& line) const;

    LoopbackServer server;
    TestWorld world;
    GameStateReset reset;

private:
    TempDir assets_;
};

}  // namespace testing_support
