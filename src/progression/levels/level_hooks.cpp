/*
 * Lets level code call into other parts of the game through replaceable static functions. Each
 * wrapper tolerates an empty hook by doing nothing or returning a neutral value, except
 * ForceUnlockPicture, which has its own fallback.
 */
#include "progression/levels/level_hooks.hpp"

#include <string>

#include "core/economy/wallet.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace progression {

std::function<float(std::int32_t)> LevelHooks::levelPercent;
std::function<std::string(std::int32_t)> LevelHooks::levelName;
std::function<void()> LevelHooks::choiseGun;
std::function<void(bool)> LevelHooks::openChoiseGunPanel;
std::function<void()> LevelHooks::showBuymore;
std::function<void(std::int32_t)> LevelHooks::forceUnlockPicture;

// Without a hook every level reads as 0 percent complete.
float LevelHooks::LevelPercent(std::int32_t level) { return levelPercent ? levelPercent(level) : 0.0f; }

std::string LevelHooks::LevelName(std::int32_t level) { return levelName ? levelName(level) : std::string(); }

void LevelHooks::ChoiseGun() {
    if (choiseGun) choiseGun();
}

void LevelHooks::OpenChoiseGunPanel(bool open) {
    if (openChoiseGunPanel) openChoiseGunPanel(open);
}

void LevelHooks::ShowBuymore() {
    if (showBuymore) showBuymore();
}

void LevelHooks::SwitchTo(std::int32_t level) {
    // The choiseGun hook takes no argument, so the selected id must be stored before it is called.
    core::Wallet::SetIdCurGunSelect(level);
    ChoiseGun();
    OpenChoiseGunPanel(false);
}

void LevelHooks::ForceUnlockPicture(std::int32_t picture) {
    // A set hook replaces the whole fallback, including the save and the switch to the picture.
    if (forceUnlockPicture) {
        forceUnlockPicture(picture);
        return;
    }
    // Picture 5, for example, is stored as "Art_5" = 1, and is saved before the switch so that the
    // unlock is already recorded when the hooks run.
    engine::PrefsStore::SetInt("Art_" + std::to_string(picture), 1);
    engine::PrefsStore::Save();
    SwitchTo(picture);
}

void LevelHooks::Reset() {
    forceUnlockPicture = nullptr;
    levelPercent = nullptr;
    levelName = nullptr;
    choiseGun = nullptr;
    openChoiseGunPanel = nullptr;
    showBuymore = nullptr;
}

}  // namespace progression
