/*
 * Adds the four UI systems in a fixed order, taking an EventSystem already in the engine as the
 * sign that they are installed.
 */
#include "platform/ui/ui_install.hpp"

#include "platform/engine.hpp"
#include "platform/ui/canvas_system.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/window_stack.hpp"

namespace engine {

void InstallUi(Engine& engine) {
    if (engine.GetSystem<EventSystem>()) return;
    engine.AddSystem(std::make_unique<CanvasSystem>(engine));
    engine.AddSystem(std::make_unique<LayoutSystem>());
    engine.AddSystem(std::make_unique<EventSystem>());
    engine.AddSystem(std::make_unique<WindowStack>());
}

}  // namespace engine
