#pragma once
// What the painting screen hands to the level selection and the tutorial: the
// level change when the current picture is finished (set by the level
// selection, which also marks the picture designed), and the tutorial's
// gallery hint. Unset hooks do nothing; the level change then only notes the
// finished picture in the log, once per level.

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
