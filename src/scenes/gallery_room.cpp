/*
 * Builds the gallery when the scene is made and hands its pieces to the classes that run it.
 * BuildGalleryRoom makes the shell, the frames, the lamps, the camera pivots, the camera and the
 * crowd. The camera step reads the rest pivot that the pivot step stored in the view, and the
 * closing copy for UiController reads the anchors the frames stored, so the order matters. One
 * index ties the parts together: picture i hangs in slot i, has id i and uses camera pivot i and
 * anchor i. The lists in ChoiseArt must therefore be filled in ascending order.
 */
#include "scenes/gallery_room.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gallery/catalogue/picture_titles.hpp"
#include "gallery/crowd/crowd_controller.hpp"
#include "gallery/crowd/crowd_path_point.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "gallery/view/art_choise.hpp"
#include "gallery/view/art_progress.hpp"
#include "gallery/view/choise_art.hpp"
#include "gallery/view/gallery_camera.hpp"
#include "gallery/view/pan.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/scene3d/box_collider.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/light.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "scenes/gallery_visitors.hpp"
#include "scenes/palette.hpp"
#include "scenes/shapes.hpp"
#include "scenes/text3d.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Picture 0 hangs here; each next one this much further along -x.
constexpr float kFirstFrameX = -172.0f;
// Negative because the screen's right is -x: slots 0, 1 and 2 stand at x -172, -193 and -214. With
// the wall ending at -410, slot 11 at -403 is the last that fits. The placeholder takes a slot
// too, so there is space for 11 pictures.
constexpr float kFrameSpacing = -21.0f;
constexpr float kRoomLeftX = -150.0f;
constexpr float kRoomRightX = -410.0f;
constexpr float kWallHeight = 12.0f;
constexpr float kFloorDepth = 18.0f;
constexpr float kPictureCentreY = 5.0f;
// The picture's area inside the frame's mat, and the frame around the mat.
constexpr Vec2 kPictureArea{3.3f, 3.9f};
constexpr Vec2 kMatSize{3.8f, 4.4f};
constexpr float kFrameBorder = 0.35f;
constexpr float kFrameZ = 0.35f;
// The gallery camera before a picture: raised, back from the wall, looking down a little.
constexpr float kCameraHeight = 5.5f;
constexpr float kCameraDistance = 24.0f;
// Over 24 units the line of sight falls 24 × 0.16 = 3.84, so it meets the wall at height 5.5 -
// 3.84 = 1.66, well below the pictures' centres at 5.
constexpr float kCameraPitch = 0.16f;  // drop per unit forward
// Visitors walk this lane and step up to a picture here.
constexpr float kLaneZ = 6.0f;
constexpr float kViewingZ = 3.4f;
// Visitors look at a picture from beside its label, so the label stays in view.
constexpr float kViewingOffsetX = -2.4f;
constexpr float kPlaceholderId = -1;
// How the painting lies as the level assembly copies it (0.518 of its size).
constexpr float kRoomArtScale = 0.518f;

constexpr Color kWall = Color::FromBytes(172, 150, 132);
constexpr Color kWallTrim = Color::FromBytes(132, 112, 98);
constexpr Color kFloor = Color::FromBytes(168, 124, 86);
constexpr Color kFloorStrip = Color::FromBytes(150, 108, 74);
constexpr Color kCeiling = Color::FromBytes(70, 66, 72);
constexpr Color kFrameWood = Color::FromBytes(92, 60, 36);
constexpr Color kMat = Color::FromBytes(250, 247, 240);
constexpr Color kLockGrey = Color::FromBytes(96, 104, 118);
constexpr Color kLampGlow = Color::FromBytes(255, 236, 170);
constexpr Color kLampBrass = Color::FromBytes(176, 140, 72);
constexpr Color kRoomBackground = Color::FromBytes(58, 54, 60);

float FrameX(int index) { return kFirstFrameX + kFrameSpacing * static_cast<float>(index); }

