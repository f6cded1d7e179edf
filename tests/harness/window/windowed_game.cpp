/*
 * Runs the game binary on its own data folder, acts on its window through the X session, and turns
 * what it sees into gtest results with a message for the failed case. Start comes first, since it
 * sets game_ and window_, and the clicks, keys and pixel waits all go to window_.id. Log and store
 * waits read files in the data folder instead and do not touch the window. Quit sends SIGTERM and
 * leaves the verdict to Stopped.
 */
#include "harness/window/windowed_game.hpp"

#include "platform/prefs/store_contents.hpp"

namespace app_testing {
namespace {

using namespace std::chrono_literals;

EnvironmentChanges GameEnvironment(const XvfbDisplay& display, const EnvironmentChanges& environment) {
    EnvironmentChanges all{{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
    // Assignment lets the caller's entry win over a default above. An entry without a value stays
    // in the map as an order to remove the variable, so SDL_AUDIODRIVER set to nullopt starts the
    // game without it.
    for (const auto& [name, value] : environment) all[name] = value;
    return all;
}

// The painting screen's first slot upgrade button (gold) and the lucky spin
// button (violet): both show only once the loader has gone.
constexpr Point kUpgradeButton{442, 566};
constexpr Point kLuckySpinButton{104, 364};  // on the disc, left of its icon
constexpr Rgba kGold{242, 178, 42, 255};
constexpr Rgba kSpinViolet{112, 78, 190, 255};

}  // namespace

// The merged environment lives in x_, so the game, xdotool and import are all started with the
// same DISPLAY.
WindowedGame::WindowedGame(const XvfbDisplay& display, const EnvironmentChanges& environment)
    : x_(GameEnvironment(display, environment)) {}

::testing::AssertionResult WindowedGame::Start(const std::vector<std::string>& arguments) {
    // On a first run there is no log yet; remove then returns false and does not throw.
    std::filesystem::remove(log());
    std::vector<std::string> command{BRUSHWORK_BINARY, "--data-dir", data().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Let an earlier run end before calling Start again: the new child is spawned before the
    // assignment destroys the old one, so for a moment both would use the same data folder. The
    // output file sits beside that folder, not in it, and is truncated by each start.
    game_ = ChildProcess::Start(command, x_.environment(), dir() / "output.txt");
    if (!game_) return ::testing::AssertionFailure() << "cannot start " << BRUSHWORK_BINARY;
    // The slow part of starting is waited for here, with 30 seconds, so the window search and its
    // own 10 second limit begin only after the line is in the log.
    if (auto shown = WaitForLog("Window: first frame shown", 30s); !shown) return shown;
    window_ = x_.FindWindow();
    if (!window_.found()) return ::testing::AssertionFailure() << "no Brushwork window\n" << Output();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowedGame::WaitForPaintingScreen(std::chrono::milliseconds timeout) const {
    // The pixels arrive in the order of the points, so p[0] belongs to the upgrade button and p[1]
    // to the spin button. The test is called only when every point could be read, so both indexes
    // exist.
    const bool shown = WaitForPixels("painting_screen.png", {kUpgradeButton, kLuckySpinButton},
                                     [](const std::vector<Rgba>& p) { return CloseTo(p[0], kGold) && CloseTo(p[1], kSpinViolet); },
                                     timeout);
    if (shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the painting screen did not show (see painting_screen.png)\n" << Output();
}

::testing::AssertionResult WindowedGame::WaitForLog(const std::string& text, std::chrono::milliseconds timeout) const {
    if (WaitForText(log(), text, timeout)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << text << "\" in the log\n" << Output();
}

::testing::AssertionResult WindowedGame::WaitForColour(const std::string& shot, Point at, Rgba colour,
                                                       std::chrono::milliseconds timeout) const {
    if (WaitForPixels(shot, {at}, [&](const std::vector<Rgba>& p) { return CloseTo(p[0], colour); }, timeout)) {
        return ::testing::AssertionSuccess();
    }
    // The channels are 8-bit values, which a stream would print as characters without the int
    // conversion.
    return ::testing::AssertionFailure() << "(" << at.x << ", " << at.y << ") never showed rgb(" << int(colour[0]) << ", "
                                         << int(colour[1]) << ", " << int(colour[2]) << "); see " << shot;
}

bool WindowedGame::WaitForPixels(const std::string& shot, const std::vector<Point>& points,
                                 const std::function<bool(const std::vector<Rgba>&)>& test,
                                 std::chrono::milliseconds timeout) const {
    return x_.WaitForPixels(window_.id, shot, points, test, timeout);
}

::testing::AssertionResult WindowedGame::WaitForStored(const std::string& key,
                                                       const std::function<bool(const engine::PrefsValue&)>& test,
                                                       std::chrono::milliseconds timeout) const {
    std::string last = "not saved";
    const bool passed = WaitUntil(
        [&] {
            engine::PrefsEntries entries;
            std::string error;
            // A store that cannot be read counts as one more poll that did not pass. Its error is
            // kept in last and shows up only if the time runs out.
            if (!engine::ReadStoreEntries(data() / "prefs.sqlite", entries, error)) {
                last = error;
                return false;
            }
            const auto entry = entries.find(key);
            // The test sees only a key that is present, so callers need no case for a missing
            // value.
            return entry != entries.end() && test(entry->second);
        },
        timeout, 100ms);
    if (passed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the saved \"" << key << "\" never passed (" << last << ")";
}

::testing::AssertionResult WindowedGame::Click(Point at) const {
    // xdotool carries out the words in order: it moves the pointer to the point, counted from the
    // window's corner, then presses and releases button 1 there.
    return XDo({"mousemove", "--window", window_.id, std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

::testing::AssertionResult WindowedGame::Key(const std::string& key) const {
    return XDo({"key", "--window", window_.id, key});
}

::testing::AssertionResult WindowedGame::XDo(const std::vector<std::string>& arguments) const {
    std::string output;
    if (x_.XDo(arguments, &output)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "xdotool failed: " << output;
}

std::optional<engine::sdl::RgbaImage> WindowedGame::Shot(const std::string& name) const {
    return x_.GrabWindow(window_.id, name);
}

void WindowedGame::Signal(int signal) const {
    // Without a started game this does nothing.
    if (game_) game_->Signal(signal);
}

std::optional<int> WindowedGame::WaitForExit(std::chrono::milliseconds timeout) {
    // With no game the result is empty, which Stopped reports as a program that did not quit.
    return game_ ? game_->WaitForExit(timeout) : std::nullopt;
}

::testing::AssertionResult WindowedGame::Stopped(std::chrono::milliseconds timeout) {
    const auto status = WaitForExit(timeout);
    if (!status) return ::testing::AssertionFailure() << "the program did not quit\n" << Output();
    // A game that SIGTERM simply kills ends with 128 + 15 = 143 and fails here, so Quit passes
    // only when the program handles the signal and exits by itself.
    if (*status != 0) return ::testing::AssertionFailure() << "the program ended with " << *status << "\n" << Output();
    // Status 0 alone is not enough, as an early exit could give it too. The line must come from
    // this run, which holds because Start removed the older log.
    if (ReadFile(log()).find("Brushwork stopped") == std::string::npos) {
        return ::testing::AssertionFailure() << "the program did not quit through the normal path\n" << Output();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowedGame::Quit() {
    Signal(SIGTERM);
    return Stopped();
}

// Works at any stage of a run, since ReadFile gives an empty string for a file that does not exist
// yet.
std::string WindowedGame::Output() const {
    return "--- output:\n" + ReadFile(dir() / "output.txt") + "--- log:\n" + ReadFile(log());
}

}  // namespace app_testing
