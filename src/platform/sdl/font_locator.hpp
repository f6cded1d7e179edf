#pragma once
// Finds installed font files by family through fontconfig.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;  // within a collection (.ttc)
};

// The file of the named family and style ("DejaVu Sans", bold), or nothing
// when fontconfig would only offer some other family in its place.
std::optional<FontFile> FindFontFile(const std::string& family, bool bold = false);

}  // namespace engine::sdl
