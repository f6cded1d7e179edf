/*
 * Splits the canvas into a fixed-width column and two side backdrops that take up what is left.
 * The width comes from the canvas's reference resolution, and the sides are anchored to the
 * canvas's middle, so they follow a window resize without further code.
 */
#include "scenes/portrait_column.hpp"

#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

constexpr Color kBackdrop = Color::FromBytes(226, 214, 199);
constexpr Color kEdgeShade = Color::FromBytes(24, 47, 61, 22);
constexpr float kEdgeShadeWidth = 6;

// One side, from the canvas edge to the column's edge.
void BuildSide(engine::GameObject* canvas, const char* name, bool left, float halfWidth) {
    // The side covers half the canvas less half the column. On a canvas 1600 wide with a 720
    // column that is 800 - 360 = 440; at 720 it shrinks to nothing.
    const engine::Vec4 insets = left ? engine::Vec4(0, 0, halfWidth, 0) : engine::Vec4(halfWidth, 0, 0, 0);
    engine::Image* back = UiBuilder::CreatePanel(canvas, name, {left ? 0.0f : 0.5f, 0}, {left ? 0.5f : 1.0f, 1},
                                                 insets, kBackdrop);
    back->raycastTarget = false;
    // A soft line where the column meets the backdrop.
    const float edge = left ? 1.0f : 0.0f;
    // The strip starts as a line on the backdrop's inner edge. The negative inset widens it by 6
    // away from the column, so the shade falls on the backdrop and not on the rows.
    const engine::Vec4 shadeInsets =
        left ? engine::Vec4(-kEdgeShadeWidth, 0, 0, 0) : engine::Vec4(0, 0, -kEdgeShadeWidth, 0);
    UiBuilder::CreatePanel(back->gameObject(), "Edge", {edge, 0}, {edge, 1}, shadeInsets, kEdgeShade)->raycastTarget =
        false;
}

}  // namespace

// The canvas object must carry a Canvas component, as its width is read straight away.
engine::GameObject* BuildPortraitColumn(engine::GameObject* canvas) {
    const float width = canvas->GetComponent<engine::Canvas>()->referenceResolution().x;
    BuildSide(canvas, "BackdropLeft", true, width / 2);
    BuildSide(canvas, "BackdropRight", false, width / 2);
    engine::RectTransform* column = UiBuilder::CreateRect(canvas, "Column", Vec2(0));
    column->SetAnchorMin({0.5f, 0});
    column->SetAnchorMax({0.5f, 1});
    // The horizontal anchors coincide, so x is the actual width; the vertical ones span the
    // canvas, so 0 means full height.
    column->SetSizeDelta({width, 0});
    return column->gameObject();
}

}  // namespace scenes
