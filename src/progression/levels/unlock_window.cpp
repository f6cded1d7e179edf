/*
 * Sells one level at a time. OpenMe copies the level's price, number and list button into the
 * window; BuyGun and BuyGunWithGems later check the wallet against that copy, and Unlock records
 * the purchase and switches to the level. OpenMe must therefore come before either purchase.
 */
#include "progression/levels/unlock_window.hpp"

#include <string>

#include "core/economy/wallet.hpp"
#include "core/formatting/money_format.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "progression/levels/choise_gun_bt.hpp"
#include "progression/levels/level_hooks.hpp"
#include "progression/levels/level_unlocks.hpp"
#include "progression/window_display.hpp"

using core::Wallet;
using progression::LevelHooks;
using progression::LevelUnlocks;

void UnlockWindow::OpenMe(std::int32_t _id, ChoiseGunBT* _bt) {
    const auto price = LevelUnlocks::Price(_id);
    // A level without a price, such as 0, 8 or 9, leaves the window and its previous offer
    // untouched.
    if (!price) return;
    progression::SetShownByScale(engine::Ref<engine::GameObject>(gameObject()), true);
    linkBt = _bt;
    id = _id;
    if (btUnlock) btUnlock->SetActive(true);
    if (btUnlockWithGems) btUnlockWithGems->SetActive(true);
    if (bgIcoImage) bgIcoImage->SetEnabled(true);
    // The picture's own title: the level list names pictures, not what they replaced.
    if (nameGun) nameGun->SetText(LevelHooks::LevelName(_id));
    if (icon) {
        icon->SetSprite(engine::Sprite::Icon(price->icon));
        icon->SetNativeSize();
    }
    _cost = price->money;
    _costGems = price->gems;
    // Same comparison as in BuyGunWithGems: with a price of 60, 59 gems show the lock and 60 do
    // not.
    if (unlockBt)
        unlockBt->SetSprite(_costGems > static_cast<float>(Wallet::curGems) ? unlockBt_lock : unlockBt_unlock);
    if (cost) cost->SetText(core::FormattingNum(_cost));
    if (costGems) costGems->SetText(std::to_string(static_cast<std::int32_t>(_costGems)));
}

void UnlockWindow::CloseMe() { progression::SetShownByScale(engine::Ref<engine::GameObject>(gameObject()), false); }

bool UnlockWindow::IsOpen() const { return gameObject()->transform().localScale().x > 0; }

void UnlockWindow::BuyGun() {
    // Money must exceed the price; an equal amount buys nothing.
    if (!(_cost < Wallet::curMoney)) return;
    Unlock();
    Wallet::SubtractMoney(_cost);
    CloseMe();
}

void UnlockWindow::BuyGunWithGems() {
    if (_costGems > static_cast<float>(Wallet::curGems)) {
        LevelHooks::ShowBuymore();
        CloseMe();
        return;
    }
    Wallet::SubstructGems(static_cast<std::int32_t>(_costGems));
    Unlock();
    CloseMe();
}

// The mark is stored before the switch, so whatever the switch runs already finds the level
// bought. The list button rechecks last, and may be absent.
void UnlockWindow::Unlock() {
    LevelUnlocks::MarkBought(id);
    LevelHooks::SwitchTo(id);
    if (linkBt) linkBt->checkBuy();
}

void UnlockWindow::RemapReferences(const engine::CloneContext& context) {
    context.Remap(icon);
    context.Remap(nameGun);
    context.Remap(cost);
    context.Remap(costGems);
    context.Remap(unlockBt);
    context.Remap(btUnlock);
    context.Remap(btUnlockWithGems);
    context.Remap(bgIcoImage);
    context.Remap(linkBt);
}
