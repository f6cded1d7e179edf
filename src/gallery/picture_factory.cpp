/*
 * Assembles the object tree of a level template from a loaded picture. Build first adds one entry
 * per part, then the painting's meshes, then one stroke clip per part, and last the tools. That
 * order matters: AddArtParts writes into the entries by part index, and AddTools copies the
 * finished clip list into each tool. The tool meshes are made once in the constructor and shared
 * by the templates of this factory.
 */
#include "gallery/picture_factory.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <string>

#include "gallery/canvas_board.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "gallery/pictures/picture_loader.hpp"
#include "gallery/tools/stroke_clip.hpp"
#include "gallery/tools/tool_meshes.hpp"
#include "platform/anim/animation.hpp"
#include "platform/engine.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/scene3d/mesh_renderer.hpp"

namespace gallery {
namespace {

constexpr const char* kPictureIcon = "picture-o";
constexpr const char* kDissolveParameter = "_DissolveAmount";
constexpr float kDissolveHidden = 1;

// The sign of a mesh's first normal along z; 0 when it has none.
float FacingOf(const engine::MeshPtr& mesh) {
    // One vertex stands for the whole mesh, which works for flat shapes whose normals all agree.
    if (!mesh || mesh->vertices.empty()) return 0;
    const float z = mesh->vertices.front().normal.z;
    return static_cast<float>((z > 0) - (z < 0));
}

// +1 when the painting faces +z, -1 when it faces -z, read from its meshes;
// -1 (toward a camera looking along +z) when it has none.
float Facing(const PictureData& picture) {
    // The parts of a Poly picture come from BuildPicture without a mesh, so they yield 0 here and
    // the pieces decide.
    for (const PicturePart& part : picture.parts) {
        if (const float facing = FacingOf(part.mesh)) return facing;
    }
    for (const PolyPiece& piece : picture.pieces) {
        if (const float facing = FacingOf(piece.mesh)) return facing;
    }
    return -1;
}

// The depth range of every polygon piece, so a tool stays in front of the front-most.
std::pair<float, float> PiecesDepth(const PictureData& picture) {
    // Both ends start at 0, so the range takes in the plane z = 0 and is {0, 0} without pieces.
    // Pieces at -0.01 and -0.03 give {-0.03, 0}.
    float low = 0, high = 0;
    for (const PolyPiece& piece : picture.pieces) {
        if (!piece.mesh) continue;
        low = std::min(low, piece.pivot.z + piece.mesh->BoundsMin().z);
        high = std::max(high, piece.pivot.z + piece.mesh->BoundsMax().z);
    }
    return {low, high};
}

// Decides which of the two clip lists a part's stroke joins: lines and category go with the
// pencil, the other kinds with tone and colour.
bool PaintsWithPencil(PartKind kind) { return kind == PartKind::lines || kind == PartKind::category; }

// Leaves meshRendererParty alone; for Art pictures AddArtParts fills it in once the part's object
// exists.
GunPartyInPrefab MakeEntry(const PicturePart& part) {
    GunPartyInPrefab entry;
    entry.nameParty = part.name;
    entry.keyForTranslate = part.key;
    entry.iconParty = engine::Sprite::Icon(part.icon);
    entry.curTypeParty = part.kind;
    entry.countSteps = part.countSteps;
    entry.stepProgres = part.stepProgres;
    return entry;
}

engine::MeshRenderer& AddRenderer(engine::GameObject& object, engine::MeshPtr mesh, engine::MaterialPtr material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = std::move(material);
    return *renderer;
}

// Makes a new material on each call, so that the dissolve amount of one part can change without
// touching the others. It starts at the hidden value.
engine::MaterialPtr MakeDissolveMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Dissolve);
    material->name = name;
    material->SetFloat(kDissolveParameter, kDissolveHidden);
    return material;
}

}  // namespace

PictureFactory::PictureFactory(engine::Engine& engine)
    : engine_(engine), brushMesh_(MakeBrushMesh()), pencilMesh_(MakePencilMesh()) {}