// One material shared by the room's lit shapes. The colours travel in the meshes, so no shape
// needs a material of its own; changing this one through any renderer changes them all.
engine::MaterialPtr Lit() {
    static const auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    return material;
}

engine::MaterialPtr Unlit() {
    static const auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    return material;
}

engine::MaterialPtr Glow(Color color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::UnlitTransparent, color);
    material->name = "Glow";
    return material;
}

GameObject* Shape(GameObject* parent, const std::string& name, Vec3 at, engine::MeshPtr mesh,
                  engine::MaterialPtr material = Lit()) {
    GameObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = std::move(material);
    return object;
}

GameObject* Empty(GameObject* parent, const std::string& name, Vec3 at = Vec3(0)) {
    GameObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    return object;
}

engine::TextMesh3D* Text(GameObject* parent, const std::string& name, Vec3 at, float size, Color color) {
    GameObject* object = Empty(parent, name, at);
    // Texts read along their +x; on this wall the screen's right is -x.
    object->transform().SetLocalEulerAngles({0, 180, 0});
    return AddCentredText(*object, size, color);
}

// Four bars around a w × h opening, in the xy plane at depth z.
void Border(GameObject* parent, const std::string& name, Vec2 opening, float width, float depth, float z, Color color) {
    // The bars' centres lie half a bar outside the opening. For the mat, 3.8 × 4.4 with bars 0.35
    // wide, x is 1.9 + 0.175 = 2.075 and y is 2.2 + 0.175 = 2.375. The top and bottom bars run the
    // full outer width of 4.5 and fill the corners, while the side bars keep to the opening's
    // height, so no two bars overlap.
    const float x = opening.x / 2 + width / 2, y = opening.y / 2 + width / 2;
    Shape(parent, name + " Top", {0, y, z}, shapes::Box({opening.x + 2 * width, width, depth}, color));
    Shape(parent, name + " Bottom", {0, -y, z}, shapes::Box({opening.x + 2 * width, width, depth}, color));
    Shape(parent, name + " Left", {-x, 0, z}, shapes::Box({width, opening.y, depth}, color));
    Shape(parent, name + " Right", {x, 0, z}, shapes::Box({width, opening.y, depth}, color));
}

// The box around every mesh of a painting, in the painting's own space.
bool PaintingBounds(const GameObject& painting, Vec3& low, Vec3& high) {
    // Stays false when no renderer has vertices. The corners are then still inside out, low above
    // high, so a caller must test the result before using them.
    bool any = false;
    low = Vec3(1e9f), high = Vec3(-1e9f);
    for (const auto* renderer : painting.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->mesh || renderer->mesh->vertices.empty()) continue;
        // A mesh on the painting itself counts from the origin; any other is shifted by its local
        // position alone. The box is right for direct children with no rotation or scale of their
        // own.
        const Vec3 at = renderer->gameObject() == &painting ? Vec3(0) : renderer->transform().localPosition();
        low = glm::min(low, at + renderer->mesh->BoundsMin());
        high = glm::max(high, at + renderer->mesh->BoundsMax());
        any = true;
    }
    return any;
}

