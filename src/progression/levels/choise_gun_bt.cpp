/*
 * Keeps one level button in step with the level's progress and lock, and routes its clicks.
 * Enabling refreshes it at once and starts a loop that repeats the refresh; each refresh also
 * calls checkBuy, which reads the lock from LevelUnlocks into isBuyed. ClickMe relies on that
 * stored flag rather than asking again.
 */
#include "progression/levels/choise_gun_bt.hpp"

#include <cmath>
#include <string>

#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "progression/levels/level_hooks.hpp"
#include "progression/levels/level_unlocks.hpp"
#include "progression/levels/unlock_window.hpp"

using progression::LevelHooks;
using progression::LevelUnlocks;

void ChoiseGunBT::Awake() {
    // Holds only until the first checkBuy, which overwrites the flag for every id.
    if (id == 0) isBuyed = true;
    if (auto* button = GetComponent<engine::Button>()) {
        const engine::Ref<ChoiseGunBT> self(this);
        button->onClick.Subscribe([self] {
            if (self) self->ClickMe();
        });
    }
}

void ChoiseGunBT::OnEnable() {
    RefreshInfo();
    checkBuy();
    // One loop at a time: enabling again restarts it, as the old one ended with the disable.
    StartTask(RefreshLoop());
}

engine::TimedTask ChoiseGunBT::RefreshLoop() {
    while (true) {
        co_await engine::WaitForSeconds(kRefreshSeconds);
        RefreshInfo();
    }
}

void ChoiseGunBT::RefreshInfo() {
    const float percent = LevelHooks::LevelPercent(id);
    if (proggresBar) proggresBar->SetFillAmount(percent / 100.0f);
    // Rounded down so that 100% appears only at full completion: 99.7 reads "99%" while the bar
    // fills to 0.997.
    if (proggresText) proggresText->SetText(std::to_string(static_cast<long long>(std::floor(percent))) + "%");
    checkBuy();
}

void ChoiseGunBT::checkBuy() {
    isBuyed = LevelUnlocks::IsUnlocked(id);
    if (icon_block) icon_block->SetActive(!isBuyed);
    const engine::Color color = isBuyed ? activeColor_ico : nonActiveColor_ico;
    if (icon) icon->SetColor(color);
    // The name of level 8 keeps its own colour, locked or not.
    if (nameText && id != 8) nameText->SetColor(color);
}

// Only the icon changes, and for a locked level the next checkBuy sets the inactive colour again.
void ChoiseGunBT::SwitchState() {
    if (icon) icon->SetColor(activeColor_ico);
}

void ChoiseGunBT::ClickMe() {
    if (!isBuyed) {
        // A locked level without a price or a window ignores the click.
        if (_UnlockWindow && LevelUnlocks::Price(id)) _UnlockWindow->OpenMe(id, this);
        return;
    }
    LevelHooks::SwitchTo(id);
}

void ChoiseGunBT::RemapReferences(const engine::CloneContext& context) {
    context.Remap(icon);
    context.Remap(icon_block);
    context.Remap(proggresBar);
    context.Remap(proggresText);
    context.Remap(nameText);
    context.Remap(_UnlockWindow);
}
