#pragma once
// Knows every enabled canvas and fits each one to the screen at the start of
// each frame (the window may have been resized since the last one).

#include <vector>

#include "platform/engine.hpp"

namespace engine {

class Canvas;

class CanvasSystem final : public FrameSystem {
public:
    static CanvasSystem* current();

    void BeforeUpdate() override;
    void Add(Canvas* canvas);
    void Remove(const Canvas* canvas);
    // Enabled canvases on active objects, in no particular order.
    std::vector<Canvas*> canvases() const;

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