// The anchor a level's painting copy hangs under: turned so the painting,
// lying as the copy is placed, faces the camera upright, and scaled to fill the mat.
GameObject* ArtAnchor(GameObject* frame, const GameObject* level) {
    GameObject* anchor = Empty(frame, "ArtAnchor", {0, 0, -0.02f});
    // Turns the copy's up (+z after its 90° about x) to +y and its face (+y) to +z.
    anchor->transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::normalize(Vec3(0, 1, 1))));
    // Scale 1 and centre 0 stay in force when the level is null, has no GunPartyPrefab or no
    // painting, or the painting has no vertices, so the frame still gets an anchor.
    float scale = 1;
    Vec3 centre(0);
    const auto* picture = level ? level->GetComponent<GunPartyPrefab>() : nullptr;
    Vec3 low, high;
    if (picture && picture->onlyArt && PaintingBounds(*picture->onlyArt, low, high)) {
        const Vec3 size = (high - low) * kRoomArtScale;
        // The smaller ratio wins, so the painting keeps its proportions and stays inside the area.
        // A painting 10 × 10 measures 5.18 in the room: 3.3 / 5.18 = 0.637 is less than 3.9 / 5.18
        // = 0.753, giving 3.3 × 3.3. The floor of 1e-3 avoids dividing by zero when an axis has no
        // extent.
        scale = std::min(kPictureArea.x / std::max(size.x, 1e-3f), kPictureArea.y / std::max(size.y, 1e-3f));
        // In the frame's units, so it carries the copy's scale and the anchor's. At scale 0.637 a
        // centre of (1, 2) becomes (0.33, 0.66). The two turns send it to (-0.33, 0.66), which the
        // position (0.33, -0.66) below cancels.
        centre = (low + high) * 0.5f * kRoomArtScale * scale;
    }
    anchor->transform().SetLocalScale(Vec3(scale));
    // The painting's centre on the frame's centre (its x runs along -x on this wall).
    anchor->transform().SetLocalPosition({centre.x, -centre.y, -0.02f});
    return anchor;
}

void Lock(GameObject* frame) {
    GameObject* lock = Empty(frame, "Lock", {0, 0, 0.25f});
    Shape(lock, "Body", {0, -0.35f, 0}, shapes::Box({1.3f, 1.0f, 0.3f}, palette::kGold));
    Shape(lock, "Keyhole", {0, -0.35f, 0.16f}, shapes::Box({0.18f, 0.42f, 0.02f}, palette::kInk));
    Shape(lock, "ShackleLeft", {-0.42f, 0.42f, 0}, shapes::Box({0.2f, 0.6f, 0.2f}, kLockGrey));
    Shape(lock, "ShackleRight", {0.42f, 0.42f, 0}, shapes::Box({0.2f, 0.6f, 0.2f}, kLockGrey));
    Shape(lock, "ShackleTop", {0, 0.78f, 0}, shapes::Box({1.04f, 0.2f, 0.2f}, kLockGrey));
}

void Effects(GameObject* frame) {
    GameObject* effects = Empty(frame, "Effects");
    GameObject* coinsObject = Empty(effects, "Coins", {0, -kMatSize.y / 2, 0.6f});
    // Turns the emitter's +z upwards, so the cone opens from the mat's bottom edge up across the
    // picture.
    coinsObject->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* coins = coinsObject->AddComponent<engine::ParticleSystem>();
    coins->main.duration = 2;
    coins->main.startLifetime = {1.4f, 2.2f};
    coins->main.startSpeed = {1.5f, 3.0f};
    coins->main.startSize = {0.22f, 0.36f};
    coins->main.startColor = palette::kGold;
    coins->main.gravityModifier = 0.05f;
    coins->emission.rateOverTime = 2;
    coins->shape.type = engine::ParticleShapeType::Cone;
    coins->shape.radius = 2.2f;
    coins->shape.angle = 12;
    coins->colorOverLifetime = {true, Color::White(), Color{1, 1, 1, 0}};
    const Vec2 glow = kMatSize + Vec2(2 * kFrameBorder + 1.4f);
    Shape(effects, "Glow", {0, 0, 0.05f}, shapes::Quad(glow, Color::White()), Glow(Color::FromBytes(255, 214, 90, 110)));
}

