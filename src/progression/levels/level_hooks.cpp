#include "progression/levels/level_hooks.hpp"

#include "core/economy/wallet.hpp"

namespace progression {

std::function<float(std::int32_t)> LevelHooks::levelPercent;
std::function<std::string(std::int32_t)> LevelHooks::levelName;
std::function<void()> LevelHooks::choiseGun;
std::function<void(bool)> LevelHooks::openChoiseGunPanel;
std::function<void()> LevelHooks::showBuymore;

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
    core::Wallet::SetIdCurGunSelect(level);
    ChoiseGun();
    OpenChoiseGunPanel(false);
}

void LevelHooks::Reset() {
    levelPercent = nullptr;
    levelName = nullptr;
    choiseGun = nullptr;
    openChoiseGunPanel = nullptr;
    showBuymore = nullptr;
}

}  // namespace progression
