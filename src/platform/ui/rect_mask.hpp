#pragma once
// Clips everything below it to its rectangle: the renderer cuts drawing to
// the clip rectangle and the pointer only hits what is inside it.

#include "platform/component.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

class RectMask2D : public Behaviour<RectMask2D> {
public:
    // The screen rectangle children are clipped to (the bounds of its corners).
    Rect ClipRect() const;
};

// The overlap of two rectangles (empty size when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
