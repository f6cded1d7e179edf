/*
 * Checks a parsed picture document field by field and copies it into plain structs, so later
 * stages get values of the right type and range. ReadPictureSource drives it and reads the type
 * before the parts, because the type decides whether shapes come from each part or from the
 * picture's "polygons". Reading stops at the first error, which the small readers throw through
 * Fail. On the way out ReadShapes adds the item number and ReadPictureSource the part label,
 * giving messages like: part 2 "Sky": shape 0: "width" is missing.
 */
#include "gallery/pictures/picture_source.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "gallery/pictures/hex_color.hpp"
#include "gallery/pictures/part_keys.hpp"
#include "platform/log.hpp"

namespace gallery {
namespace {

using nlohmann::json;
using engine::Vec2;

constexpr int kDefaultEllipseSegments = 32;
constexpr int kMaxEllipseSegments = 256;
// Sane bounds of a picture file's numbers: coordinates and sizes in drawing
// units, and the size of a slot, whose progress is counted in floats.
constexpr double kLargestDrawingNumber = 1e6;
constexpr double kLargestStepProgres = 1e3;
// Together with the limit above, steps times progress per step reaches at most 10,000 * 1,000 = 10
// million, below 2^24 (16,777,216), up to which a float holds every whole number exactly.
constexpr long long kLargestCountSteps = 10'000;

// Being noreturn lets functions such as ReadShape and ReadKind end in a call to it without a
// return value.
[[noreturn]] void Fail(const std::string& message) { throw PictureFormatError(message); }


// Returns a reference into the document, so the document must outlive its use. A member set to
// null counts as present and is left to the caller's type check.
const json& Member(const json& object, const char* name) {
    if (!object.is_object()) Fail("expected an object holding " + Quoted(name));
    const auto it = object.find(name);
    if (it == object.end()) Fail(Quoted(name) + " is missing");
    return *it;
}

std::string Text(const json& object, const char* name) {
    const json& value = Member(object, name);
    if (!value.is_string()) Fail(Quoted(name) + " must be a text");
    return value.get<std::string>();
}

// Stream formatting keeps the bound short in messages: 1e6 reads as 1e+06, where std::to_string
// would add six decimals.
std::string BoundText(double bound) {
    std::ostringstream text;
    text << bound;
    return text.str();
}

// Checked in double precision: a float cannot hold what lies beyond the bound.
float Number(const json& value, const std::string& what, double bound = kLargestDrawingNumber) {
    if (!value.is_number()) Fail(what + " must be a number");
    const double number = value.get<double>();
    // Has to come on its own: a NaN compares false with the bound and would slip through the range
    // test below.
    if (!std::isfinite(number)) Fail(what + " must be finite");
    if (std::abs(number) > bound) Fail(what + " must lie between -" + BoundText(bound) + " and " + BoundText(bound));
    return static_cast<float>(number);
}

float PositiveNumber(const json& object, const char* name, double bound = kLargestDrawingNumber) {
    const float number = Number(Member(object, name), Quoted(name), bound);
    // Tested after the conversion to float, so a tiny value such as 1e-60, which rounds to 0 as a
    // float, is rejected as well.
    if (!(number > 0)) Fail(Quoted(name) + " must be above 0");
    return number;
}

int WholeNumber(const json& object, const char* name, long long low, long long high) {
    const json& value = Member(object, name);
    // A value written as 3.0 is stored as a float and refused. An unsigned value too large for
    // long long turns negative and falls below low, which is 1 or 3 for the callers here; high
    // fits an int, so the final get loses nothing.
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
        Fail(Quoted(name) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value.get<int>();
}

Vec2 Point(const json& value, const std::string& what) {
    if (!value.is_array() || value.size() != 2) Fail(what + " must be [x, y]");
    return {Number(value[0], what), Number(value[1], what)};
}

std::vector<Vec2> Points(const json& shape, std::size_t minimum, const char* form) {
    const json& list = Member(shape, "points");
    if (!list.is_array()) Fail("\"points\" must be a list of [x, y]");
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < list.size(); ++i) points.push_back(Point(list[i], "point " + std::to_string(i)));
    // Repeated points count towards the minimum here; two equal points pass as a stroke and only
    // later turn out to cover nothing.
    if (points.size() < minimum) {
        Fail(std::string("a ") + form + " needs at least " + std::to_string(minimum) + " points, it has " +
             std::to_string(points.size()));
    }
    return points;
}

engine::Color ShapeColor(const json& shape) {
    const std::string text = Text(shape, "color");
    const auto color = ParseHexColor(text);
    if (!color) Fail("colour " + Quoted(text) + " is not #RRGGBB or #RRGGBBAA");
    return *color;
}

std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii, float rotationDegrees, int segments) {
    const float turn = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    // u and v are the ellipse's own axes, v a quarter turn from u. With centre (10, 10), radii (4,
    // 2) and rotation 90, u is (0, 1) and v is (-1, 0), so the outline starts at (10, 14) and a
    // quarter of the way round reaches (8, 10).
    const Vec2 u(std::cos(turn), std::sin(turn)), v(-u.y, u.x);
    std::vector<Vec2> points;
    // Stops before the full turn, so the first point is not repeated at the end; the outline
    // closes implicitly.
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + u * (radii.x * std::cos(angle)) + v * (radii.y * std::sin(angle)));
    }
    return points;
}

