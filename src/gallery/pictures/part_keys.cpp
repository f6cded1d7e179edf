/*
 * Keeps the permitted keys in one constant table and searches it from front to back. The span
 * handed out points into static storage, so it stays valid while the program runs.
 */
#include "gallery/pictures/part_keys.hpp"

#include <algorithm>
#include <array>

namespace gallery {
namespace {

// The count is part of the type and must change with the list: too small a count does not compile,
// too large a one pads the table with blank views.
constexpr std::array<std::string_view, 66> kPartKeys = {
    "part_sketch", "part_outline", "part_contours", "part_details", "part_hatching",
    "part_shadows", "part_light", "part_shading", "part_depth", "part_highlights",
    "part_sky", "part_water", "part_land", "part_figure", "part_face", "part_hair",
    "part_clothes", "part_background", "part_sun", "part_stars", "part_moon",
    "part_trees", "part_flowers", "part_vase", "part_table", "part_wave",
    "part_mountain", "part_boats", "part_bridge", "part_house", "part_field",
    "part_clouds", "part_shell", "part_sea", "part_fog", "part_rocks",
    "part_village", "part_cypress", "part_earring", "part_turban", "part_robe",
    "part_gold", "part_blocks", "part_frame", "part_signature", "part_hands",
    "part_eyes", "part_lips", "part_reflections", "part_horizon", "part_grass",
    "part_path", "part_railing", "part_fjord", "part_swirls", "part_glaze",
    "part_petals", "part_leaves", "part_fan", "part_foam", "part_lines",
    "part_pattern", "part_mosaic", "part_halo", "part_wind", "part_hill",
};

}  // namespace

std::span<const std::string_view> PartKeyVocabulary() { return kPartKeys; }

// The whole key has to match, including case and the "part_" prefix.
bool IsPartKey(std::string_view key) {
    return std::find(kPartKeys.begin(), kPartKeys.end(), key) != kPartKeys.end();
}

}  // namespace gallery
