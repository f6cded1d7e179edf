#pragma once
// A drawn rectangle: a sprite (PNG or icon) tinted by the colour, or a solid
// colour when there is no sprite, optionally with rounded corners. Filled
// images show a part of themselves (progress bars, timers, circle progress).

#include "platform/scene3d/render_texture.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top.
// Radial360: Bottom, Right, Top, Left (the values 0 to 3 in that order).
enum FillOrigin { kFillLeft = 0, kFillRight = 1, kFillBottom = 0, kFillTop = 1 };
enum RadialOrigin { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

class Image : public Behaviour<Image, Graphic> {
public:
    SpritePtr sprite;  // null: a solid colour
    RenderTexturePtr texture;  // drawn instead of the sprite when set (video frames)
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas pixels

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void SetNativeSize();
    // The part of the rectangle the picture covers (smaller when preserveAspect keeps its shape).
    Rect DrawRect() const;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