void ProgressBar(GameObject* body) {
    constexpr float kWidth = 3.2f;
    GameObject* bar = Empty(body, "Progress", {0, -kMatSize.y / 2 - kFrameBorder - 1.05f, 0.2f});
    Shape(bar, "Back", Vec3(0), shapes::Box({kWidth + 0.12f, 0.34f, 0.06f}, palette::kInk));
    // The fill grows from the bar's left end on screen (+x on this wall).
    GameObject* pivot = Empty(bar, "FillPivot", {kWidth / 2, 0, 0.04f});
    // Shifted by half its width, the fill has its left edge on the pivot, so scaling the pivot's x
    // moves only the right edge: at 0.25 the fill covers bar x from 1.6 to 0.8. It is unlit so the
    // room's light doesn't change its green.
    Shape(pivot, "Fill", {-kWidth / 2, 0, 0}, shapes::Box({kWidth, 0.22f, 0.04f}, palette::kGreen), Unlit());
    auto* progress = bar->AddComponent<Art_Progress>();
    progress->_progressValue = pivot;
    progress->_progressLabel = Text(bar, "Percent", {0, -0.45f, 0}, 0.36f, palette::kInk);
}

void GoldFrame(GameObject* frame) {
    GameObject* gold = Empty(frame, "GoldFrame", {0, 0, 0.12f});
    // The opening equals the wood's outer size, 4.5 × 5.1, so the gold surrounds the wood without
    // covering it.
    Border(gold, "Gold", kMatSize + Vec2(2 * kFrameBorder), 0.3f, 0.45f, 0, palette::kGold);
}

void Collider(GameObject* body) {
    GameObject* hit = Empty(body, "Hit");
    hit->SetTag("art");
    auto* box = hit->AddComponent<engine::BoxCollider>();
    box->size = {kMatSize.x + 2 * kFrameBorder, kMatSize.y + 2 * kFrameBorder, 0.6f};
}

// The frame of a picture, laid out as ArtChoise reads it.
GameObject* PictureFrame(GameObject* wall, int index, const GameObject* level, ChoiseArt& view) {
    // Calls must run from 0 upwards without gaps, because the anchor is appended to the view's
    // list and not stored by index. A null level is accepted.
    GameObject* frame = Empty(wall, "Frame " + std::to_string(index), {FrameX(index), kPictureCentreY, kFrameZ});
    Lock(frame);
    Effects(frame);
    GameObject* body = Empty(frame, "Body");
    Shape(body, "Mat", {0, 0, -0.1f}, shapes::Box({kMatSize.x, kMatSize.y, 0.1f}, kMat));
    Border(body, "Wood", kMatSize, kFrameBorder, 0.4f, 0, kFrameWood);
    GameObject* anchor = ArtAnchor(body, level);
    ProgressBar(body);
    Text(body, "Title", {0, -kMatSize.y / 2 - kFrameBorder - 0.45f, 0.2f}, 0.4f, palette::kInk)->text =
        gallery::PictureTitle(index);
    Collider(body);
    if (index == ChoiseArt::SECRET_PICTURE_ID) GoldFrame(frame);
    auto* art = frame->AddComponent<ArtChoise>();
    art->idArt = index;
    art->_myRenderer = anchor;
    view.allPivotForArtInRoom.emplace_back(anchor);
    return frame;
}

// Has the mat, wood and hit box of a picture's frame but no lock, effects, progress bar or anchor.
// Nothing is appended to the view, so its anchor list keeps one entry per level.
void PlaceholderFrame(GameObject* wall, int slot) {
    GameObject* frame = Empty(wall, "Frame coming soon", {FrameX(slot), kPictureCentreY, kFrameZ});
    GameObject* body = Empty(frame, "Body");
    Shape(body, "Mat", {0, 0, -0.1f}, shapes::Box({kMatSize.x, kMatSize.y, 0.1f}, kWallTrim));
    Border(body, "Wood", kMatSize, kFrameBorder, 0.4f, 0, kFrameWood);
    Text(body, "Question", {0, 0, 0.3f}, 3.2f, Color::White())->text = "?";
    Collider(body);
    frame->AddComponent<ArtChoise>()->idArt = static_cast<std::int32_t>(kPlaceholderId);
}

