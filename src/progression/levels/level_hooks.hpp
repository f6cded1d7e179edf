#pragma once
// What the level list and the unlock window ask of the level orchestration
// above them: a level's completion, its picture's title, switching to the
// current level, opening or closing the list, and the window for too few
// gems, and the gallery's forced unlock of a picture. The UI controller sets them; unset, a level reads 0 % and
// untitled and the calls do nothing.

#include <cstdint>
#include <functional>
#include <string>

namespace progression {

struct LevelHooks {
    // In percent.
    static std::function<float(std::int32_t)> levelPercent;
    static std::function<std::string(std::int32_t)> levelName;
    // Shows the current level (ChoiseGun).
    static std::function<void()> choiseGun;
    static std::function<void(bool)> openChoiseGunPanel;
    static std::function<void()> showBuymore;
    // Unlocks a picture of the gallery and makes it current (the gallery's
    // forced unlock); unset, the unlock is stored and the level opened here.
    static std::function<void(std::int32_t)> forceUnlockPicture;

    static float LevelPercent(std::int32_t level);
    static std::string LevelName(std::int32_t level);
    static void ChoiseGun();
    static void OpenChoiseGunPanel(bool open);
    static void ShowBuymore();
    // Makes level the current one, shows it and closes the list.
    static void SwitchTo(std::int32_t level);
    static void ForceUnlockPicture(std::int32_t picture);
    static void Reset();
};

}  // namespace progression
