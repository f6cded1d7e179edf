#pragma once
// The cross-promotion panel at the foot of the screen: the promoted game's
// video, its title, the action button and a close button. Closed until a
// showing opens it; this game starts none on its own.

namespace Brindlewerk::CrossPromo {
class BrindleMore;
}

namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr int kVideoWidth = 320;
inline constexpr int kVideoHeight = 180;

Brindlewerk::CrossPromo::BrindleMore* BuildCrossPromoPanel(engine::GameObject* canvas);

}  // namespace scenes
