#pragma once
// The level list with one button per picture, the unlock window of a locked
// picture, and the congratulation panel with its confetti.

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class UiController;

namespace scenes {

// names: the picture title of every level, in level order.
void BuildLevelScreens(engine::GameObject* canvas, UiController& ui, const std::vector<std::string>& names);
// The round button that opens and closes the list.
engine::Button* BuildLevelListButton(engine::GameObject* column, UiController& ui);

}  // namespace scenes
