/*
 * Holds one table, shared by the whole program, that maps property names to the setters clips call
 * while playing.
 */
#include "platform/anim/animated_property.hpp"

#include <map>

#include "platform/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {
namespace {

// Nodes of a map stay where they are, so found setters stay valid.
std::map<std::string, AnimatedFloatSetter>& Registry() {
    // Built on the first call, so registering during static initialization works too.
    static std::map<std::string, AnimatedFloatSetter> registry{
        {"alpha",
         [](GameObject& object, float value) {
             if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetAlpha(value);
         }},
    };
    return registry;
}

}  // namespace

void RegisterAnimatedFloat(const std::string& property, AnimatedFloatSetter setter) {
    // Assigns into the existing node, so clips already bound call the new setter.
    Registry()[property] = std::move(setter);
}

const AnimatedFloatSetter* FindAnimatedFloat(const std::string& property) {
    auto& registry = Registry();
    auto it = registry.find(property);
    // An empty function counts as not registered.
    return it == registry.end() || !it->second ? nullptr : &it->second;
}

}  // namespace engine
