#pragma once
// The pixel size of a PNG file, read from its header (no image decoding).

#include <filesystem>
#include <optional>

#include "platform/math.hpp"

namespace engine {

// Nothing when the file is missing, short or not a PNG.
std::optional<Vec2> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
