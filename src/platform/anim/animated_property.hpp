#pragma once
// Float properties that clips may animate by name. "alpha" (the alpha of the
// object's Graphic) is known from the start; widgets register their own
// ("fillAmount" of an image) when the program sets up. A property not
// registered when a player binds a clip is reported once and left alone.

#include <functional>
#include <string>

namespace engine {

class GameObject;

using AnimatedFloatSetter = std::function<void(GameObject& object, float value)>;

// A later registration of the same name replaces the earlier one.
void RegisterAnimatedFloat(const std::string& property, AnimatedFloatSetter setter);
// The setter of a property, or null when none is registered.
const AnimatedFloatSetter* FindAnimatedFloat(const std::string& property);

}  // namespace engine
