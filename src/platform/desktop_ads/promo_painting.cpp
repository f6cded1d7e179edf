/*
 * Builds the picture from plain images: the frame, the canvas inside it, the entries of kShapes as
 * the canvas's children, and last the brush on the frame. The table's order is the drawing order.
 * Each image has its raycastTarget switched off, so the painting takes no clicks.
 */
#include "platform/desktop_ads/promo_painting.hpp"

#include "platform/ui/sprite.hpp"
#include "platform/ui/ui_builder.hpp"

namespace desktop_ads {
namespace {

// The kit places its widgets by their centres.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;
using engine::Vec4;

// A corner radius of half the size makes a disc, as for Sun: 90 by 90 with 45. Peak, a 150 square
// turned by 45 degrees, reaches about 106 above and below its centre at 156; the top of Sea is 78
// + 78 = 156, so the upper half stays visible.
struct Shape {
    const char* name;
    Vec2 centre;  // from the canvas's bottom-left corner
    Vec2 size;
    float cornerRadius;
    float turnDegrees;
    Color color;
};

// Back to front. The peaks are turned squares whose lower halves the sea covers.
constexpr Shape kShapes[] = {
    {"Glow", {154, 196}, {308, 80}, 0, 0, {1.0f, 0.7f, 0.45f, 1}},
    {"Sun", {214, 226}, {90, 90}, 45, 0, {1.0f, 0.93f, 0.7f, 1}},
    {"FarPeak", {206, 156}, {110, 110}, 6, 45, {0.58f, 0.46f, 0.62f, 1}},
    {"Peak", {104, 156}, {150, 150}, 8, 45, {0.42f, 0.35f, 0.53f, 1}},
    {"Sea", {154, 78}, {308, 156}, 0, 0, {0.16f, 0.42f, 0.62f, 1}},
    {"DeepSea", {154, 35}, {308, 70}, 0, 0, {0.1f, 0.3f, 0.5f, 1}},
    {"Crest1", {60, 122}, {70, 10}, 5, 0, {0.93f, 0.97f, 1.0f, 1}},
    {"Crest2", {172, 98}, {84, 10}, 5, 0, {0.93f, 0.97f, 1.0f, 1}},
    {"Crest3", {256, 132}, {56, 8}, 4, 0, {0.93f, 0.97f, 1.0f, 1}},
    {"Crest4", {108, 56}, {90, 12}, 6, 0, {0.85f, 0.93f, 1.0f, 1}},
    {"Crest5", {236, 42}, {70, 12}, 6, 0, {0.85f, 0.93f, 1.0f, 1}},
};

constexpr Color kFrame{0.72f, 0.55f, 0.25f, 1};
constexpr Color kSky{0.99f, 0.83f, 0.6f, 1};
constexpr Color kBrush{0.16f, 0.15f, 0.2f, 1};
// A frame 340 wide less 16 on both sides leaves 308, the width of Glow and Sea. The shapes do not
// stretch, so a change here needs new numbers in kShapes.
constexpr float kFrameWidth = 16;

// A decoration: it never catches the pointer.
engine::Image& Paint(engine::RectTransform& rect, Color color, float cornerRadius) {
    auto* image = rect.gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    image->raycastTarget = false;
    return *image;
}

}  // namespace

void BuildPromoPainting(engine::RectTransform& frame) {
    Paint(frame, kFrame, 6);
    engine::Image* canvas = UiBuilder::CreatePanel(frame.gameObject(), "Canvas", {0, 0}, {1, 1},
                                                   Vec4(kFrameWidth), kSky);
    canvas->raycastTarget = false;

    for (const Shape& shape : kShapes) {
        engine::RectTransform* rect = UiBuilder::CreateRect(canvas->gameObject(), shape.name, shape.size);
        // The pivot is the middle of the shape, so the turn below leaves its centre in place.
        engine::Place(rect, {0, 0}, shape.centre, shape.size, kCentre);
        rect->gameObject()->transform().SetLocalEulerAngles({0, 0, shape.turnDegrees});
        Paint(*rect, shape.color, shape.cornerRadius);
    }

    engine::Image* brush = UiBuilder::CreateImage(frame.gameObject(), "Brush", engine::Sprite::Icon("paint-brush"),
                                                  {96, 96}, kBrush);
    // Centred 14 left of the frame's bottom-right corner and 18 above it, so the brush sticks out
    // over the edge.
    engine::Place(brush, {1, 0}, {-14, 18}, {96, 96}, kCentre);
    brush->gameObject()->transform().SetLocalEulerAngles({0, 0, -20});
    brush->SetPreserveAspect(true);
    brush->raycastTarget = false;
}

}  // namespace desktop_ads
