#pragma once
// What the event system tells a handler about one pointer (the mouse or a
// finger). Positions are screen pixels, origin bottom left.

#include "platform/game_object.hpp"
#include "platform/math.hpp"

namespace engine {

constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = kMousePointerId;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};        // movement since the last frame
    Vec2 scrollDelta{0};  // wheel steps, y > 0 away from the player
    Ref<GameObject> pointerEnter;     // the top object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit by the press
    Ref<GameObject> pointerDrag;      // the object that takes drags of this press
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
