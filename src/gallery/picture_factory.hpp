#pragma once
// Turns loaded pictures into level templates: objects in the engine's
// template store (never live) that GameController copies, one per level.
//
//   <title>            GunPartyPrefab
//     Painting         onlyArt; Art: one child per part with a Dissolve mesh,
//                      Poly: the _polyRoot, one child per polygon piece
//     Brush, Pencil    the painting tools (Animation + mesh), inactive
//
// Every slot gets a stroke clip over its part's box in allAnimClips.

#include <filesystem>
#include <vector>

#include "gallery/pictures/picture_data.hpp"
#include "platform/mesh.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class GunPartyPrefab;

namespace gallery {

class PictureFactory {
public:
    explicit PictureFactory(engine::Engine& engine);

    engine::GameObject* Build(const PictureData& picture);
    // One template per picture file of the folder, in file order; files the
    // loader refuses (it logs why) are left out.
    std::vector<engine::GameObject*> BuildAll(const std::filesystem::path& folder);

private:
    void AddArtParts(const PictureData& picture, engine::GameObject& painting, ::GunPartyPrefab& gun);
    void AddPolyPieces(const PictureData& picture, engine::GameObject& painting);
    void AddTools(engine::GameObject& root, ::GunPartyPrefab& gun);

    engine::Engine& engine_;
    engine::MeshPtr brushMesh_;
    engine::MeshPtr pencilMesh_;
};

}  // namespace gallery
