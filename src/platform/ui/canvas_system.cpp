#include "platform/ui/canvas_system.hpp"

#include "platform/ui/canvas.hpp"

namespace engine {

void CanvasSystem::BeforeUpdate() {
    for (Canvas* canvas : Engine::Current().FindObjectsOfType<Canvas>()) canvas->ApplyScreen();
}

}  // namespace engine
