#pragma once
// The progression's controls on the painting screen (prestige, level list,
// lucky spin, fly box) and their windows (prestige, level list and unlock,
// congratulation, wheel, daily calendar, bonus window).

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

void BuildProgressionScreens(engine::Scene& scene, engine::GameObject* canvas, engine::GameObject* column);

}  // namespace scenes
