#pragma once
// Collects the log lines written while it lives, in order and by level. It
// turns stderr quiet: tests expect error messages and need not print them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log.hpp"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            lines.emplace_back(level, std::string(text));
            (level == engine::LogLevel::Error ? errors : level == engine::LogLevel::Warning ? warnings : infos)
                .emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Texts(engine::LogLevel level) const {
        return level == engine::LogLevel::Error ? errors : level == engine::LogLevel::Warning ? warnings : infos;
    }
    std::size_t Count(engine::LogLevel level) const { return Texts(level).size(); }
    // Whether any line holds the text.
    bool Contains(std::string_view text) const {
        for (const auto& [level, line] : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Every line, one per row.
    std::string Text() const {
        std::string text;
        for (const auto& [level, line] : lines) text += line + "\n";
        return text;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    int id_ = 0;
};

}  // namespace testing_support
