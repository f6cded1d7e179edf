/*
 * Turns the command line into a filled Options or a single error message. ParseOptions walks the
 * arguments once from left to right and stops at the first fault; an option given twice keeps its
 * last value. Rules that involve several options wait until the whole line has been read. Numbers
 * go through from_chars, which ignores the locale and accepts no leading space or plus sign.
 */
#include "options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "play_strategy.hpp"

namespace app {
namespace {

// The whole text must be a finite number from 0 up. "1.5" gives 1.5, while "1.5s" is refused
// because reading stops before the s. "inf" needs its own test, since from_chars reads it as a
// number.
std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// The field of an option that takes one text value; null for other options.
std::string* TextOption(Options& options, std::string_view arg) {
    // The pointer leads into the caller's Options, so assigning through it sets the field. A new
    // text option needs a line here and one in UsageText.
    if (arg == "--data-dir") return &options.dataDir;
    if (arg == "--screenshot") return &options.screenshot;
    if (arg == "--scene") return &options.scene;
    if (arg == "--restore-backup") return &options.restoreBackup;
    if (arg == "--export-save") return &options.exportSave;
    if (arg == "--import-save") return &options.importSave;
    if (arg == "--simulate") return &options.simulate;
    if (arg == "--report") return &options.reportDir;
    return nullptr;
}

}  // namespace

// "4" gives 4, while "4x" and "3" give nothing.
std::optional<int> ParseSamples(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // One sample per pixel is no antialiasing, so it is stored as 0 and callers meet a single
    // value for off.
    if (value == 1) return 0;
    if (value != 0 && value != 2 && value != 4 && value != 8 && value != 16) return std::nullopt;
    return value;
}

// The defaults quoted in this text are typed by hand, so a default changed in Options must be
// changed here too.
std::string UsageText() {
    std::ostringstream out;
    out << "Usage: brushwork [options]\n"
           "  --data-dir DIR         where saves and logs live (default: the XDG data folder)\n"
           "  --headless             run the game with no window, rendering or sound (simulation)\n"
           "  --frame-time SECONDS   game time per frame when headless or before a screenshot (default 0.016667)\n"
           "  --quit-after SECONDS   quit after this much game time, saving as on a normal quit\n"
           "  --screenshot FILE.png  render one frame offscreen into FILE.png, then quit\n"
           "  --after SECONDS        game time to run before the screenshot (default 0)\n"
           "  --scene NAME           start a named scene instead of the game\n"
           "  --dev                  enable the developer keys\n"
           "  --clock-offset SECONDS move the game's local date-time ahead (or back, if negative)\n"
           "  --msaa N               antialiasing samples of the 3-D view: 0 (off), 2, 4, 8 or 16\n"
           "                         (default: \"antialiasing\" in settings.json in the data folder, else 4)\n"
           "  --list-backups         list the backups of the saved game, newest first\n"
           "  --restore-backup NAME  put the backup NAME in place of the saved game (the game must not run)\n"
           "  --export-save FILE     write the saved game to FILE (JSON, for another machine)\n"
           "  --import-save FILE     replace the saved game by FILE after checking it (the game must not run)\n"
           "  --version              show the version and the commit it was built from\n"
           "  --simulate STRATEGY    play a new game headless with a bot: cheapest, best, best-ads or idle\n"
           "  --days D               game days the simulation plays (default 30; fractions allowed)\n"
           "  --report DIR           write the simulation's CSV and summary into DIR\n"
           "  --seed N               the bot's reaction times (default 1)\n"
           "  --help                 show this help\n";
    return out.str();
}

ParseResult ParseOptions(int argc, const char* const* argv) {
    Options options;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    // Starts at 1 because argv[0] is the program. The value helper moves i as well, so an option's
    // value is not read again as an option.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            // The next argument is taken whatever it begins with, which is what lets
            // --clock-offset read -3600. Nothing is returned at the end of the line.
            if (i + 1 >= argc) return std::nullopt;
            (void)name;
            return std::string_view(argv[++i]);
        };
        // The result is the error, so an empty one means success. The target is written only when
        // the text parses.
        auto seconds = [&](std::string_view name, double& out) -> std::optional<std::string> {
            auto text = value(name);
            if (!text) return std::string(name) + " needs a number of seconds";
            auto parsed = ParseSeconds(*text);
            if (!parsed) return std::string(name) + " needs a number of seconds, not \"" + std::string(*text) + "\"";
            out = *parsed;
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--list-backups") {
            options.listBackups = true;
        } else if (auto* target = TextOption(options, arg)) {
            auto text = value(arg);
            // An empty field means that the option was not given, so an empty value is refused
            // here and cannot pass for a missing option.
            if (!text || text->empty()) return fail(std::string(arg) + " needs a value");
            *target = *text;
        } else if (arg == "--days") {
            // Days share the parser for seconds, so fractions work, but its message speaks of
            // seconds and is replaced. That parser lets 0 through, hence the second test.
            if (auto error = seconds(arg, options.simulateDays)) return fail("--days needs a number of days");
            if (options.simulateDays <= 0) return fail("--days must be above 0");
        } else if (arg == "--seed") {
            auto text = value(arg);
            // The field is unsigned with 32 bits, so from_chars itself refuses a minus sign and
            // reports 4294967296 as out of range.
            const auto [end, ec] = text ? std::from_chars(text->data(), text->data() + text->size(), options.seed)
                                        : std::from_chars_result{};
            if (!text || ec != std::errc() || end != text->data() + text->size()) {
                return fail("--seed needs a whole number from 0 to 4294967295");
            }
        } else if (arg == "--msaa") {
            auto text = value(arg);
            const auto samples = text ? ParseSamples(*text) : std::nullopt;
            // The result is empty both for a missing value and for a refused one; the text tells
            // which, and only a refused one is quoted.
            if (!samples) return fail("--msaa needs 0, 2, 4, 8 or 16" + (text ? ", not \"" + std::string(*text) + "\"" : std::string()));
            options.msaa = *samples;
        } else if (arg == "--frame-time") {
            if (auto error = seconds(arg, options.frameTime)) return fail(*error);
            if (options.frameTime <= 0) return fail("--frame-time must be above 0");
            // Recorded separately because the number alone cannot tell a given frame time from the
            // default.
            options.frameTimeGiven = true;
        } else if (arg == "--quit-after") {
            // Read into a local first, so quitAfter becomes set only by a valid value. A limit of
            // 0 thus stays distinct from no limit.
            double s = 0;
            if (auto error = seconds(arg, s)) return fail(*error);
            options.quitAfter = s;
        } else if (arg == "--clock-offset") {
            auto text = value(arg);
            std::int64_t offset = 0;
            const auto [end, ec] =
                text ? std::from_chars(text->data(), text->data() + text->size(), offset) : std::from_chars_result{};
            if (!text || ec != std::errc() || end != text->data() + text->size()) {
                return fail("--clock-offset needs a whole number of seconds");
            }
            options.clockOffset = offset;
        } else if (arg == "--after") {
            if (auto error = seconds(arg, options.screenshotAfter)) return fail(*error);
        } else {
            // Bare words end here as well, since the program takes no arguments without an option.
            return fail("Unknown option \"" + std::string(arg) + "\"");
        }
    }
    // Each term is 0 or 1, so the sum counts the different store commands: --list-backups with
    // --export-save makes 2 and is refused.
    const int commands = options.listBackups + !options.restoreBackup.empty() + !options.exportSave.empty() +
                         !options.importSave.empty();
    if (commands > 1) {
        return fail("--list-backups, --restore-backup, --export-save and --import-save each run on their own; "
                    "use one of them");
    }
    if (!options.simulate.empty()) {
        // The name is checked against the simulator's own list, but the message below and the
        // usage text spell the strategies out and must be kept in step with it.
        const auto& names = simulation::StrategyNames();
        if (std::find(names.begin(), names.end(), options.simulate) == names.end()) {
            return fail("--simulate needs a strategy: cheapest, best, best-ads or idle, not \"" + options.simulate +
                        "\"");
        }
        if (!options.screenshot.empty()) return fail("--simulate draws nothing; leave out --screenshot");
    }
    // The main function tests for headless first, so without this check the run would go ahead and
    // no picture would be made.
    if (options.headless && !options.screenshot.empty()) {
        return fail("--screenshot draws a frame, which --headless never does; use one of them");
    }
    return {options, ""};
}

}  // namespace app
