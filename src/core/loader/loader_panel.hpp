#pragma once
// The loader scene's panel: a progress bar while the main scene loads; it
// closes once the load is done and the bar is full and, while the device is
// online, once the ad services have started (as adServicesLaunched reports).

#include <functional>

#include "platform/component.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class LoaderPanel : public engine::Behaviour<LoaderPanel> {
public:
    engine::Ref<engine::Image> _progressBar;
    // What the loader shows (hidden when it closes).
    engine::Ref<engine::GameObject> _panel;

    // The bar fills at most this much per second of real time.
    static constexpr float kFillPerSecond = 4;

    static const char* MainSceneName();
    // The bar's next fill: towards the loaded part, no faster than kFillPerSecond.
    static float ShownProgress(float shown, float loaded, float realSeconds);
    // Set by the ads controller of the main scene; unset, the loader waits
    // while online, as it does for a controller that has not launched them.
    static std::function<bool()> adServicesLaunched;
    static bool AdServicesLaunched();

    void Start() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    engine::TimedTask Load();
};
