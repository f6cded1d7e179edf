#pragma once
// Collects the log messages written while it lives. It turns stderr quiet for
// good: tests expect error messages and need not print them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.hpp"

namespace prefs_test {

struct LoggedMessage {
    engine::LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        id_ = engine::Log::AddListener(
            [this](engine::LogLevel level, std::string_view text) { messages_.push_back({level, std::string(text)}); });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& message : messages_) {
            if (message.level == level) texts.push_back(message.text);
        }
        return texts;
    }
    std::size_t Count(engine::LogLevel level) const { return Texts(level).size(); }

private:
    int id_ = 0;
    std::vector<LoggedMessage> messages_;
};

}  // namespace prefs_test
