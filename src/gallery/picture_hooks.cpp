/*
 * Keeps the hooks as static functions and checks each before the call, since calling an empty
 * std::function throws std::bad_function_call.
 */
#include "gallery/picture_hooks.hpp"

namespace gallery {

std::function<float()> PictureHooks::currentLevelPercent;
std::function<engine::Component*()> PictureHooks::taskHost;

float PictureHooks::CurrentLevelPercent() { return currentLevelPercent ? currentLevelPercent() : 0; }

engine::Component* PictureHooks::TaskHost() { return taskHost ? taskHost() : nullptr; }

void PictureHooks::Reset() {
    currentLevelPercent = nullptr;
    taskHost = nullptr;
}

}  // namespace gallery
