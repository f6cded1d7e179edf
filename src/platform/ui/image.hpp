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
    void OnEnable() override { SizesChanged(); }
    void OnDisable() override { SizesChanged(); }

    // Null: a solid colour. The sprite and the type give the size a layout reads.
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    ImageType type() const { return type_; }
    void SetType(ImageType type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    float cornerRadius() const { return cornerRadius_; }  // canvas pixels
    void SetCornerRadius(float radius);
    // Drawn over the whole rectangle instead of the sprite when set (video frames).
    const RenderTexturePtr& texture() const { return texture_; }
    void SetTexture(RenderTexturePtr texture);

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void SetNativeSize();
    // The part of the rectangle the picture covers (smaller when preserveAspect keeps its shape).
    Rect DrawRect() const;

private:
    void SizesChanged();

    SpritePtr sprite_;
    RenderTexturePtr texture_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;
    float fillAmount_ = 1;
};

}  // namespace engine
