#pragma once
// What the painting screen hands to features that come later: the level
// change when the current picture is finished (the level selection fills it,
// and marks the picture designed), and the tutorial's gallery hint. Unset
// hooks do nothing; the level change then only notes the finished picture in
// the log, once per level.

#include <cstdint>
#include <functional>

namespace production {

struct LevelAssemblyHooks {
    static std::function<void()> changeLevel;
    static std::function<void()> showGalleryTutor;

    static void ChangeLevel(std::int32_t finishedLevel);
    static void ShowGalleryTutor();
    // Unsets every hook and forgets what was logged.
    static void Reset();
};

}  // namespace production
