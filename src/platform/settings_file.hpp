#pragma once
// The game's own settings on this machine ("settings.json" in the data
// folder): things that belong to the computer, not to the saved game, such
// as where the window was. One JSON object of named sections; a section is
// replaced whole, the others are kept. Written to a temporary file and renamed,
// so a crash never leaves half a file.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class SettingsFile {
public:
    static constexpr const char* kFileName = "settings.json";

    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& file() const { return file_; }

    // The section, or null when the file or the section is missing; a file
    // that cannot be read as a JSON object reads as empty (logged).
    nlohmann::json Section(const std::string& name) const;
    // False (logged) when the file cannot be written.
    bool SetSection(const std::string& name, nlohmann::json value) const;

private:
    nlohmann::json ReadAll() const;

    std::filesystem::path file_;
};

}  // namespace engine
