/*
 * Adds a 3-D text component centred in both alignment and anchor; the text itself stays unset, and
 * callers may change the returned component's anchor.
 */
#include "scenes/text3d.hpp"

#include "platform/game_object.hpp"
#include "platform/scene3d/text_mesh.hpp"

namespace scenes {

engine::TextMesh3D* AddCentredText(engine::GameObject& object, float size, engine::Color color) {
    auto* text = object.AddComponent<engine::TextMesh3D>();
    text->fontSize = size;
    text->color = color;
    text->alignment = engine::TextMeshAlignment::Center;
    text->anchor = engine::TextMeshAnchor::MiddleCenter;
    return text;
}

}  // namespace scenes
