/*
 * Registers each adapter as it awakes and sets its local height, then can repeat that for all of
 * them through UpdateAdapters.
 */
#include "device/screen/screen_adapter.hpp"

#include "platform/game_object.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Kestrix {

std::vector<engine::Ref<ScreenAdapter>> ScreenController::AllAdapters;

void ScreenAdapter::Awake() {
    myTransform = &transform();
    myRect = GetComponent<engine::RectTransform>();
    myCamera = GetComponent<engine::Camera>();
    ScreenController::AddAdapter(this);
    Adapt();
}

void ScreenAdapter::Adapt() {
    if (!UseNoAdsSettings) return;
    // Lets Adapt work even when called before Awake has filled the pointer.
    if (!myTransform) myTransform = &transform();
    if (!myTransform) return;
    const engine::Vec3 position = myTransform->localPosition();
    // Only y changes; x and z keep their current values.
    myTransform->SetLocalPosition({position.x, NoAdsHeight, position.z});
    TransformPosition.y = NoAdsHeight;
}

void ScreenController::AddAdapter(ScreenAdapter* adapter) { AllAdapters.emplace_back(adapter); }

void ScreenController::UpdateAdapters() {
    for (const engine::Ref<ScreenAdapter>& adapter : AllAdapters) {
        // Entries are never removed, so a destroyed adapter's reference must be tested first.
        if (adapter) adapter->Adapt();
    }
}

}  // namespace Kestrix
