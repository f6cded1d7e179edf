#pragma once
// Finding and calling the components that handle an event.

#include <vector>

#include "platform/game_object.hpp"

namespace engine {

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// The first object from start up its parents with a live handler, or null.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (HasHandler<Handler>(*o)) return o;
    }
    return nullptr;
}

// Calls every live handler on the object; a handler may destroy or disable things meanwhile.
template <class Handler, class Call>
bool ExecuteOn(GameObject* object, Call&& call) {
    if (!object) return false;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components()) components.emplace_back(c.get());
    bool handled = false;
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(c)) {
            call(*handler);
            handled = true;
        }
    }
    return handled;
}

// Sends the event to the first handler up from start; returns the object that took it.
template <class Handler, class Call>
GameObject* ExecuteUpwards(GameObject* start, Call&& call) {
    GameObject* target = FindHandlerObject<Handler>(start);
    if (target) ExecuteOn<Handler>(target, call);
    return target;
}

}  // namespace engine