engine::GameObject* PictureFactory::Build(const PictureData& picture) {
    engine::GameObject* root = engine_.CreateTemplate(picture.title);
    auto* gun = root->AddComponent<GunPartyPrefab>();
    gun->MyType = picture.type;
    gun->nameGun = picture.title;
    gun->iconGun = engine::Sprite::Icon(kPictureIcon);

    engine::GameObject* painting = engine_.CreateObject("Painting", root);
    gun->onlyArt = painting;
    // Entry k belongs to part k. AddArtParts and the clip loop below rely on this order.
    for (const PicturePart& part : picture.parts) gun->gunAll_3D_Party.push_back(MakeEntry(part));
    if (picture.type == ArtType::Art) {
        AddArtParts(picture, *painting, *gun);
    } else {
        gun->_polyRoot = painting;
        AddPolyPieces(picture, *painting);
    }

    const float facing = Facing(picture);
    const auto [piecesBack, piecesFront] = PiecesDepth(picture);
    for (std::size_t k = 0; k < picture.parts.size(); ++k) {
        const PicturePart& part = picture.parts[k];
        engine::Vec3 low = part.boundsMin, high = part.boundsMax;
        // The parts of a Poly picture are flat boxes at z = 0 while the pieces lie at other
        // depths. Widening a box from 0..0 to, say, -0.03..0 makes the clip account for the
        // front-most piece.
        low.z = std::min(low.z, piecesBack);
        high.z = std::max(high.z, piecesFront);
        auto clip = MakeStrokeClip("Paint " + std::to_string(k), low, high, facing);
        // The same clip is shared by both lists, and allAnimClips keeps one clip per part, so its
        // index is also the part index.
        gun->allAnimClips.push_back(clip);
        (PaintsWithPencil(part.kind) ? gun->allLineAnimClips : gun->allToneAndColorAnimClips).push_back(clip);
    }
    // Must follow the loop above, because the tools take the clips that are in allAnimClips at
    // this moment.
    AddTools(*root, *gun);
    gun->boardSize = AddCanvasBoard(engine_, *root, picture.worldSize);
    return root;
}

void PictureFactory::AddArtParts(const PictureData& picture, engine::GameObject& painting, GunPartyPrefab& gun) {
    for (std::size_t k = 0; k < picture.parts.size(); ++k) {
        const PicturePart& part = picture.parts[k];
        const std::string name = "Part " + std::to_string(k) + " " + part.name;
        engine::GameObject* object = engine_.CreateObject(name, &painting);
        // Keeps the address of the renderer component, so the entry can reach the mesh and the
        // material made for this part alone.
        gun.gunAll_3D_Party[k].meshRendererParty = &AddRenderer(*object, part.mesh, MakeDissolveMaterial(name));
    }
}

void PictureFactory::AddPolyPieces(const PictureData& picture, engine::GameObject& painting) {
    // One material serves all pieces, since their colours are stored in the mesh vertices.
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    material->name = picture.title + " pieces";
    for (std::size_t i = 0; i < picture.pieces.size(); ++i) {
        const PolyPiece& piece = picture.pieces[i];
        engine::GameObject* object = engine_.CreateObject("Piece " + std::to_string(i), &painting);
        // BuildPieces stores the vertices relative to the pivot, so the object has to stand at the
        // pivot to put the piece back in its place.
        object->transform().SetLocalPosition(piece.pivot);
        AddRenderer(*object, piece.mesh, material);
    }
}

void PictureFactory::AddTools(engine::GameObject& root, GunPartyPrefab& gun) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    material->name = "Painting tools";
    auto makeTool = [&](const char* name, const engine::MeshPtr& mesh) {
        engine::GameObject* object = engine_.CreateObject(name, &root);
        AddRenderer(*object, mesh, material);
        auto* animation = object->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        // Both tools receive every clip, so either of them can play the stroke of any part.
        for (const auto& clip : gun.allAnimClips) animation->AddClip(clip);
        // Together with playAutomatically = false this keeps a tool out of sight and still until
        // it is switched on and told to play.
        object->SetActive(false);
        return animation;
    };
    gun.brush = makeTool("Brush", brushMesh_);
    gun.pencil = makeTool("Pencil", pencilMesh_);
}

std::vector<engine::GameObject*> PictureFactory::BuildAll(const std::filesystem::path& folder) {
    std::vector<engine::GameObject*> templates;
    for (const PictureData& picture : LoadAllPictures(folder)) templates.push_back(Build(picture));
    return templates;
}

}  // namespace gallery
