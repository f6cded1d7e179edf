/*
 * Looks titles up in a fixed table whose order is the picture index, so a new title must keep the
 * others in place.
 */
#include "gallery/catalogue/picture_titles.hpp"

#include <array>

namespace gallery {

const std::string& PictureTitle(std::int32_t index) {
    static const std::array<std::string, 10> kTitles = {
        "Mona Lisa",         "The Great Wave off Kanagawa", "The Scream",          "The Starry Night",
        "Girl with a Pearl Earring", "Sunflowers",          "Impression, Sunrise", "The Birth of Venus",
        "The Kiss",          "Wanderer above the Sea of Fog"};
    static const std::string kNone;
    // Indices 0 to 9 have titles; -1 or 10 gets the shared empty string.
    if (index < 0 || static_cast<std::size_t>(index) >= kTitles.size()) return kNone;
    return kTitles[static_cast<std::size_t>(index)];
}

}  // namespace gallery
