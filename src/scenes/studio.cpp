#include "scenes/studio.hpp"

#include "gallery/art_rotator.hpp"
#include "gallery/lim_rotate.hpp"
#include "gallery/pinch_zoom.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/light.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "scenes/palette.hpp"
#include "scenes/text3d.hpp"

namespace scenes {
namespace {

// World units at the designed width: what lies between the gallery disc and the
// buy switch, and the smallest title that still reads well.
constexpr float kTitleWidth = 1.65f;
constexpr float kTitleMinSize = 0.13f;

engine::TextMesh3D* Text3D(engine::Scene& scene, const char* name, engine::Vec3 position, float size,
                           engine::Color color) {
    engine::GameObject* object = scene.CreateObject(name);
    object->transform().SetPosition(position);
    return AddCentredText(*object, size, color);
}

}  // namespace

void BuildStudio(engine::Scene& scene, GameController& game, UiController& ui) {
    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -7.4f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    camera->backgroundColor = palette::kStudioWall;

    engine::GameObject* sun = scene.CreateObject("Key Light");
    sun->transform().SetEulerAngles({35, 20, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 0.7f;
    light->color = engine::Color::FromBytes(255, 246, 232);
    if (auto* lighting = engine::Lighting::Current()) lighting->ambientColor = engine::Color::FromBytes(150, 142, 134);

    // The turntable turns about its local z, which stands upright; the pivot
    // turns the picture back to face the camera and settles half a unit
    // towards it.
    engine::GameObject* turntable = scene.CreateObject("Turntable");
    turntable->transform().SetPosition({0, 1.38f, 0});
    turntable->transform().SetEulerAngles({-90, 0, 0});
    turntable->AddComponent<LimRotate>();
    turntable->AddComponent<ArtRotator>();
    turntable->AddComponent<gallery::PinchZoom>();
    engine::GameObject* pivot = scene.CreateObject("PivotForGun", turntable);
    pivot->transform().SetLocalEulerAngles({90, 0, 0});
    pivot->transform().SetLocalPosition({0, 0.5f, 0});
    ui.rotator = turntable;
    game.pivotForGun = pivot;

    // Under the picture, above the slot list, between the tap button and the buy
    // switch; a long name shrinks, then takes a second line upwards.
    ui.nameGun = Text3D(scene, "PictureName", {0, 0.055f, 0}, 0.2f, palette::kInk);
    ui.nameGun->anchor = engine::TextMeshAnchor::LowerCenter;
    ui.nameGun->maxWidth = kTitleWidth;
    ui.nameGun->minFontSize = kTitleMinSize;
    ui.curProgress = Text3D(scene, "PictureProgress", {0, -0.05f, 0}, 0.16f, palette::kInkSoft);
}

}  // namespace scenes
