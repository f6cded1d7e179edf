#pragma once
// The lucky spin: its button on the painting screen with the badge of free
// turns, the wheel window, the prize panel and the final prize panel.

namespace engine {
class GameObject;
}  // namespace engine
class LuckySpinController;

namespace scenes {

void BuildLuckySpinButton(engine::GameObject* column, LuckySpinController& spin);
void BuildLuckySpinScreens(engine::GameObject* canvas, LuckySpinController& spin);

}  // namespace scenes
