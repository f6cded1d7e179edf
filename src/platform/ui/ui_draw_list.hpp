#pragma once
// The UI as the renderer draws it, collected fresh each frame; while
// DrawRevision::current() (draw_revision.hpp) stays the same, a new
// collection would give the same list (but for an input field's caret blink).
//
// CollectUiDrawList() returns every visible graphic of the live canvases in
// draw order (first item at the back): canvases by sortingOrder, then each
// tree depth-first, parents before children. A graphic is visible when its
// object is active, the component enabled and its final alpha above 0;
// items fully outside their clip rectangle are left out.
//
// Each item gives:
//   kind         Image (image set), Label (label set) or Quad (a plain
//                rectangle: an input field's selection or caret);
//   localRect    the rectangle to fill, in the element's local space
//                (canvas pixels, pivot at the origin, y up); for an Image
//                its DrawRect() (preserveAspect applied);
//   localToWorld from that local space to the screen (pixels, origin
//                bottom left); it carries the canvas scale and any rotation;
//   corners      localRect's corners on the screen: bottom-left, top-left,
//                top-right, bottom-right;
//   clipped/clipRect  when clipped, draw only inside clipRect (screen pixels);
//   color        the colour to draw: the graphic's colour × tint;
//   tint         the selectable's state tint × the canvas groups' alpha; a
//                Label's runs carry their own colours, multiply them by it;
//   pixelScale   screen pixels per local unit (to raster text crisply);
//   sortingOrder the canvas's.
// The image and label pointers stay valid until the next frame step; read
// the sprite, type, fill and corner radius from the Image and the runs from
// label->Layout() (positions in the same local space as localRect).

#include <unordered_map>
#include <vector>

#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_tree.hpp"

namespace engine {

enum class UiDrawKind { Image, Label, Quad };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Quad;
    const Image* image = nullptr;
    const Label* label = nullptr;
    Rect localRect;
    Mat4 localToWorld{1};
    Vec2 corners[4]{};
    bool clipped = false;
    Rect clipRect;
    Color color;
    Color tint;
    float pixelScale = 1;
    int sortingOrder = 0;
};

std::vector<UiDrawItem> CollectUiDrawList(const Engine& engine = Engine::Current());

class InputField;

// Collects the same list into buffers it keeps, so a renderer that draws
// many frames allocates nothing for it once the buffers have grown.
class UiDrawListBuilder {
public:
    // Valid until the next call.
    const std::vector<UiDrawItem>& Collect(const Engine& engine);

private:
    void Gather(const UiNode& node);
    void Build();
    UiDrawItem Base(const UiNode& node, const Rect& local, Color tint) const;
    void Add(const UiNode& node, const RectTransform& rect, const Graphic& graphic);
    void AddQuad(const UiNode& node, const Rect& local, const Color& color);

    std::vector<UiNode> nodes_;
    std::unordered_map<const Graphic*, Color> tints_;
    std::unordered_map<const Label*, const InputField*> fields_;
    std::vector<UiDrawItem> items_;
};

}  // namespace engine
