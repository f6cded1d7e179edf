#pragma once
// One producer slot of a picture as authored: the part it paints, its kind and
// pace. The level assembly reads it to build the slot's row, overwrites
// countSteps and countMoneyInSeconds, and links the row back.

#include <cstdint>
#include <string>

#include "gallery/pictures/picture_data.hpp"
#include "platform/object.hpp"
#include "platform/ui/sprite.hpp"

namespace engine {
class GameObject;
class MeshRenderer;
class RectTransform;
}  // namespace engine

struct GunPartyInPrefab {
    // lines = 0, tones = 1, colors = 2, category = 3.
    using TypePrefab = gallery::PartKind;

    // Shown when keyForTranslate is shorter than four characters.
    std::string nameParty;
    // The part's mesh in an Art picture; null in a Poly picture.
    engine::Ref<engine::MeshRenderer> meshRendererParty;
    engine::SpritePtr iconParty;
    TypePrefab curTypeParty = TypePrefab::lines;
    float countMoneyInSeconds = 0;
    std::string keyForTranslate;
    std::int32_t countSteps = 10;
    float stepProgres = 10;
    float curProgres = 0;
    // The slot's row, filled by the level assembly.
    engine::Ref<engine::GameObject> selfUiPartyContainer;
    engine::Ref<engine::RectTransform> selfRectTransform;
};
