/*
 * Holds the window's scene references together with the offer it currently shows. OpenMe fills the
 * offer fields, and the purchase methods work from them without looking the price up again.
 */
#pragma once
// The window that sells a locked level, for money or for gems. Shown and
// hidden by scale.

#include <cstdint>

#include "platform/component.hpp"
#include "platform/ui/sprite.hpp"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
class ChoiseGunBT;

class UnlockWindow : public engine::Behaviour<UnlockWindow> {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> nameGun;
    engine::Ref<engine::Label> cost;
    engine::Ref<engine::Label> costGems;
    engine::Ref<engine::Image> unlockBt;
    engine::SpritePtr unlockBt_unlock;
    engine::SpritePtr unlockBt_lock;
    engine::Ref<engine::GameObject> btUnlock;
    engine::Ref<engine::GameObject> btUnlockWithGems;
    engine::Ref<engine::Image> bgIcoImage;

    // The price in money, kept from the last OpenMe even after the window closes.
    double _cost = 0;
    float _costGems = 0;
    std::int32_t id = 0;
    // The list button that opened the window, or null; it is told to recheck after a purchase.
    engine::Ref<ChoiseGunBT> linkBt;

    void OpenMe(std::int32_t _id, ChoiseGunBT* _bt);
    void CloseMe();
    void BuyGun();
    void BuyGunWithGems();
    bool IsOpen() const;

    void RemapReferences(const engine::CloneContext& context) override;

private:
    void Unlock();
};
