/*
 * Keeps named sections in one JSON file and caches nothing: each read or write of a section loads
 * the file again. A write changes one section in the loaded object, then puts the whole object
 * back through a temporary file.
 */
#include "platform/settings_file.hpp"

#include <fstream>
#include <system_error>

#include "platform/log.hpp"

namespace engine {

nlohmann::json SettingsFile::ReadAll() const {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return nlohmann::json::object();
    std::ifstream in(file_);
    // With exceptions turned off, broken text gives a discarded value, which then fails the object
    // check below.
    nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    if (!all.is_object()) {
        Log::Warning("Settings: " + file_.string() + " is not a JSON object; using the defaults");
        return nlohmann::json::object();
    }
    return all;
}

nlohmann::json SettingsFile::Section(const std::string& name) const {
    const nlohmann::json all = ReadAll();
    const auto found = all.find(name);
    return found == all.end() ? nlohmann::json() : *found;
}

bool SettingsFile::SetSection(const std::string& name, nlohmann::json value) const {
    nlohmann::json all = ReadAll();
    all[name] = std::move(value);
    // Beside the real file, so the rename stays within one file system.
    const std::filesystem::path part = file_.string() + ".part";
    {
        // The enclosing block closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream out(part, std::ios::trunc);
        out << all.dump(2) << "\n";
        // Brings out late write errors before the stream is checked.
        out.flush();
        if (!out) {
            Log::Warning("Settings: cannot write " + part.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, file_, ec);
    if (ec) {
        Log::Warning("Settings: cannot replace " + file_.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
