#pragma once
// The game's log: every message goes to stderr, to the log file in the data
// folder (once one is opened) and to any listener (tests read it there).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends to this file from now on; an unwritable path is reported once and skipped.
    static void OpenFile(const std::filesystem::path& file);
    static void CloseFile();
    // Quiet keeps stderr clean (tests); the file and listeners still get everything.
    static void SetQuiet(bool quiet);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
