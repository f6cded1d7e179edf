/*
 * Turns a picture as authored, in canvas units, into meshes in world units. Each shape is mapped
 * to the world, widened into an area, cut to the canvas and triangulated. Art pictures then merge
 * the shapes of a part into one mesh, while Poly pictures make a separate mesh around its own
 * pivot from each polygon. Shapes lie in thin steps of depth, later ones nearer the camera, and a
 * picture that ends up without needed geometry is refused with PictureFormatError.
 */
#include "gallery/pictures/picture_builder.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "gallery/pictures/triangulation.hpp"
#include "platform/log.hpp"

namespace gallery {
namespace {

using engine::Vec2;
using engine::Vec3;

// Pictures face the camera, which looks along +z: the front is on the -z side.
const Vec3 kFaceNormal(0, 0, -1);

// Depth rank of every shape of every part, in drawing order.
std::vector<std::vector<int>> DepthRanks(const std::vector<PartSource>& parts) {
    // Ranks count through all colour shapes first, then tones, then lines and category, whatever
    // the order of the parts. If part 0 has one line shape and part 1 two colour shapes, part 1
    // gets 1 and 2 and part 0 gets 3.
    std::vector<std::vector<int>> ranks(parts.size());
    int next = 1;
    // A kind missing from this list would leave its part without ranks, yet BuildArtPart reads one
    // rank for each shape.
    const std::vector<std::vector<PartKind>> layers = {
        {PartKind::colors}, {PartKind::tones}, {PartKind::lines, PartKind::category}};
    for (const auto& layer : layers) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (std::find(layer.begin(), layer.end(), parts[p].kind) == layer.end()) continue;
            for (std::size_t s = 0; s < parts[p].shapes.size(); ++s) ranks[p].push_back(next++);
        }
    }
    return ranks;
}

class ShapeTriangulator {
public:
    // Keeps a reference and a view, so the mapping and the source text must outlive the
    // triangulator.
    ShapeTriangulator(const CanvasMapping& mapping, std::string_view source) : mapping_(mapping), source_(source) {}

    // The shape in world units; empty (with a warning) when it has no area.
    Triangulation Run(const Shape& shape, const std::string& label) const {
        std::vector<Vec2> points;
        points.reserve(shape.points.size());
        for (const auto& p : shape.points) points.push_back(mapping_.ToWorld(p));
        const Area drawn = shape.form == Shape::Form::Stroke
                               ? StrokeArea(points, shape.width * mapping_.Scale(), shape.closed)
                               : OutlineArea(points);
        if (drawn.regions.empty()) {
            engine::Log::Warning("Picture " + std::string(source_) + ": " + label + " has no area; skipped");
            return {};
        }
        // Nothing may stick out of the frame.
        const Vec2 half = mapping_.WorldSize() * 0.5f;
        // World coordinates have their origin in the middle of the canvas, so the frame reaches
        // from -half to half.
        Triangulation result = Triangulate(ClipToBox(drawn, -half, half));
        if (result.indices.empty()) {
            engine::Log::Warning("Picture " + std::string(source_) + ": " + label + " lies outside the canvas; skipped");
        } else if (!result.simple) {
            engine::Log::Warning("Picture " + std::string(source_) + ": " + label +
                                 " has a degenerate outline; filled as a fan");
        }
        return result;
    }

private:
    const CanvasMapping& mapping_;
    std::string_view source_;
};

void Append(engine::Mesh& mesh, const Triangulation& shape, const engine::Color& color, const Vec3& offset) {
    // Indices of the shape count from 0. Adding the number of vertices already in the mesh lets
    // several shapes share it: after 4 vertices, index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const auto& p : shape.points) {
        mesh.vertices.push_back({Vec3(p, 0) + offset, kFaceNormal, color});
    }
    for (auto index : shape.indices) mesh.indices.push_back(base + index);
}

