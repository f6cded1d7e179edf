#pragma once
// A centred 3-D text on an object: the picture's name in the studio, the
// titles and percentages in the gallery.

#include "platform/math.hpp"

namespace engine {
class GameObject;
class TextMesh3D;
}  // namespace engine

namespace scenes {

engine::TextMesh3D* AddCentredText(engine::GameObject& object, float size, engine::Color color);

}  // namespace scenes
