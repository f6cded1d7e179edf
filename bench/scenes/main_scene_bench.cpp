// One whole frame of the painting screen, headless: every component, task and
// tween of the main scene with all ten levels built and the first picture's
// slots open. The counters tick, nothing changes size: layout_rebuilds
// (layout roots rebuilt per frame) stays 0.

#include <benchmark/benchmark.h>

#include "game/game_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/ui/layout_system.hpp"
#include "scenes/game_scenes.hpp"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    testing_support::TestWorld world;
    const testing_support::GameStateReset reset;
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Main");
    world.Advance(3.0);  // past start-up, the pool set-up and the first refreshes
    const auto* layouts = world.engine().GetSystem<engine::LayoutSystem>();
    const std::uint64_t rebuilds = layouts->rebuildCount();
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["levels"] = static_cast<double>(GameController::allGunsCreate.size());
    state.counters["layout_rebuilds"] = benchmark::Counter(static_cast<double>(layouts->rebuildCount() - rebuilds),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
