#pragma once
// A painting screen reduced to what the pictures touch: the turntable, the UI
// controller, one level's slots, and pictures made from small in-test data.

#include <memory>
#include <string>
#include <vector>

#include "gallery/gun_party_prefab.hpp"
#include "gallery/lim_rotate.hpp"
#include "gallery/picture_factory.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_install.hpp"
#include "production/ui_party_container.hpp"

namespace gallery_testing {

// A unit square around the origin facing +z (facing 1) or -z (facing -1).
inline engine::MeshPtr Square(float facing = 1) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (engine::Vec2 corner : {engine::Vec2(-0.5f, -0.5f), {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
        mesh->vertices.push_back({engine::Vec3(corner, 0), engine::Vec3(0, 0, facing), engine::Color::White()});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

inline gallery::PicturePart Part(gallery::PartKind kind, const std::string& name) {
    gallery::PicturePart part;
    part.kind = kind;
    part.name = name;
    part.key = "part_" + name;
    part.icon = "paint-brush";
    part.countSteps = 4;
    part.stepProgres = 2;
    part.boundsMin = engine::Vec3(-1, -1, 0);
    part.boundsMax = engine::Vec3(1, 1, 0);
    return part;
}

// Pieces lined up along x, one unit apart.
inline gallery::PictureData PolyPicture(const std::string& title, int pieces) {
    gallery::PictureData picture;
    picture.title = title;
    picture.type = gallery::ArtType::Poly;
    picture.parts = {Part(gallery::PartKind::lines, "Outline"), Part(gallery::PartKind::colors, "Fill")};
    for (int i = 0; i < pieces; ++i) picture.pieces.push_back({Square(), engine::Vec3(static_cast<float>(i), 0, 0)});
    return picture;
}

inline gallery::PictureData ArtPicture(const std::string& title, const std::vector<gallery::PartKind>& kinds,
                                       float facing = 1) {
    gallery::PictureData picture;
    picture.title = title;
    picture.type = gallery::ArtType::Art;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        gallery::PicturePart part = Part(kinds[k], "Part" + std::to_string(k));
        part.mesh = Square(facing);
        part.boundsMin = engine::Vec3(static_cast<float>(k), 0, 0);
        part.boundsMax = engine::Vec3(static_cast<float>(k) + 0.5f, 1, 0.002f);
        picture.parts.push_back(part);
    }
    return picture;
}

class PictureWorld {
public:
    PictureWorld() {
        engine::InstallTweens(world.engine());
        engine::InstallAnimation(world.engine());
        engine::InstallUi(world.engine());
        controller = world.engine().CreateObject("Controllers")->AddComponent<UiController>();
        turntable = world.engine().CreateObject("Turntable")->AddComponent<LimRotate>();
        // Inactive: the test sets its progress, nothing loads or refreshes it.
        engine::GameObject* row = world.engine().CreateObject("Slot");
        row->SetActive(false);
        slot = row->AddComponent<UiPartyContainer>();
        slot->maxProgres = 100;
    }

    // The current level gets one slot at this percentage.
    void SetProgressPercent(float percent) {
        slot->curProgres = percent;
        UiController::allUiPartyContainers = {{engine::Ref<UiPartyContainer>(slot)}};
    }

    // A live copy of a template built from the data, under the turntable.
    GunPartyPrefab* Show(const gallery::PictureData& picture) {
        engine::GameObject* copy = world.engine().Instantiate(factory.Build(picture), turntable->gameObject());
        return copy->GetComponent<GunPartyPrefab>();
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    gallery::PictureFactory factory{world.engine()};
    UiController* controller = nullptr;
    LimRotate* turntable = nullptr;
    UiPartyContainer* slot = nullptr;
};

}  // namespace gallery_testing
