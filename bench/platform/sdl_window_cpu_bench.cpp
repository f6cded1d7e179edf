// The real program in a private X server, against a bare SDL + GL loop that
// opens the same kind of window and presents a cleared frame 60 times a
// second: CPU per second over 20 s of the painting screen with no input,
// twice (a fresh game, where the tutorial's hand pulses, and a game whose
// tutorial is over, made so through the save export and import),
// CPU per presented frame while the first slot's upgrade button is held
// (the picture dissolving, particles, labels changing), and the presented
// frames per second of both, with the longest gap between frames while
// holding. The bare loop is this benchmark binary started again with
// BRUSHWORK_BARE_LOOP set; it does only that, before main. Presented frames
// are counted by a small library loaded into each program (swap_log/).
// BRUSHWORK_COMPARE_BINARY names an older build of the game to measure in
// the same run.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <signal.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "harness/child_process.hpp"
#include "harness/xvfb_display.hpp"
#include "harness/temp_dir.hpp"
#include "platform/bare_gl.hpp"

namespace {

using namespace std::chrono_literals;
using app_testing::ChildProcess;
using app_testing::RunCommand;
using Clock = std::chrono::steady_clock;

constexpr const char* kBareSwitch = "BRUSHWORK_BARE_LOOP";
constexpr auto kIdle = 20s;
constexpr auto kHold = 6s;
// Where the first slot's upgrade button sits in the 540 x 960 window.
constexpr int kUpgradeButtonX = 442;
constexpr int kUpgradeButtonY = 566;

// The bare loop: a window, a context, a cleared frame presented at 60 fps
// (by sleeping, as the game does).
bool RunBareLoopIfAsked() {
    const char* seconds = std::getenv(kBareSwitch);
    if (!seconds) return false;
    bench::BareWindow bare = bench::OpenBareWindow();
    const bool opened = bare.context != nullptr;
    if (opened) {
        SDL_GL_SetSwapInterval(0);
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration<double>(std::atof(seconds));
        auto due = start;
        for (auto now = start; now < end; now = Clock::now()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            glClearColor(0.95f, 0.91f, 0.85f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            SDL_GL_SwapWindow(bare.window);
            due += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(due);
        }
    }
    bench::CloseBareWindow(bare);
    std::_Exit(opened ? 0 : 1);
}

[[maybe_unused]] const bool kBareRun = RunBareLoopIfAsked();

// CPU seconds (user + system, all threads) a process has used so far.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The presented frames' times; the boxes of one frame, copied to the window
// one after another, are logged within a millisecond and count once.
std::vector<double> ReadTimes(const std::filesystem::path& file) {
    constexpr double kOneFrame = 0.001;
    std::vector<double> times;
    std::ifstream in(file);
    for (double t; in >> t;) {
        if (times.empty() || t - times.back() > kOneFrame) times.push_back(t);
    }
    return times;
}

// Seconds on the monotonic clock, as the swap log writes them.
double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

app_testing::EnvironmentChanges WithSwapLog(app_testing::EnvironmentChanges environment, const std::filesystem::path& log) {
    environment["LD_PRELOAD"] = BRUSHWORK_SWAP_LOG_LIBRARY;
    environment["BRUSHWORK_SWAP_LOG"] = log.string();
    return environment;
}

struct Span {
    double from = 0, to = 0;  // monotonic seconds
    double cpu = 0;           // CPU seconds used in it
};

struct SpanFigures {
    double cpuPerSecond = 0;
    double fps = 0;
    double cpuPerFrameMs = 0;
    double longestGapMs = 0;
};

SpanFigures Figures(const Span& span, const std::vector<double>& times) {
    SpanFigures out;
    const double length = span.to - span.from;
    std::vector<double> inside;
    std::copy_if(times.begin(), times.end(), std::back_inserter(inside),
                 [&](double t) { return t >= span.from && t < span.to; });
    out.cpuPerSecond = span.cpu / length;
    out.fps = static_cast<double>(inside.size()) / length;
    out.cpuPerFrameMs = inside.empty() ? 0 : span.cpu / static_cast<double>(inside.size()) * 1000;
    for (std::size_t i = 1; i < inside.size(); ++i) out.longestGapMs = std::max(out.longestGapMs, (inside[i] - inside[i - 1]) * 1000);
    return out;
}

// CPU used by the process over the next `length`.
Span Measure(const ChildProcess& process, Clock::duration length) {
    Span span;
    span.from = Seconds(Clock::now());
    const double before = CpuSeconds(process.pid());
    std::this_thread::sleep_for(length);
    span.cpu = CpuSeconds(process.pid()) - before;
    span.to = Seconds(Clock::now());
    return span;
}

void Print(const char* what, const SpanFigures& game, const SpanFigures& bare) {
    std::printf("%-34s game %7.1f %% CPU  %5.1f fps  %6.2f ms CPU/frame  longest gap %6.1f ms\n", what,
                game.cpuPerSecond * 100, game.fps, game.cpuPerFrameMs, game.longestGapMs);
    std::printf("%-34s bare %7.1f %% CPU  %5.1f fps  %6.2f ms CPU/frame\n", "", bare.cpuPerSecond * 100, bare.fps,
                bare.cpuPerFrameMs);
    std::printf("%-34s ratio game/bare: CPU %.2f, CPU per frame %.2f\n", "", game.cpuPerSecond / bare.cpuPerSecond,
                bare.cpuPerFrameMs > 0 ? game.cpuPerFrameMs / bare.cpuPerFrameMs : 0.0);
}

struct GameFigures {
    SpanFigures idle, hold;
};

// A data folder (in `dir`) of a game whose tutorial is over: a short headless
// run makes the store, which is exported, told the tutorial is done and
// imported again. Empty when a step fails.
std::optional<std::filesystem::path> FinishedTutorialData(const std::filesystem::path& dir) {
    const auto data = dir / "data", save = dir / "save.json";
    const std::string binary = BRUSHWORK_BINARY;
    const app_testing::EnvironmentChanges quiet = {{"SDL_AUDIODRIVER", "dummy"}};
    if (RunCommand({binary, "--headless", "--data-dir", data.string(), "--quit-after", "2"}, quiet, 60s).status != 0 ||
        RunCommand({binary, "--data-dir", data.string(), "--export-save", save.string()}, quiet).status != 0) {
        return std::nullopt;
    }
    std::string text = app_testing::ReadFile(save);
    const std::string keys = "\"keys\": {";
    const auto at = text.find(keys);
    if (at == std::string::npos) return std::nullopt;
    text.insert(at + keys.size(), "\"_needShowTutorial\": {\"type\": \"int\", \"value\": 0},");
    std::ofstream(save, std::ios::trunc) << text;
    if (RunCommand({binary, "--data-dir", data.string(), "--import-save", save.string()}, quiet).status != 0) return std::nullopt;
    return data;
}

std::unique_ptr<ChildProcess> StartShown(const std::string& binary, const app_testing::EnvironmentChanges& environment,
                                         const std::filesystem::path& data, const std::filesystem::path& dir) {
    auto game = ChildProcess::Start({binary, "--data-dir", data.string()}, WithSwapLog(environment, dir / "frames.txt"),
                                    dir / "game.txt");
    if (!game || !app_testing::WaitForText(data / "brushwork.log", "Window: first frame shown", 20s)) return nullptr;
    std::this_thread::sleep_for(5s);  // the loader closes and the slot list opens its tab
    return game;
}

// The painting screen left alone in a copy of `data`.
std::optional<SpanFigures> MeasureIdle(const std::string& binary, const app_testing::EnvironmentChanges& environment,
                                       const std::filesystem::path& data, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::filesystem::copy(data, dir / "data", std::filesystem::copy_options::recursive);
    auto game = StartShown(binary, environment, dir / "data", dir);
    if (!game) return std::nullopt;
    const Span idle = Measure(*game, kIdle);
    game->Signal(SIGTERM);
    game->WaitForExit(15s);
    return Figures(idle, ReadTimes(dir / "frames.txt"));
}

// One run of a game binary on a fresh game: idle on the painting screen, then the upgrade button held.
std::optional<GameFigures> MeasureGame(const std::string& binary, const app_testing::EnvironmentChanges& environment,
                                       const std::filesystem::path& dir) {
    auto game = StartShown(binary, environment, dir / "data", dir);
    if (!game) return std::nullopt;
    const Span idle = Measure(*game, kIdle);

    const auto search = RunCommand({"/usr/bin/xdotool", "search", "--sync", "--name", "^Brushwork$"}, environment, 10s);
    std::string window;
    std::istringstream(search.output) >> window;
    RunCommand({"/usr/bin/xdotool", "mousemove", "--window", window, std::to_string(kUpgradeButtonX),
                std::to_string(kUpgradeButtonY), "mousedown", "1"},
               environment, 5s);
    const Span hold = Measure(*game, kHold);
    RunCommand({"/usr/bin/xdotool", "mouseup", "1"}, environment, 5s);
    game->Signal(SIGTERM);
    game->WaitForExit(15s);
    const std::vector<double> frames = ReadTimes(dir / "frames.txt");
    return GameFigures{Figures(idle, frames), Figures(hold, frames)};
}

void BM_WindowedGameCpu(benchmark::State& state) {
    std::string error;
    auto display = app_testing::XvfbDisplay::Start(error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    const app_testing::EnvironmentChanges environment = {
        {"DISPLAY", display->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
    for (auto _ : state) {
        testing_support::TempDir dir;
        // The bare loop, idle and "held" alike: it draws every frame whatever happens.
        app_testing::EnvironmentChanges bareEnvironment = WithSwapLog(environment, dir / "bare.txt");
        bareEnvironment[kBareSwitch] = std::to_string(std::chrono::duration<double>(kIdle + 2s).count());
        auto bare = ChildProcess::Start({std::filesystem::read_symlink("/proc/self/exe").string()}, bareEnvironment,
                                        dir / "bare-output.txt");
        // Measured from its first presented frame on, its window made.
        const auto presented = [&] { return !ReadTimes(dir / "bare.txt").empty(); };
        if (!bare || !app_testing::WaitUntil(presented, 10s)) {
            state.SkipWithError("the bare loop presented no frame");
            return;
        }
        const Span bareSpan = Measure(*bare, kIdle);
        bare->WaitForExit(10s);
        const SpanFigures bareFigures = Figures(bareSpan, ReadTimes(dir / "bare.txt"));

        std::filesystem::create_directories(dir / "prepared");
        const auto finishedData = FinishedTutorialData(dir / "prepared");
        if (!finishedData) {
            state.SkipWithError("no data folder with the tutorial over could be made");
            return;
        }
        // The builds take turns, so a change in the machine's load touches both alike.
        std::filesystem::create_directories(dir / "game");
        const auto game = MeasureGame(BRUSHWORK_BINARY, environment, dir / "game");
        const char* older = std::getenv("BRUSHWORK_COMPARE_BINARY");
        std::optional<GameFigures> before;
        if (older) {
            std::filesystem::create_directories(dir / "older");
            before = MeasureGame(older, environment, dir / "older");
        }
        const auto finished = MeasureIdle(BRUSHWORK_BINARY, environment, *finishedData, dir / "game-finished");
        const auto beforeFinished =
            older ? MeasureIdle(older, environment, *finishedData, dir / "older-finished") : std::nullopt;
        if (!game || !finished) {
            state.SkipWithError("the game showed no window");
            return;
        }
        Print("fresh game, no input, 20 s:", game->idle, bareFigures);
        Print("tutorial over, no input, 20 s:", *finished, bareFigures);
        Print("upgrade button held, 6 s:", game->hold, bareFigures);
        if (before && beforeFinished) {
            std::printf("older build %s:\n", older);
            Print("  fresh game, no input, 20 s:", before->idle, bareFigures);
            Print("  tutorial over, no input, 20 s:", *beforeFinished, bareFigures);
            Print("  upgrade button held, 6 s:", before->hold, bareFigures);
            std::printf("ratio this/older: idle CPU per second %.3f (fresh), %.3f (tutorial over); "
                        "held CPU per presented frame %.3f\n",
                        game->idle.cpuPerSecond / before->idle.cpuPerSecond,
                        finished->cpuPerSecond / beforeFinished->cpuPerSecond,
                        game->hold.cpuPerFrameMs / before->hold.cpuPerFrameMs);
        }
        state.counters["idle_finished_cpu_percent"] = finished->cpuPerSecond * 100;
        state.counters["idle_cpu_percent"] = game->idle.cpuPerSecond * 100;
        state.counters["idle_fps"] = game->idle.fps;
        state.counters["hold_cpu_ms_per_frame"] = game->hold.cpuPerFrameMs;
        state.counters["hold_fps"] = game->hold.fps;
        state.counters["hold_longest_gap_ms"] = game->hold.longestGapMs;
        state.counters["bare_cpu_percent"] = bareFigures.cpuPerSecond * 100;
        state.counters["bare_cpu_ms_per_frame"] = bareFigures.cpuPerFrameMs;
    }
}
BENCHMARK(BM_WindowedGameCpu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
