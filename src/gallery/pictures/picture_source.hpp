#pragma once
// A picture file as read, before triangulation: shapes in drawing units
// (y down, origin at the top left of the canvas).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gallery/pictures/picture_data.hpp"

namespace gallery {

struct Shape {
    enum class Form { Polygon, Stroke };
    Form form = Form::Polygon;
    std::vector<engine::Vec2> points;
    float width = 0;      // strokes
    bool closed = false;  // strokes
    engine::Color color{};
};

struct PartSource {
    PartKind kind = PartKind::colors;
    std::string name, key, icon;
    int countSteps = 0;
    float stepProgres = 0;
    std::vector<Shape> shapes;  // Art pictures
};

struct PictureSource {
    std::string title;
    ArtType type = ArtType::Art;
    engine::Vec2 canvas{0};
    std::vector<PartSource> parts;
    std::vector<Shape> pieces;  // Poly pictures
};

// What is wrong with a picture file, already naming the part or shape at fault.
class PictureFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PictureFormatError on anything the game cannot use; logs a warning,
// naming `source`, for what it can use anyway.
PictureSource ReadPictureSource(const nlohmann::json& document, std::string_view source);

std::string_view PartKindName(PartKind kind);

// How messages name a part: part 3 "Sky".
std::string PartLabel(std::size_t index, std::string_view name);
std::string Quoted(std::string_view text);

}  // namespace gallery
