// Process start to the first presented frame: the game (its first scene)
// against a bare SDL + GL program that opens the same kind of window, clears
// it and presents once. Each tells on stderr when its first frame is out
// ("first frame shown"); the time runs from starting the process to that
// line, and the quitting after it is not counted. The bare program is this
// benchmark binary itself, started again with BRUSHWORK_BARE_WINDOW set: it
// then does only that, before main, so it loads what this binary loads.
// Both run with no display (SDL's offscreen driver).

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bare_gl.hpp"
#include "harness/temp_dir.hpp"
#include "ratio_report.hpp"

extern char** environ;

namespace {

constexpr const char* kBareSwitch = "BRUSHWORK_BARE_WINDOW";

// The bare program: window, context, one cleared frame presented.
bool RunBareWindowIfAsked() {
    if (!std::getenv(kBareSwitch)) return false;
    bench::BareWindow bare = bench::OpenBareWindow();
    const bool opened = bare.context != nullptr;
    if (opened) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(bare.window);
        std::fputs("first frame shown\n", stderr);
    }
    bench::CloseBareWindow(bare);
    std::_Exit(opened ? 0 : 1);
}

[[maybe_unused]] const bool kBareRun = RunBareWindowIfAsked();

// Starts a program with no display and returns the seconds until it says its
// first frame is out (nothing when it never does); then waits for it to end.
std::optional<double> SecondsToFirstFrame(std::vector<std::string> command, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        if (line.rfind("DISPLAY=", 0) != 0 && line.rfind("WAYLAND_DISPLAY=", 0) != 0) variables.push_back(line);
    }
    variables.insert(variables.end(), extraEnvironment.begin(), extraEnvironment.end());
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (std::string& s : strings) out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    };
    auto argv = pointers(command);
    auto envp = pointers(variables);
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    std::optional<double> seconds;
    std::string seen;
    char buffer[4096];
    for (ssize_t n; !failed && !seconds && (n = read(channel[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find("first frame shown") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    while (read(channel[0], buffer, sizeof buffer) > 0) {
    }
    close(channel[0]);
    int status = 0;
    if (!failed) waitpid(pid, &status, 0);
    return seconds;
}

const std::vector<std::string> kQuietDevices{"SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2"};

std::filesystem::path Self() { return std::filesystem::read_symlink("/proc/self/exe"); }
std::filesystem::path Game() { return BRUSHWORK_BINARY; }

void BM_GameToFirstFrame(benchmark::State& state) {
    if (!std::filesystem::exists(Game())) {
        state.SkipWithError("build the brushwork target first");
        return;
    }
    testing_support::TempDir data;
    for (auto _ : state) {
        const auto seconds = SecondsToFirstFrame({Game().string(), "--quit-after", "0", "--data-dir", data.path().string()}, kQuietDevices);
        if (!seconds) {
            state.SkipWithError("the game showed no frame");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(BM_GameToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(8)->UseManualTime();

void BM_BareWindowToFirstFrame(benchmark::State& state) {
    const std::string self = Self().string();
    std::vector<std::string> environment = kQuietDevices;
    environment.push_back(std::string(kBareSwitch) + "=1");
    for (auto _ : state) {
        const auto seconds = SecondsToFirstFrame({self}, environment);
        if (!seconds) {
            state.SkipWithError("the bare window program showed no frame");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(BM_BareWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(8)->UseManualTime();

[[maybe_unused]] const bool kCompared = bench::CompareAfterRun("BM_GameToFirstFrame/iterations:8/manual_time",
                                                                 "BM_BareWindowToFirstFrame/iterations:8/manual_time", 1.5);

}  // namespace
