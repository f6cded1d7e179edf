#include "gallery/pictures/picture_loader.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "gallery/pictures/picture_builder.hpp"
#include "gallery/pictures/picture_source.hpp"
#include "platform/log.hpp"

namespace gallery {

std::optional<PictureData> ParsePicture(std::string_view text, std::string_view source) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        engine::Log::Error("Picture " + std::string(source) + ": not valid JSON");
        return std::nullopt;
    }
    try {
        return BuildPicture(ReadPictureSource(document, source), source);
    } catch (const PictureFormatError& error) {
        engine::Log::Error("Picture " + std::string(source) + ": " + error.what());
        return std::nullopt;
    }
}

std::optional<PictureData> LoadPicture(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Log::Error("Picture " + file.string() + ": cannot open the file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    auto picture = ParsePicture(text.str(), file.string());
    if (picture) picture->source = file;
    return picture;
}

std::vector<PictureData> LoadAllPictures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) {
        engine::Log::Error("Pictures: cannot read the folder " + folder.string() + ": " + error.message());
        return {};
    }
    std::sort(files.begin(), files.end());
    std::vector<PictureData> pictures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto picture = LoadPicture(files[i]);
        if (!picture) continue;
        picture->index = static_cast<int>(i);
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

}  // namespace gallery
