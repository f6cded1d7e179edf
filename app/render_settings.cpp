/*
 * Settles the sample count once per call: it returns on the first source that answers, and any
 * failure along the way ends in the default. A missing file does so silently.
 */
#include "render_settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/log.hpp"

namespace app {

int AntialiasingSamples(const Options& options, const std::filesystem::path& dataFolder) {
    if (options.msaa) return *options.msaa;
    const std::filesystem::path file = dataFolder / "settings.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return kDefaultAntialiasing;
    std::ifstream in(file);
    // With exceptions off, broken JSON yields a discarded value, which is not an object, so the
    // check below catches it too.
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    if (!all.is_object()) {
        engine::Log::Warning("Settings: " + file.string() + " is not a JSON object; antialiasing stays at " +
                             std::to_string(kDefaultAntialiasing));
        return kDefaultAntialiasing;
    }
    const auto found = all.find("antialiasing");
    if (found == all.end()) return kDefaultAntialiasing;
    // A whole number goes through text to reach ParseSamples; 4.0 or "4" is no JSON integer and is
    // refused here.
    const auto samples = found->is_number_integer() ? ParseSamples(std::to_string(found->get<long long>())) : std::nullopt;
    if (!samples) {
        engine::Log::Warning("Settings: \"antialiasing\" is " + found->dump() + "; use 0, 2, 4, 8 or 16. It stays at " +
                             std::to_string(kDefaultAntialiasing));
        return kDefaultAntialiasing;
    }
    return *samples;
}

}  // namespace app
