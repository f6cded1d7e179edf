#pragma once
// Fits every canvas to the screen at the start of each frame (the window may
// have been resized since the last one).

#include "platform/engine.hpp"

namespace engine {

class CanvasSystem final : public FrameSystem {
public:
    void BeforeUpdate() override;
};

}  // namespace engine
