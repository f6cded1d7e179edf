/*
 * Forwards the level change and the gallery hint to the callbacks that are set, and logs a
 * finished level when no level-change callback is.
 */
#include "production/level_assembly_hooks.hpp"

#include <set>
#include <string>

#include "platform/log.hpp"

namespace production {

std::function<void()> LevelAssemblyHooks::changeLevel;
std::function<void()> LevelAssemblyHooks::showGalleryTutor;

namespace {

std::set<std::int32_t>& LoggedLevels() {
    static std::set<std::int32_t> levels;
    return levels;
}

}  // namespace

void LevelAssemblyHooks::ChangeLevel(std::int32_t finishedLevel) {
    if (changeLevel) {
        changeLevel();
        return;
    }
    // insert reports true only for a number not yet in the set, so a repeated call stays silent
    // until Reset clears it.
    if (LoggedLevels().insert(finishedLevel).second) {
        engine::Log::Info("Picture " + std::to_string(finishedLevel) + ": level finished");
    }
}

void LevelAssemblyHooks::ShowGalleryTutor() {
    if (showGalleryTutor) showGalleryTutor();
}

void LevelAssemblyHooks::Reset() {
    changeLevel = nullptr;
    showGalleryTutor = nullptr;
    LoggedLevels().clear();
}

}  // namespace production
