#pragma once
// Shows a polygon picture in its gallery frame as far as its level is
// painted: of its N pieces (the root first, then every piece below it depth
// first), piece i shows when the completion reaches i / N. Redrawn whenever
// the gallery opens or closes and when it is enabled.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/component.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace gallery {

class FramePolyReveal : public engine::Behaviour<FramePolyReveal> {
public:
    std::int32_t level = 0;

    void Redraw();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> pieces_;
    std::optional<int> subscription_;
};

}  // namespace gallery
