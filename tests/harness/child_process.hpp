#pragma once
// Starting the real program (or any command) from a test: run to the end,
// or start, then stop it with a signal.

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct ChildProcess {
    pid_t pid = -1;
    // Waits for the end; the exit code, or -signal when a signal ended it.
    int Wait();
    void Kill(int signal);
};

// Starts program with arguments and extra environment, output to logFile.
ChildProcess StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment, const std::string& logFile);
int RunProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment, const std::string& logFile);

}  // namespace testing_support