void Shell(GameObject* room) {
    // The room is 260 wide with its middle at x -280. The boxes are placed by their inner faces:
    // the floor's top is at y 0, the wall's front at z 0 and the ceiling's underside at y 12.
    const float width = kRoomLeftX - kRoomRightX, middle = (kRoomLeftX + kRoomRightX) / 2;
    Shape(room, "Floor", {middle, -0.25f, kFloorDepth / 2}, shapes::Box({width, 0.5f, kFloorDepth}, kFloor));
    // Five strips at z 3, 6, 9, 12 and 15 split the floor into six equal boards. They rest on its
    // top, as surfaces at the same height would flicker.
    for (int i = 1; i < 6; ++i) {
        Shape(room, "Floor Strip " + std::to_string(i), {middle, 0.01f, kFloorDepth * static_cast<float>(i) / 6},
              shapes::Box({width, 0.02f, 0.08f}, kFloorStrip));
    }
    Shape(room, "Wall", {middle, kWallHeight / 2, -0.25f}, shapes::Box({width, kWallHeight, 0.5f}, kWall));
    Shape(room, "Skirting", {middle, 0.3f, 0.05f}, shapes::Box({width, 0.6f, 0.12f}, kWallTrim));
    Shape(room, "Picture Rail", {middle, kWallHeight - 2.2f, 0.05f}, shapes::Box({width, 0.18f, 0.1f}, kWallTrim));
    Shape(room, "Ceiling", {middle, kWallHeight + 0.4f, kFloorDepth / 2}, shapes::Box({width, 0.8f, kFloorDepth}, kCeiling));
}

// A picture light over each frame (a brass bar on an arm, its warm pool on
// the wall) and the room's light: all lit only while the gallery is open.
void Lamps(GameObject* room, int frames, ChoiseArt& view) {
    GameObject* daylight = Empty(room, "Gallery Light");
    daylight->transform().SetRotation(engine::LookRotation(glm::normalize(Vec3(0.25f, -0.5f, -1.0f))));
    auto* light = daylight->AddComponent<engine::Light>();
    light->intensity = 0.55f;
    light->color = Color::FromBytes(255, 244, 226);
    daylight->SetActive(false);
    // Entry 0 of GalleryLamps is the room's light, so the lamp over slot i is entry i + 1.
    view.GalleryLamps.emplace_back(daylight);
    const float top = kPictureCentreY + kMatSize.y / 2 + kFrameBorder;
    for (int i = 0; i < frames; ++i) {
        GameObject* lamp = Empty(room, "Lamp " + std::to_string(i), {FrameX(i), top + 0.35f, kFrameZ + 0.7f});
        Shape(lamp, "Arm", {0, 0.05f, -0.45f}, shapes::Box({0.1f, 0.1f, 0.9f}, kLampBrass));
        Shape(lamp, "Shade", Vec3(0), shapes::Box({2.4f, 0.26f, 0.34f}, kLampBrass));
        Shape(lamp, "Bulb", {0, -0.15f, 0}, shapes::Box({2.2f, 0.06f, 0.24f}, kLampGlow), Unlit());
        lamp->SetActive(false);
        view.GalleryLamps.emplace_back(lamp);
    }
}

// The pivots and the camera share this one direction, so going from pivot to pivot shifts the view
// without turning it.
engine::Quat CameraLook() { return engine::LookRotation(glm::normalize(Vec3(0, -kCameraPitch, -1))); }

void CameraPivots(GameObject* room, int pictures, ChoiseArt& view) {
    for (int i = 0; i < pictures; ++i) {
        GameObject* pivot = Empty(room, "Camera Pivot " + std::to_string(i), {FrameX(i), kCameraHeight, kCameraDistance});
        pivot->transform().SetRotation(CameraLook());
        view.allPivotForCam.emplace_back(pivot);
    }
    GameObject* centre = Empty(room, "Camera Rest", {FrameX(0), kCameraHeight, kCameraDistance});
    centre->transform().SetRotation(CameraLook());
    view.centerPivotForCam = centre;
}

