// One whole frame of the painting screen, headless: every component, task and
// tween of the main scene with all ten levels built and the first picture's
// slots open. The counters tick, nothing changes size: layout_rebuilds
// (layout roots rebuilt per frame) stays 0. The second run has the gallery
// room full: Capacity 40, and every visitor in (visitors counts them).

#include <benchmark/benchmark.h>

#include "gallery/catalogue/upgrade_levels.hpp"
#include "gallery/crowd/crowd_controller.hpp"
#include "game/game_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/ui/layout_system.hpp"
#include "scenes/game_scenes.hpp"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    testing_support::TestWorld world;
    const testing_support::GameStateReset reset;
    const auto capacity = static_cast<std::int32_t>(state.range(0));
    gallery::UpgradeLevels().SetCapacity(capacity);
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Main");
    world.Advance(3.0);  // past start-up, the pool set-up and the first refreshes
    // Visitors come in one a second and stay for about a minute.
    while (CrowdController::Instance && static_cast<std::int32_t>(CrowdController::Instance->AllHumans.size()) < capacity &&
           world.engine().time().time < 120) {
        world.Advance(1.0);
    }
    const auto* layouts = world.engine().GetSystem<engine::LayoutSystem>();
    const std::uint64_t rebuilds = layouts->rebuildCount();
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["levels"] = static_cast<double>(GameController::allGunsCreate.size());
    state.counters["visitors"] =
        CrowdController::Instance ? static_cast<double>(CrowdController::Instance->AllHumans.size()) : 0;
    state.counters["layout_rebuilds"] = benchmark::Counter(static_cast<double>(layouts->rebuildCount() - rebuilds),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainSceneFrame)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
