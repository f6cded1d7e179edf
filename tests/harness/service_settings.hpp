#pragma once
// A deployment settings file whose service addresses point at a test server.

#include <filesystem>
#include <string>

namespace testing_support {

inline constexpr const char* kHelpPage = "https://help.example/reset-advertising-id";

// Writes assetsRoot/settings/deployment.json with every service under base.
// The cross-promotion address ends in "/" on purpose: the kit drops it.
void WriteServiceSettings(const std::filesystem::path& assetsRoot, const std::string& base);

}  // namespace testing_support
