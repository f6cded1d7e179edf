#pragma once
// Places an element at the vertical position chosen for the layout without a
// banner, once, when it is created; every adapter is kept in ScreenController.
// The per-device values are editor data this game does not read.

#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace Kestrix {

class ScreenAdapter : public engine::Behaviour<ScreenAdapter> {
public:
    enum class AdaptationDevice { iPhoneX = 0, iPad = 1 };
    enum class AdaptationType { Transform = 0, Rect = 1, Camera = 2, Anchored = 3, Size = 4 };

    bool UseNoAdsSettings = false;
    float NoAdsHeight = 0;
    engine::Vec3 TransformPosition{0};
    AdaptationDevice MyDevice = AdaptationDevice::iPhoneX;
    AdaptationType MyType = AdaptationType::Transform;
    engine::Vec3 TransformRotation{0};
    engine::Vec3 TransformSize{1};
    engine::Vec4 RectValue{0};
    float CameraFieldOfView = 60;
    engine::Vec2 AnchoredPosition{0};

    // The element's own transform lives as long as the adapter on it.
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::RectTransform> myRect;
    engine::Ref<engine::Camera> myCamera;

    void Awake() override;
    void Adapt();
};

class ScreenController {
public:
    // Every adapter created, in creation order; one destroyed with its scene stays (and reads empty).
    static std::vector<engine::Ref<ScreenAdapter>> AllAdapters;

    static void AddAdapter(ScreenAdapter* adapter);
    // Adapt on every adapter still alive, in order.
    static void UpdateAdapters();
    static bool ThisIsXScreen() { return false; }
    static bool ThisIsIPad() { return false; }
};

}  // namespace Kestrix
