/*
 * Starts programs with posix_spawn, collects their exit status by polling waitpid, and reads what
 * they wrote back from a file. Start turns the command and the environment changes into C arrays
 * and returns the owner of the new process. The status is kept in status_ once the child has been
 * reaped, and WaitForExit and the destructor both look there first. RunCommand joins these steps
 * for a command run to its end, and WaitUntil is the polling loop under WaitForText.
 */
#include "harness/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace app_testing {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);

std::vector<std::string> ChildEnvironment(const EnvironmentChanges& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const std::string name = line.substr(0, line.find('='));
        // A changed name is left out here whether it gets a new value or none, so the loop below
        // adds no duplicate: with LANG=C inherited and LANG changed to de, only LANG=de remains.
        if (!changes.count(name)) result.push_back(line);
    }
    for (const auto& [name, value] : changes) {
        if (value) result.push_back(name + "=" + *value);
    }
    return result;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged while they are in use. The null at the end marks the end of argv and envp for
// posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Exit code 3 gives 3; a child killed by SIGKILL (9) gives 137.
int DecodeStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& command,
                                                  const EnvironmentChanges& environment,
                                                  const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must be added after the open of stdout, as the actions run in the order they were added.
    // Sharing one open file also means one write position, so errors and output do not overwrite
    // each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = ChildEnvironment(environment);
    auto argv = Pointers(arguments);
    auto envp = Pointers(variables);
    // A child starts as from a terminal: signals the test runner may ignore
    // (a background job ignores SIGINT) reach it with their default action.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGINT, SIGQUIT, SIGTERM}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the command needs at least one element and its first
    // must be a path. The error comes back as the return value, with zero for success.
    const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return nullptr;
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

ChildProcess::~ChildProcess() {
    // A reaped child's pid may already belong to another process, so nothing is sent to it.
    if (status_) return;
    Signal(SIGKILL);
    // Reaps the killed child, which would otherwise stay behind as a zombie.
    WaitForExit(std::chrono::seconds(5));
}

void ChildProcess::Signal(int signal) const { kill(pid_, signal); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int raw = 0;
        // With WNOHANG the call returns 0 while the child runs. A status can be collected only
        // once, which is why it is stored and the loop is skipped on later calls.
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            status_ = DecodeStatus(raw);
            break;
        }
        // Checked after the look at the child, so a timeout of zero still notices one that has
        // ended.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    return status_;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // A missing file and an empty one both give an empty string, so pollers may ask before the
    // file exists.
    text << in.rdbuf();
    return text.str();
}

RunResult RunCommand(const std::vector<std::string>& command, const EnvironmentChanges& environment,
              std::chrono::milliseconds timeout) {
    char pattern[] = "/tmp/brushwork-run-XXXXXX";
    // mkstemp writes the real name over the X's in pattern. The descriptor is not needed, because
    // the child opens the file by its path.
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    RunResult result;
    {
        // The inner scope ends the child before its output is read: after a timeout the destructor
        // kills it here, and status keeps its -1.
        auto child = ChildProcess::Start(command, environment, pattern);
        if (child) {
            if (auto status = child->WaitForExit(timeout)) result.status = *status;
        } else {
            result.output = "cannot start " + command.front();
        }
    }
    result.output += ReadFile(pattern);
    std::filesystem::remove(pattern);
    return result;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

bool WaitForText(const std::filesystem::path& file, const std::string& text, std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return ReadFile(file).find(text) != std::string::npos; }, timeout, kPollInterval);
}

}  // namespace app_testing
