#pragma once
// What the gallery asks of the layers above it: any level's completion and
// picture name, the switch to a level, closing the level list, and the coin
// that flies from a paying visitor. The level orchestration sets them; an
// unset hook does nothing (a completion reads 0, a name reads the display
// title).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/math.hpp"

namespace gallery {

struct GalleryHooks {
    // In percent.
    static std::function<float(std::int32_t level)> levelPercent;
    static std::function<std::string(std::int32_t level)> pictureName;
    // Shows the level that is now current (its slots, picture and tabs).
    static std::function<void()> choiseGun;
    static std::function<void(bool open)> openChoiseGunPanel;
    // Coins flying to the money counter from a point of the screen (pixels).
    static std::function<void(engine::Vec3 screenPoint, std::int32_t count)> createGalleryCoin;

    static float LevelPercent(std::int32_t level);
    static std::string PictureName(std::int32_t level);
    static void ChoiseGun();
    static void OpenChoiseGunPanel(bool open);
    static void CreateGalleryCoin(engine::Vec3 screenPoint, std::int32_t count);
    // Unsets every hook.
    static void Reset();
};

}  // namespace gallery
