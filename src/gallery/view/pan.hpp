#pragma once
// The gallery camera's pan: while the finger is down and the gallery is open,
// the camera follows the drag along x, 40 units for a drag across the whole
// screen, held between the wall's ends.

#include <array>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {
class Camera;
}  // namespace engine

class Pan : public engine::Behaviour<Pan> {
public:
    static inline float PanSpeed = 40;
    static inline std::array<float, 2> ZoomBounds = {9.15f, 9.15f};
    // Every pan adds the wall's ends when made; the first entry is used.
    static std::vector<engine::Vec2> BoundsXv;
    static void ResetStatics();

    engine::Ref<engine::Camera> cam;
    engine::Vec3 lastPanPosition{0};

    // One pan step towards the pointer's new screen position.
    void PanCamera(engine::Vec3 position);

    void Awake() override;
    void Update() override;
};
