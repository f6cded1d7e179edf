/*
 * Turns picture files into finished pictures, logging what goes wrong instead of passing it on to
 * the caller. LoadAllPictures picks the files and gives each a level, LoadPicture reads one into
 * memory, and ParsePicture runs the text through JSON parsing, ReadPictureSource and BuildPicture.
 * A format error raised in either of the last two ends in ParsePicture as a log entry and an empty
 * optional, so one bad file does not stop the others.
 */
#include "gallery/pictures/picture_loader.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "gallery/pictures/picture_builder.hpp"
#include "gallery/pictures/picture_source.hpp"
#include "platform/log.hpp"

namespace gallery {

std::optional<int> LevelOfFileName(std::string_view name) {
    const auto digit = [&](std::size_t at) { return at < name.size() && name[at] >= '0' && name[at] <= '9'; };
    // The third test keeps "123_x.json" from passing as level 12. A name that is too short fails
    // through the size check in digit. "07_x.json" gives 0 * 10 + 7 = 7, so levels run from 0 to
    // 99.
    if (!digit(0) || !digit(1) || digit(2)) return std::nullopt;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

std::optional<PictureData> ParsePicture(std::string_view text, std::string_view source) {
    // With exceptions switched off, a syntax error comes back as a discarded value, which has to
    // be tested before the document is read.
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
    // A folder that cannot be opened yields an end iterator, so the loop above runs zero times;
    // only the error code tells this from an empty folder.
    if (error) {
        engine::Log::Error("Pictures: cannot read the folder " + folder.string() + ": " + error.message());
        return {};
    }
    // Directory order is unspecified. Sorting decides which file wins a shared level: emplace
    // keeps the first, so "03_a.json" stays and "03_b.json" is left out.
    std::sort(files.begin(), files.end());
    std::map<int, std::filesystem::path> numbered;
    for (const auto& file : files) {
        const auto level = LevelOfFileName(file.filename().string());
        if (!level) {
            engine::Log::Error("Picture " + file.string() +
                               ": the name does not start with a two-digit level number (00_…); left out");
        } else if (const auto [taken, added] = numbered.emplace(*level, file); !added) {
            engine::Log::Error("Picture " + file.string() + ": level " + std::to_string(*level) + " is already " +
                               taken->second.filename().string() + "; left out");
        }
    }
    std::vector<PictureData> pictures;
    int expected = 0;
    for (const auto& [level, file] : numbered) {
        // With files for levels 0 and 3 only, this reports 1 and 2. Levels after the last file are
        // not reported.
        for (; expected < level; ++expected) {
            engine::Log::Error("Pictures: no file for level " + std::to_string(expected) + " in " + folder.string() +
                               "; that level stays empty");
        }
        // Moved on before loading, so a file that fails is reported for its own error and not as a
        // missing level too.
        expected = level + 1;
        auto picture = LoadPicture(file);
        if (!picture) continue;
        // The place in the vector can differ from the level: if level 1 fails, level 2 sits at
        // position 1 but keeps index 2.
        picture->index = level;
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

}  // namespace gallery
