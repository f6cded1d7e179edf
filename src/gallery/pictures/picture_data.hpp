#pragma once
// A picture as the game uses it: its producer slots (parts) and the meshes that
// reveal it. Positions are in world units: canvas height 2, centred on the
// origin, +y up, facing -z (towards the camera, which looks along +z).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math.hpp"
#include "platform/mesh.hpp"

namespace gallery {

// Art: one mesh per part that dissolves into view; Poly: pieces that fly in.
enum class ArtType { Art = 0, Poly = 1 };

// The kind of a producer slot; the values match the slot kinds of the level data.
enum class PartKind { lines = 0, tones = 1, colors = 2, category = 3 };

struct PicturePart {
    PartKind kind = PartKind::colors;
    std::string name;  // English fallback when the key has no translation
    std::string key;   // localization key
    std::string icon;  // Font Awesome 4.7 icon name, e.g. "paint-brush"
    int countSteps = 0;
    float stepProgres = 0;
    engine::MeshPtr mesh;  // Art pictures only; null for Poly
    // Where the painting tools move while this part is painted: the part's mesh
    // for Art pictures, the whole canvas for Poly pictures.
    engine::Vec3 boundsMin{0};
    engine::Vec3 boundsMax{0};
};

// One fly-in piece of a Poly picture. The mesh is built around the pivot, so a
// piece turns about its own centre while it flies into place.
struct PolyPiece {
    engine::MeshPtr mesh;
    engine::Vec3 pivot{0};
};

struct PictureData {
    std::string title;
    ArtType type = ArtType::Art;
    engine::Vec2 canvasSize{0};  // drawing units, as authored
    engine::Vec2 worldSize{0};   // height is always 2
    std::vector<PicturePart> parts;  // slot order
    std::vector<PolyPiece> pieces;   // Poly pictures: appearance order
    std::filesystem::path source;
    // Position of the file among the picture files in name order; a file that
    // fails to load leaves its number unused instead of shifting later pictures.
    int index = 0;
};

}  // namespace gallery
