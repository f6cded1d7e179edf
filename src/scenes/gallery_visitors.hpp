#pragma once
// The gallery's visitors: low-poly figures of boxes, cylinders and spheres in
// several outfits, each with an animator of six states (walk, two idles,
// selfie with a phone, photo with a camera, like) and camera flashes.

#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// Templates (never live) for the crowd to copy.
std::vector<engine::GameObject*> MakeVisitorTemplates(engine::Engine& engine);

}  // namespace scenes
