#pragma once
// Knows every enabled canvas and refits them all when the engine reports a
// new screen size (a window resize, or a headless run setting its screen);
// frames in which the screen stays as it is cost nothing here.

#include <vector>

#include "platform/engine.hpp"

namespace engine {

class Canvas;

class CanvasSystem final : public FrameSystem {
public:
    explicit CanvasSystem(Engine& engine);
    ~CanvasSystem() override;
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    static CanvasSystem* current();

    void Add(Canvas* canvas);
    void Remove(const Canvas* canvas);
    // Enabled canvases on active objects, in no particular order.
    std::vector<Canvas*> canvases() const;
    // Fits every canvas to the current screen.
    void RefitAll();
    // Times the canvases were refitted for a new screen.
    int refitCount() const { return refits_; }

private:
    Engine& engine_;
    Event<>::Id subscription_;
    std::vector<Ref<Canvas>> canvases_;
    int refits_ = 0;
};

}  // namespace engine
