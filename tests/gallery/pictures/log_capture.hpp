#pragma once
// Collects what the game logs while a test runs, and keeps stderr quiet.

#include <string>
#include <vector>

#include "platform/log.hpp"

namespace gallery::testing {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            (level == engine::LogLevel::Error ? errors : warnings).emplace_back(message);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(id_);
        engine::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    int id_ = 0;
};

}  // namespace gallery::testing
