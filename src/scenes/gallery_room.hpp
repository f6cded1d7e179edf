#pragma once
// The gallery room: floor, wall, ceiling with lamps, one frame per picture
// along the wall (and a placeholder frame at the far end), a camera pivot
// before each picture, the gallery camera, the visitors' route from the
// entrance past every frame to the exit, and the crowd.
//
// The wall runs along x between the ends of the camera's pan; the camera
// looks at it from +z, so picture 0 hangs at the left of the screen and the
// later ones follow to the right.

#include <vector>

#include "platform/object.hpp"
#include "platform/scene.hpp"

class ChoiseArt;
class UiController;

namespace scenes {

// Builds the room and fills the gallery view's pivots, anchors, lamps and
// camera; the level assembly gets the same anchors for its picture copies.
void BuildGalleryRoom(engine::Scene& scene, const std::vector<engine::Ref<engine::GameObject>>& levels,
                      ChoiseArt& view, UiController& ui);

}  // namespace scenes
