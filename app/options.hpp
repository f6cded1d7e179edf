#pragma once
// The program's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    bool frameTimeGiven = false;
    // The play simulator: a strategy name, the game days to play, where the report goes, the bot's seed.
    std::string simulate;
    double simulateDays = 30;
    std::string reportDir;
    std::uint32_t seed = 1;
    bool help = false;
    std::optional<int> msaa;  // samples per pixel of the 3-D view; unset: the settings file's, else 4
    bool version = false;
    // Store commands: each runs instead of the game.
    bool listBackups = false;
    std::string restoreBackup;  // a backup name from --list-backups
    std::string exportSave;     // the file to write the saved game to
    std::string importSave;     // the file to read the saved game from
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseOptions(int argc, const char* const* argv);
// Antialiasing samples from text: 0 (and 1, the same: off), 2, 4, 8 or 16.
std::optional<int> ParseSamples(std::string_view text);
std::string UsageText();

}  // namespace app
