#pragma once
// The picture on the kit's ads: a framed seascape at sunset, painted from
// plain shapes, with a brush resting on the frame.

#include "platform/ui/rect_transform.hpp"

namespace desktop_ads {

// Fills frame (about 340 × 380 canvas pixels) with the painting.
void BuildPromoPainting(engine::RectTransform& frame);

}  // namespace desktop_ads
