#pragma once
// The consent window of the services kit: one object that lives for the
// whole run, with the window (four tabs, two toggles, six input fields, the
// reset link) drawn above the game, the refusal banner, and the button that
// opens the window (drawn hidden in this game).

namespace Brindlewerk::GDPR {
class GDPR;
}

namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kConsentSortingOrder = 900;

// Made once per run: later calls (a reloaded main scene) return the first window.
Brindlewerk::GDPR::GDPR* BuildConsentWindow(engine::Engine& engine);

}  // namespace scenes
