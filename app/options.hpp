#pragma once
// The program's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string dataDir;  // empty: the XDG data folder
    bool headless = false;
    double frameTime = 1.0 / 60.0;
    std::optional<double> quitAfter;
    std::string screenshot;
    double screenshotAfter = 0;
    std::string scene;  // empty: the game's first scene
    bool dev = false;
    // Seconds added to the local date-time the game sees (negative: back).
    std::int64_t clockOffset = 0;
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseOptions(int argc, const char* const* argv);
std::string UsageText();

}  // namespace app
