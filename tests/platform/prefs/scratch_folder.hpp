/*
 * Ties a uniquely named directory to an object's lifetime: the constructor creates it, and the
 * destructor deletes it without throwing.
 */
#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace prefs_test {

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string,
        // which afterwards holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "brushwork-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace prefs_test
