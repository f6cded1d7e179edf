#pragma once
// Turns a read picture file into meshes in world units.

#include <string_view>

#include "gallery/pictures/picture_data.hpp"
#include "gallery/pictures/picture_source.hpp"

namespace gallery {

// Shapes stack toward the viewer by this much each: colours first, then
// tones, then lines and category parts, each group in file order.
inline constexpr float kShapeDepthStep = 0.0005f;

// Drawing units (y down, origin top left) to world units (canvas height 2,
// centred, y up).
class CanvasMapping {
public:
    explicit CanvasMapping(engine::Vec2 canvas);
    engine::Vec2 ToWorld(engine::Vec2 point) const;
    float Scale() const { return scale_; }
    engine::Vec2 WorldSize() const { return canvas_ * scale_; }

private:
    engine::Vec2 canvas_;
    float scale_;
};

// Throws PictureFormatError when an Art part ends up with nothing to draw;
// shapes without area are skipped, with a warning naming `source`.
PictureData BuildPicture(const PictureSource& picture, std::string_view source);

}  // namespace gallery
