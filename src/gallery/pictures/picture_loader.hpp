#pragma once
// Loads the picture files of assets/pictures. A file the game cannot use is
// reported with Log::Error (naming the file and the part at fault) and yields
// no picture, so the game leaves that level empty.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "gallery/pictures/picture_data.hpp"

namespace gallery {

std::optional<PictureData> LoadPicture(const std::filesystem::path& file);

// The same from text already read; `source` names it in messages.
std::optional<PictureData> ParsePicture(std::string_view text, std::string_view source);

// The level a picture file stands for: the two-digit prefix of its name
// ("03_starry_night.json" is level 3); nothing without one.
std::optional<int> LevelOfFileName(std::string_view name);

// Every *.json file of the folder, in level order; PictureData::index is the
// level of its file name. A name without a level number, a second file for a
// level and a level without a file are logged; such levels stay empty.
std::vector<PictureData> LoadAllPictures(const std::filesystem::path& folder);

}  // namespace gallery
