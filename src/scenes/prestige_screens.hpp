#pragma once
// The prestige button under the top bar (hidden until the first point), the
// prestige window with its confirmation step, and the loading panel that
// covers a reset.

namespace engine {
class GameObject;
}  // namespace engine
class UiController;

namespace scenes {

// The button goes in the column; the windows and the panel over the whole canvas.
void BuildPrestigeScreens(engine::GameObject* column, engine::GameObject* canvas, UiController& ui);

}  // namespace scenes
