#pragma once
// The tutorial's pieces on the painting screen: the pulsing hand, the two
// hint panels, and the points on the controls the hand goes to (each under
// the name the tutorial looks for).

#include "platform/game_object.hpp"
#include "platform/math.hpp"

namespace scenes {

// An empty point on a control: the hand's fingertip goes to offset from the
// control's centre, the hand turned by degrees (counter-clockwise; 0 points up).
engine::GameObject* AddHandTarget(engine::GameObject* control, const char* name, engine::Vec2 offset = engine::Vec2(0),
                                  float degrees = 0);

// Builds the hand and the hints in the column and puts the points on the
// controls already built there and on the canvas; returns the hints' holder,
// which the gallery hides with the painting screen's controls.
engine::GameObject* BuildTutorial(engine::GameObject* canvas, engine::GameObject* column);

}  // namespace scenes
