#pragma once
// The 3-D studio of the painting screen: the camera, the light, the
// turntable with the pivot the pictures stand on, and the picture's name and
// completion as 3-D texts.

#include "platform/scene.hpp"

class GameController;
class UiController;

namespace scenes {

void BuildStudio(engine::Scene& scene, GameController& game, UiController& ui);

}  // namespace scenes
