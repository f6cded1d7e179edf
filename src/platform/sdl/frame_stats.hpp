#pragma once
// Counts of what the renderer drew in its last frame.

namespace engine::sdl {

struct FrameStats {
    int sceneDrawCalls = 0;
    int uiDrawCalls = 0;
    // Pixels of the frame composed again (the changed boxes); 0 when nothing was drawn.
    long redrawnPixels = 0;
    // Boxes copied to the target alone, the rest of it left as shown; 0 when the frame went whole.
    int shownBoxes = 0;
    int drawCalls() const { return sceneDrawCalls + uiDrawCalls; }
};

}  // namespace engine::sdl
