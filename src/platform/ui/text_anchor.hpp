#pragma once
// Nine placements in a rectangle, for text alignment and layout child alignment.

#include "platform/math.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 left … 1 right.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 top … 1 bottom (layouts and text fill from the top).
inline float VerticalFractionFromTop(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace engine
