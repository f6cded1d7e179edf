#pragma once
// Programs started by tests: the game binary, Xvfb, xdotool, import. Output
// goes to a file; a process still running when its object goes is killed.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app_testing {

// Environment changes for a child: a value sets the variable, nothing removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

class ChildProcess {
public:
    // Null when the program cannot be started.
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& command, const EnvironmentChanges& environment,
                                               const std::filesystem::path& output);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    void Signal(int signal) const;
    // The exit status (128 + signal when killed by one), or nothing if still running after the timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    std::optional<int> status_;
};

struct RunResult {
    int status = -1;  // -1: did not finish in time
    std::string output;
};

// Runs a command to its end (killing it after the timeout).
RunResult RunCommand(const std::vector<std::string>& command, const EnvironmentChanges& environment = {},
              std::chrono::milliseconds timeout = std::chrono::seconds(20));

std::string ReadFile(const std::filesystem::path& file);
// Polls the condition until it holds; false after the timeout (it is asked at least once).
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20));
// Polls until the file holds the text; false after the timeout.
bool WaitForText(const std::filesystem::path& file, const std::string& text, std::chrono::milliseconds timeout);

}  // namespace app_testing
