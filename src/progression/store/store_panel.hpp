#pragma once
// The store panel (shown by scale) with its scroll view: boosts for gems at
// the top, time travels below, the gems section near the bottom.

#include "platform/component.hpp"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace progression {

class StorePanel : public engine::Behaviour<StorePanel> {
public:
    static constexpr float kTimeTravelPosition = 0.55f;

    static engine::Ref<StorePanel> Instance;

    // Set by the scene.
    engine::Ref<engine::GameObject> storePanel;
    engine::Ref<engine::ScrollRect> storePanelSR;

    void OpenStore();
    void OpenStoreInNeedPos();
    void OpenStoreTimeTrevel();
    void CloseStore();
    // Top first, then the scroll bar's value (1 is the top, 0 the bottom).
    void ScrollTo(float value);
    bool IsOpen() const;

    void Awake() override;
};

}  // namespace progression
