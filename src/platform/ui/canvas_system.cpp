/*
 * Keeps the list of canvases that registered themselves and refits them when the engine's
 * screenChanged event fires. The callback captures this, so the destructor has to end the
 * subscription.
 */
#include "platform/ui/canvas_system.hpp"

#include <algorithm>

#include "platform/ui/canvas.hpp"

namespace engine {

CanvasSystem::CanvasSystem(Engine& engine)
    : engine_(engine), subscription_(engine.screenChanged().Subscribe([this] {
          // Counted here and not in RefitAll, so refits asked for by other callers leave the count
          // alone.
          ++refits_;
          RefitAll();
      })) {}

CanvasSystem::~CanvasSystem() { engine_.screenChanged().Unsubscribe(subscription_); }

CanvasSystem* CanvasSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<CanvasSystem>() : nullptr;
}

void CanvasSystem::RefitAll() {
    for (Canvas* canvas : canvases()) canvas->ApplyScreen();
}

void CanvasSystem::Add(Canvas* canvas) {
    // Keeps a canvas from being listed twice.
    Remove(canvas);
    canvases_.emplace_back(canvas);
}

void CanvasSystem::Remove(const Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& ref) { return !ref || ref.get() == canvas; });
}

std::vector<Canvas*> CanvasSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& ref : canvases_) {
        if (ref && ref->isActiveAndEnabled() && ref->gameObject()->IsLive()) out.push_back(ref.get());
    }
    return out;
}

}  // namespace engine
