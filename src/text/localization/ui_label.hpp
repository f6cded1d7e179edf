#pragma once
// A floating label that rises and fades out each time it is shown.

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

class UiLabel : public engine::Behaviour<UiLabel> {
public:
    static constexpr float kRiseTo = 110.1f;
    static constexpr float kSeconds = 1.0f;

    engine::Ref<engine::RectTransform> _selfRT;
    engine::Ref<engine::Label> _selfText;
    // The colour it appears in before fading out.
    engine::Color shownColor = engine::Color::White();

    void OnEnable() override;
    void Start() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    void Animate();
};
