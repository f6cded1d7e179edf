#include "core/loader/loader_panel.hpp"

#include <algorithm>

#include "core/settings/game_settings.hpp"
#include "platform/engine.hpp"
#include "platform/ui/image.hpp"

std::function<bool()> LoaderPanel::adServicesLaunched;

bool LoaderPanel::AdServicesLaunched() { return adServicesLaunched && adServicesLaunched(); }

const char* LoaderPanel::MainSceneName() { return GameSettings::isZodo ? "Main_zodo" : "Main"; }

void LoaderPanel::Start() {
    engine::Time::SetTimeScale(1);
    StartTask(Load());
}

float LoaderPanel::ShownProgress(float shown, float loaded, float realSeconds) {
    // A long frame (building a heavy stage) moves the bar one short step only.
    constexpr float kLongestStep = 1.0f / 30.0f;
    return std::max(shown, std::min(loaded, shown + std::min(realSeconds, kLongestStep) * kFillPerSecond));
}

engine::TimedTask LoaderPanel::Load() {
    auto& engine = engine::Engine::Current();
    co_await engine::NextFrame();
    auto load = engine.LoadSceneAsync(MainSceneName());
    // The bar glides after the load, which moves in large steps, and the
    // loader stays until the bar has visibly filled.
    float shown = 0;
    while (!load->isDone || shown < 1) {
        shown = ShownProgress(shown, load->isDone ? 1.0f : load->progress, engine::Time::unscaledDeltaTime());
        if (_progressBar) _progressBar->SetFillAmount(shown);
        co_await engine::NextFrame();
    }
    auto online = [&engine] {
        return engine.application().internetReachability() != engine::NetworkReachability::NotReachable;
    };
    while (online() && !AdServicesLaunched()) {
        co_await engine::NextFrame();
    }
    if (engine::Scene* main = engine.GetScene(MainSceneName())) engine.SetActiveScene(main);
    if (_panel) _panel->SetActive(false);
    engine.UnloadSceneAsync("Loader");
}

void LoaderPanel::RemapReferences(const engine::CloneContext& context) {
    context.Remap(_progressBar);
    context.Remap(_panel);
}
