#pragma once
// Where the analytics SDK facades deliver their events on this platform: one
// JSON object per line in "analytics.jsonl" of the data folder,
//   {"time": "2026-01-01T12:00:00", "sdk": "facebook", "event": "...", "params": {...}}
// Writing never throws; a failure is logged and the event dropped.

#include <filesystem>
#include <map>
#include <string>

namespace analytics {

using EventParams = std::map<std::string, std::string>;

class AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    static void Write(const std::string& sdk, const std::string& event, const EventParams& params = {});
    // The event file of the running engine's data folder.
    static std::filesystem::path FilePath();
};

}  // namespace analytics
