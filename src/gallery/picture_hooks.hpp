#pragma once
// What a picture asks of the painting screen it hangs in: the current level's
// completion, and a component whose timed tasks run on while the picture is
// switched away. The UI controller sets both; unset, the completion reads 0
// and a picture runs such tasks itself.

#include <functional>

namespace engine {
class Component;
}  // namespace engine

namespace gallery {

struct PictureHooks {
    // In percent.
    static std::function<float()> currentLevelPercent;
    // Null while that component is gone or inactive.
    static std::function<engine::Component*()> taskHost;

    static float CurrentLevelPercent();
    static engine::Component* TaskHost();
    // Unsets every hook.
    static void Reset();
};

}  // namespace gallery