// A circle is an ellipse with equal radii and accepts "segments" and "rotation" too; turning it
// only moves where its corners fall.
Shape ReadEllipse(const json& body, bool circle) {
    const Vec2 centre = Point(Member(body, "center"), "\"center\"");
    Vec2 radii;
    if (circle) {
        const float radius = PositiveNumber(body, "radius");
        radii = {radius, radius};
    } else {
        radii = Point(Member(body, "radii"), "\"radii\"");
        if (!(radii.x > 0 && radii.y > 0)) Fail("\"radii\" must both be above 0");
    }
    const int segments =
        body.contains("segments") ? WholeNumber(body, "segments", 3, kMaxEllipseSegments) : kDefaultEllipseSegments;
    // The contains test must come first: operator[] on a const json requires the key to exist.
    // Member has already established that body is an object.
    const float rotation = body.contains("rotation") ? Number(body["rotation"], "\"rotation\"") : 0.0f;
    Shape shape;
    shape.form = Shape::Form::Polygon;
    shape.points = EllipseOutline(centre, radii, rotation, segments);
    shape.color = ShapeColor(body);
    return shape;
}

Shape ReadShape(const json& value) {
    // The single key names the form, so everything else, colour included, belongs inside its
    // value; a second key beside "circle" is refused.
    if (!value.is_object() || value.size() != 1) {
        Fail("must be one of {\"polygon\": …}, {\"stroke\": …}, {\"circle\": …}, {\"ellipse\": …}");
    }
    const auto only = value.begin();
    const std::string& form = only.key();
    const json& body = only.value();
    if (form == "polygon") {
        Shape shape;
        shape.points = Points(body, 3, "polygon");
        shape.color = ShapeColor(body);
        return shape;
    }
    if (form == "stroke") {
        Shape shape;
        shape.form = Shape::Form::Stroke;
        shape.points = Points(body, 2, "stroke");
        shape.width = PositiveNumber(body, "width");
        if (body.contains("closed")) {
            if (!body["closed"].is_boolean()) Fail("\"closed\" must be true or false");
            shape.closed = body["closed"].get<bool>();
        }
        shape.color = ShapeColor(body);
        return shape;
    }
    if (form == "circle") return ReadEllipse(body, true);
    if (form == "ellipse") return ReadEllipse(body, false);
    Fail("unknown shape " + Quoted(form));
}

std::vector<Shape> ReadShapes(const json& list, const char* listName, const char* itemName) {
    if (!list.is_array()) Fail(Quoted(listName) + " must be a list of shapes");
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            shapes.push_back(ReadShape(list[i]));
        } catch (const PictureFormatError& error) {
            Fail(std::string(itemName) + " " + std::to_string(i) + ": " + error.what());
        }
    }
    return shapes;
}

