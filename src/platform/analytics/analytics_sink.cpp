/*
 * Appends each analytics event as one line of JSON to a file in the data folder. Write checks that
 * an engine is running, makes the folder if needed, and opens and closes the file for each event,
 * so no handle or buffered event is held between calls. EventLine builds the text, taking the time
 * from the engine's clock.
 */
#include "platform/analytics/analytics_sink.hpp"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace analytics {
namespace {

std::string IsoTime(const engine::DateTime& time) {
    char text[32];
    // Fields are padded with zeros, so month 3 is written "03"; the text carries no time zone.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

std::string EventLine(const std::string& sdk, const std::string& event, const EventParams& params) {
    // The ordered kind keeps members in the order they are added, where plain json would sort them
    // by name.
    nlohmann::ordered_json line;
    line["time"] = IsoTime(engine::Engine::Current().Now());
    line["sdk"] = sdk;
    line["event"] = event;
    // Set before the loop so that an event without parameters is written with {} and not without
    // the member.
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : params) line["params"][name] = value;
    // Text that is not UTF-8 is written with replacement characters, never refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::filesystem::path AnalyticsSink::FilePath() {
    return engine::Engine::Current().application().persistentDataPath() / kFileName;
}

void AnalyticsSink::Write(const std::string& sdk, const std::string& event, const EventParams& params) {
    // Has to come first, because both the file path and the event time are taken from the current
    // engine.
    if (!engine::Engine::HasCurrent()) {
        engine::Log::Warning("Analytics: no engine is running; the event \"" + event + "\" was dropped");
        return;
    }
    try {
        const auto file = FilePath();
        std::error_code error;
        // The result is not tested: if the folder is missing, the open below fails and that is
        // what gets logged.
        std::filesystem::create_directories(file.parent_path(), error);
        std::ofstream out(file, std::ios::app | std::ios::binary);
        if (out) out << EventLine(sdk, event, params) << '\n';
        if (!out)
            engine::Log::Warning("Analytics: cannot write " + file.string() + "; the event \"" + event +
                                 "\" was dropped");
    } catch (const std::exception& error) {
        // Catches what building the path or the line may throw, such as a failed allocation, so an
        // event cannot break its caller.
        engine::Log::Warning("Analytics: the event \"" + event + "\" was dropped: " + error.what());
    }
}

}  // namespace analytics
