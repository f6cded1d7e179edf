#pragma once
// Loads the picture files of assets/pictures. A file the game cannot use is
// reported with Log::Error (naming the file and the part at fault) and yields
// no picture, so the game leaves that level out.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "gallery/pictures/picture_data.hpp"

namespace gallery {

std::optional<PictureData> LoadPicture(const std::filesystem::path& file);

// The same from text already read; `source` names it in messages.
std::optional<PictureData> ParsePicture(std::string_view text, std::string_view source);

// Every *.json file of the folder in name order; PictureData::index is the
// file's position in that order.
std::vector<PictureData> LoadAllPictures(const std::filesystem::path& folder);

}  // namespace gallery
