#include "core/loader/loader_panel.hpp"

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

engine::TimedTask LoaderPanel::Load() {
    auto& engine = engine::Engine::Current();
    co_await engine::NextFrame();
    auto load = engine.LoadSceneAsync(MainSceneName());
    while (!load->isDone) {
        if (_progressBar) _progressBar->SetFillAmount(load->progress);
        co_await engine::NextFrame();
    }
    if (_progressBar) _progressBar->SetFillAmount(1);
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