PicturePart BuildArtPart(const PartSource& part, const std::vector<int>& ranks, const ShapeTriangulator& triangulator,
                         const std::string& label) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (std::size_t s = 0; s < part.shapes.size(); ++s) {
        const Triangulation shape = triangulator.Run(part.shapes[s], label + ": shape " + std::to_string(s));
        // The camera is on the -z side, so a higher rank moves the shape towards it and over the
        // earlier ones.
        Append(*mesh, shape, part.shapes[s].color, Vec3(0, 0, -static_cast<float>(ranks[s]) * kShapeDepthStep));
    }
    // A single empty shape is only logged and left out; a part without any triangle stops the
    // whole picture.
    if (mesh->indices.empty()) throw PictureFormatError(label + ": no shape has any area");
    PicturePart result;
    // The bounds have to be read before the mesh is moved into the result.
    result.boundsMin = mesh->BoundsMin();
    result.boundsMax = mesh->BoundsMax();
    result.mesh = std::move(mesh);
    return result;
}

std::vector<PolyPiece> BuildPieces(const std::vector<Shape>& shapes, const ShapeTriangulator& triangulator) {
    std::vector<PolyPiece> pieces;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Triangulation shape = triangulator.Run(shapes[i], "polygon " + std::to_string(i));
        // Skipped polygons still use up their index, so the depth steps and the numbers in the log
        // follow the authored list.
        if (shape.indices.empty()) continue;
        Vec2 low = shape.points.front(), high = low;
        for (const auto& p : shape.points) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        PolyPiece piece;
        // The pivot is the middle of the bounding box, one depth step further forward per polygon.
        // Corners (0.2, 0) and (0.6, 0.4) give (0.4, 0.2).
        piece.pivot = Vec3((low + high) * 0.5f, -static_cast<float>(i + 1) * kShapeDepthStep);
        auto mesh = std::make_shared<engine::Mesh>();
        // Subtracting the pivot centres the vertices on their own origin. The depth is left to the
        // pivot, so the mesh stays at z = 0.
        Append(*mesh, shape, shapes[i].color, Vec3(-Vec2(piece.pivot), 0));
        piece.mesh = std::move(mesh);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

// The canvas height becomes 2 world units, so the height must not be zero. A canvas of 800 by 400
// has a scale of 0.005.
CanvasMapping::CanvasMapping(Vec2 canvas) : canvas_(canvas), scale_(2.0f / canvas.y) {}

// Canvas y grows downwards and world y upwards, hence the swapped subtraction. On that canvas the
// top right corner (800, 0) maps to (2, 1).
Vec2 CanvasMapping::ToWorld(Vec2 point) const {
    return {(point.x - canvas_.x * 0.5f) * scale_, (canvas_.y * 0.5f - point.y) * scale_};
}

PictureData BuildPicture(const PictureSource& picture, std::string_view source) {
    const CanvasMapping mapping(picture.canvas);
    const ShapeTriangulator triangulator(mapping, source);
    PictureData result;
    result.title = picture.title;
    result.type = picture.type;
    result.canvasSize = picture.canvas;
    result.worldSize = mapping.WorldSize();

    const auto ranks = DepthRanks(picture.parts);
    const Vec3 canvasMin(-result.worldSize * 0.5f, 0), canvasMax(result.worldSize * 0.5f, 0);
    for (std::size_t p = 0; p < picture.parts.size(); ++p) {
        const PartSource& authored = picture.parts[p];
        PicturePart part;
        if (picture.type == ArtType::Art) {
            part = BuildArtPart(authored, ranks[p], triangulator, PartLabel(p, authored.name));
        } else {
            // Parts of a Poly picture have no mesh of their own; their box is the whole canvas, so
            // their strokes sweep all of it.
            part.boundsMin = canvasMin;
            part.boundsMax = canvasMax;
        }
        // Set after the branch, because the assignment from BuildArtPart replaces the whole part
        // and fills in only mesh and bounds.
        part.kind = authored.kind;
        part.name = authored.name;
        part.key = authored.key;
        part.icon = authored.icon;
        part.countSteps = authored.countSteps;
        part.stepProgres = authored.stepProgres;
        result.parts.push_back(std::move(part));
    }
    if (picture.type == ArtType::Poly) {
        result.pieces = BuildPieces(picture.pieces, triangulator);
        if (result.pieces.empty()) throw PictureFormatError("no polygon has any area");
    }
    return result;
}

}  // namespace gallery
