// Frame-loop overhead: 1,000 active objects, each with a component that has a
// frame step and a running timed task.

#include <benchmark/benchmark.h>

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace {

class Busy : public engine::Behaviour<Busy> {
public:
    int frames = 0;
    int ticks = 0;
    void Update() override { ++frames; }
    engine::TimedTask Tick() {
        for (;;) {
            ++ticks;
            co_await engine::WaitForSeconds(0.5);
        }
    }
};

void BM_FrameWithThousandObjects(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* busy = engine.CreateObject("Busy" + std::to_string(i))->AddComponent<Busy>();
        busy->StartTask(busy->Tick());
    }
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameWithThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
