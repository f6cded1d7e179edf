/*
 * Settles the sample count by taking the first answer it finds, so the settings file is not even
 * opened when the command line gives a value.
 */
#include "render_settings.hpp"

#include <string>

#include "platform/log.hpp"
#include "platform/settings_file.hpp"

namespace app {

int AntialiasingSamples(const Options& options, const std::filesystem::path& dataFolder) {
    if (options.msaa) return *options.msaa;
    const engine::SettingsFile settings(dataFolder / engine::SettingsFile::kFileName);
    const nlohmann::json value = settings.Section("antialiasing");
    if (value.is_null()) return kDefaultAntialiasing;
    // Only a JSON integer reaches ParseSamples; 4.0 or "4" ends in the warning below.
    const auto samples = value.is_number_integer() ? ParseSamples(std::to_string(value.get<long long>())) : std::nullopt;
    if (!samples) {
        engine::Log::Warning("Settings: \"antialiasing\" is " + value.dump() + "; use 0, 2, 4, 8 or 16. It stays at " +
                             std::to_string(kDefaultAntialiasing));
        return kDefaultAntialiasing;
    }
    return *samples;
}

}  // namespace app
