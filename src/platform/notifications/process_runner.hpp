#pragma once
// Runs a program with an argument vector (found on PATH, never through a
// shell), its output discarded, and waits for it to end.

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The program's exit status; -1 when it could not be started or did not end normally.
using ProcessRunner = std::function<int(const std::vector<std::string>& arguments)>;

int RunProcess(const std::vector<std::string>& arguments);

}  // namespace engine
