#pragma once
// Puts every static of the game and the kits back to what a fresh process
// holds, when made and again when it goes: the wallet and the economy values,
// the level lists, every hook between the subsystems, the pool, the ads facade,
// the installed ad kit, the analytics SDKs and the services kit. A test declares it after its
// TestWorld, so the reset on leaving runs while the engine still exists.
// Whoever adds a static to the game adds its reset here.

namespace testing_support {

class GameStateReset {
public:
    GameStateReset() { ResetAll(); }
    ~GameStateReset() { ResetAll(); }
    GameStateReset(const GameStateReset&) = delete;
    GameStateReset& operator=(const GameStateReset&) = delete;

private:
    static void ResetAll();
    // The cross-promotion's ad and status, the geolocation records, the consent window's callbacks.
    static void ResetServicesKit();
};

}  // namespace testing_support
