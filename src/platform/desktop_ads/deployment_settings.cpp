/*
 * Reads the deployment JSON on first use, keeps the result for the process and answers typed
 * lookups from it. Each public getter goes through Find, which loads the cache through Settings
 * when needed, checks the type of what it got, and otherwise calls ReportMissing and returns an
 * empty value or the caller's fallback. Failures to read leave an empty object in the cache, so
 * lookups still work and simply find nothing.
 */
#include "platform/desktop_ads/deployment_settings.hpp"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace desktop_ads {
namespace {

// values is a JSON object in every result Read returns; readable is true only when the file was
// found, parsed and held an object.
struct LoadedSettings {
    nlohmann::json values = nlohmann::json::object();
    std::string fileName;
    bool readable = false;
};

// An empty optional means not read yet. A failed read fills it too, which keeps the error from
// being logged again at each lookup.
std::optional<LoadedSettings>& Cache() {
    static std::optional<LoadedSettings> cache;
    return cache;
}

// Line and column of a byte offset, for a message a person can follow to the fault.
std::string PositionOf(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

LoadedSettings Read() {
    LoadedSettings settings;
    if (!engine::Engine::HasCurrent()) {
        engine::Log::Error(
            "Settings: no engine is running, so the deployment settings cannot be read; using empty values");
        return settings;
    }
    auto& engine = engine::Engine::Current();
    settings.fileName = engine.AssetPath(std::string(DeploymentSettings::kResourcePath) + ".json").string();
    const auto text = engine.LoadText(DeploymentSettings::kResourcePath);
    if (!text) {
        engine::Log::Error("Settings file " + settings.fileName + " is missing; using empty deployment values");
        return settings;
    }
    try {
        settings.values = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // Only the position: the parser's own message quotes file content, which may be a key.
        engine::Log::Error("Settings file " + settings.fileName + " is not valid JSON at " +
                           PositionOf(*text, error.byte) + "; using empty deployment values");
        settings.values = nlohmann::json::object();
        return settings;
    }
    // Valid JSON may still be a list or a bare value, where setting paths would make no sense.
    if (!settings.values.is_object()) {
        engine::Log::Error("Settings file " + settings.fileName +
                           " does not hold a JSON object; using empty deployment values");
        settings.values = nlohmann::json::object();
        return settings;
    }
    settings.readable = true;
    return settings;
}

const LoadedSettings& Settings() {
    auto& cache = Cache();
    if (!cache) cache = Read();
    return *cache;
}

// The result points into the cache and is valid only until the next Reload; the public getters
// return copies. Null means absent or a malformed path, such as one without its leading slash,
// which makes the json_pointer constructor throw.
const nlohmann::json* Find(const std::string& pointer) {
    const auto& settings = Settings();
    try {
        const nlohmann::json::json_pointer path(pointer);
        if (!settings.values.contains(path)) return nullptr;
        return &settings.values.at(path);
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error("Settings: \"" + pointer + "\" is not a valid setting path");
        return nullptr;
    }
}

void ReportMissing(const std::string& pointer, const char* expected) {
    const auto& settings = Settings();
    // A broken file was reported already; one message is enough.
    if (!settings.readable) return;
    engine::Log::Warning("Settings file " + settings.fileName + " has no " + expected + " at \"" + pointer + "\"");
}

}  // namespace

std::string DeploymentSettings::Text(const std::string& pointer) {
    const nlohmann::json* value = Find(pointer);
    if (value && value->is_string()) return value->get<std::string>();
    ReportMissing(pointer, "text");
    return {};
}

std::vector<std::string> DeploymentSettings::TextList(const std::string& pointer) {
    const nlohmann::json* value = Find(pointer);
    // An empty list is a valid answer and gives no warning; only an absent value or one of another
    // type does.
    if (!value || !value->is_array()) {
        ReportMissing(pointer, "list");
        return {};
    }
    std::vector<std::string> texts;
    for (const auto& entry : *value) {
        if (entry.is_string()) texts.push_back(entry.get<std::string>());
    }
    return texts;
}

int DeploymentSettings::Integer(const std::string& pointer, int fallback) {
    const nlohmann::json* value = Find(pointer);
    // Checks the stored type, not the value: 5 is accepted, while 5.0 or "5" gives the fallback
    // and a warning.
    if (value && value->is_number_integer()) return value->get<int>();
    ReportMissing(pointer, "whole number");
    return fallback;
}

bool DeploymentSettings::Boolean(const std::string& pointer, bool fallback) {
    const nlohmann::json* value = Find(pointer);
    if (value && value->is_boolean()) return value->get<bool>();
    ReportMissing(pointer, "true or false");
    return fallback;
}

// Reads at once rather than clearing the cache, so problems with the file are logged here and not
// at the next lookup.
void DeploymentSettings::Reload() { Cache() = Read(); }

}  // namespace desktop_ads