void GalleryCameraObject(engine::Scene& scene, ChoiseArt& view) {
    GameObject* object = scene.CreateObject("Gallery Camera");
    // CameraPivots must have run, since this reads the rest pivot. The world position is copied
    // because the camera is made at the top of the scene, outside the room.
    object->transform().SetPosition(view.centerPivotForCam->transform().position());
    object->transform().SetRotation(CameraLook());
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->depth = 1;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 200;
    camera->backgroundColor = kRoomBackground;
    camera->SetEnabled(false);
    object->AddComponent<Pan>();
    object->AddComponent<GalleryCamera>();
    view._cameraGun = camera;
    view._targetPivotPoint = view.centerPivotForCam;
}

// ArtId has a meaning only on points of type Art. Normal points carry the default 0, which is also
// the first picture's id, so the type has to be tested first.
Crowd_PathPoint* RoutePoint(GameObject* route, const std::string& name, Vec3 at, Crowd_PathPoint::PointType type,
                            int artId = 0) {
    auto* point = Empty(route, name, at)->AddComponent<Crowd_PathPoint>();
    point->_myType = type;
    point->ArtId = artId;
    return point;
}

void Crowd(engine::Scene& scene, GameObject* room, int pictures) {
    GameObject* object = scene.CreateObject("Crowd");
    auto* crowd = object->AddComponent<CrowdController>();
    // At the top of the scene: each visitor's position is read many times a frame.
    crowd->_humansRoot = scene.CreateObject("Visitors");
    GameObject* route = Empty(room, "Route");
    using Type = Crowd_PathPoint::PointType;
    crowd->_movePoints.emplace_back(RoutePoint(route, "Entrance", {kRoomLeftX + 2, 0, kLaneZ}, Type::Normal));
    // Three points per picture, so n pictures give 3n + 2 with the entrance and exit. For picture
    // 0 they are x -170 in the lane, -174.4 nearer the wall, and -178 back in the lane. Picture 1
    // begins at -191, so the stretches don't cross.
    for (int i = 0; i < pictures; ++i) {
        const float x = FrameX(i);
        crowd->_movePoints.emplace_back(RoutePoint(route, "Before " + std::to_string(i), {x + 2, 0, kLaneZ}, Type::Normal));
        crowd->_movePoints.emplace_back(
            RoutePoint(route, "Art " + std::to_string(i), {x + kViewingOffsetX, 0, kViewingZ}, Type::Art, i));
        crowd->_movePoints.emplace_back(RoutePoint(route, "After " + std::to_string(i), {x - 6, 0, kLaneZ}, Type::Normal));
    }
    crowd->_movePoints.emplace_back(RoutePoint(route, "Exit", {kRoomRightX + 2, 0, kLaneZ}, Type::Normal));
    for (GameObject* visitor : MakeVisitorTemplates(engine::Engine::Current())) crowd->_humanPrefabs.emplace_back(visitor);
}

}  // namespace

// Meant to run once per view: the lists are appended to and not cleared here, so a second run
// would double the entries and break the match between index and picture. With no levels there is
// still a shell, a placeholder in slot 0, a rest pivot and a route from entrance to exit.
void BuildGalleryRoom(engine::Scene& scene, const std::vector<engine::Ref<engine::GameObject>>& levels,
                      ChoiseArt& view, UiController& ui) {
    GameObject* room = scene.CreateObject("Gallery Room");
    Shell(room);
    GameObject* wall = Empty(room, "Frames");
    const int pictures = static_cast<int>(levels.size());
    for (int i = 0; i < pictures; ++i) PictureFrame(wall, i, levels[static_cast<std::size_t>(i)].get(), view);
    PlaceholderFrame(wall, pictures);
    Lamps(room, pictures + 1, view);
    CameraPivots(room, pictures, view);
    GalleryCameraObject(scene, view);
    Crowd(scene, room, pictures);
    // Has to follow the loop over the levels, or the copy would miss anchors.
    ui.allPivotForArtInRoom = view.allPivotForArtInRoom;
}

}  // namespace scenes
