#pragma once
// The bonus box that flies over the painting screen, its start and end
// points off the screen's edges, and the window of its bonus.

namespace engine {
class GameObject;
}  // namespace engine
class UiController;

namespace progression {
class FlyBox;
}  // namespace progression

namespace scenes {

void BuildFlyBoxScreens(engine::GameObject* canvas, progression::FlyBox& box, UiController& ui);

}  // namespace scenes
