#pragma once
// The panel that covers the screen while a prestige reset settles: full for
// a moment when the game starts, then, each time it is shown after a reset,
// filling over maxProgress seconds before it hides itself.

#include "platform/component.hpp"

namespace engine {
class Image;
}  // namespace engine

class LoaderPanelForPrestige : public engine::Behaviour<LoaderPanelForPrestige> {
public:
    static constexpr float kStartCoverSeconds = 1.5f;

    engine::Ref<engine::Image> fillProgress;
    float curProgress = 0;
    float maxProgress = 5;
    bool isStart = true;

    // Hides the panel and ends the start cover.
    void Deatctive();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    engine::TimedTask EndStartCover();
};