PartKind ReadKind(const json& part) {
    const std::string text = Text(part, "kind");
    // Matches against PartKindName, so reading and naming share one spelling. A new kind must be
    // added to this list and to the message below as well.
    for (PartKind kind : {PartKind::lines, PartKind::tones, PartKind::colors, PartKind::category}) {
        if (text == PartKindName(kind)) return kind;
    }
    Fail("unknown kind " + Quoted(text) + " (lines, tones, colors or category)");
}

ArtType ReadType(const json& document) {
    const std::string text = Text(document, "type");
    if (text == "Art") return ArtType::Art;
    if (text == "Poly") return ArtType::Poly;
    Fail("unknown type " + Quoted(text) + " (Art or Poly)");
}

PartSource ReadPart(const json& part, ArtType type, std::string_view source, const std::string& label) {
    PartSource result;
    result.kind = ReadKind(part);
    result.name = Text(part, "name");
    result.key = Text(part, "key");
    result.icon = Text(part, "icon");
    result.countSteps = WholeNumber(part, "countSteps", 1, kLargestCountSteps);
    result.stepProgres = PositiveNumber(part, "stepProgres", kLargestStepProgres);
    // Only a warning, since the name can stand in for a missing translation.
    if (!IsPartKey(result.key)) {
        engine::Log::Warning("Picture " + std::string(source) + ": " + label + ": key " + Quoted(result.key) +
                             " is not in the part vocabulary; its name is shown untranslated");
    }
    const bool hasShapes = part.contains("shapes");
    if (type == ArtType::Art) {
        if (!hasShapes) Fail("an Art part needs \"shapes\"");
        result.shapes = ReadShapes(part["shapes"], "shapes", "shape");
        if (result.shapes.empty()) Fail("an Art part needs at least one shape");
    } else if (hasShapes) {
        engine::Log::Warning("Picture " + std::string(source) + ": " + label +
                             ": \"shapes\" ignored, a Poly picture draws its \"polygons\"");
    }
    return result;
}

// Runs before the part is checked, so it must cope with a part that is no object or has no text as
// its name; such a part is called just "part 3".
std::string LabelOf(std::size_t index, const json& part) {
    const bool named = part.is_object() && part.contains("name") && part["name"].is_string();
    return named ? PartLabel(index, part["name"].get<std::string>()) : "part " + std::to_string(index);
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string PartLabel(std::size_t index, std::string_view name) {
    return "part " + std::to_string(index) + " " + Quoted(name);
}

std::string_view PartKindName(PartKind kind) {
    switch (kind) {
        case PartKind::lines: return "lines";
        case PartKind::tones: return "tones";
        case PartKind::colors: return "colors";
        case PartKind::category: return "category";
    }
    // Reached only by a value outside the enum. The switch has no default, which lets compilers
    // warn when a new kind is not handled.
    return "colors";
}

PictureSource ReadPictureSource(const json& document, std::string_view source) {
    PictureSource picture;
    picture.title = Text(document, "title");
    picture.type = ReadType(document);
    const json& canvas = Member(document, "canvas");
    picture.canvas = {PositiveNumber(canvas, "width"), PositiveNumber(canvas, "height")};

    const json& parts = Member(document, "parts");
    // Poly pictures need parts too: they carry the slots, while the drawing comes from "polygons".
    if (!parts.is_array() || parts.empty()) Fail("\"parts\" must be a non-empty list");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string label = LabelOf(i, parts[i]);
        try {
            picture.parts.push_back(ReadPart(parts[i], picture.type, source, label));
        } catch (const PictureFormatError& error) {
            Fail(label + ": " + error.what());
        }
    }

    if (picture.type == ArtType::Poly) {
        picture.pieces = ReadShapes(Member(document, "polygons"), "polygons", "polygon");
        if (picture.pieces.empty()) Fail("a Poly picture needs at least one entry in \"polygons\"");
    } else if (document.contains("polygons")) {
        engine::Log::Warning("Picture " + std::string(source) + ": \"polygons\" ignored, an Art picture draws its parts");
    }
    return picture;
}

}  // namespace gallery
