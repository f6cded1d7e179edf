/*
 * Makes the figures that the crowd copies, one template per row of the outfit table. MakeVisitor
 * builds a tree of joints with Part and adds the Human component, two props with their flashes,
 * and the animator. The figures share one material and one animator controller, both made on first
 * use. The clips address joints by name from the figure's root, so the names given to Part and the
 * track names in VisitorController must agree.
 */
#include "scenes/gallery_visitors.hpp"

#include <array>
#include <memory>

#include "gallery/crowd/human.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/engine.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "scenes/shapes.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;
using Clip = std::shared_ptr<engine::AnimationClip>;

// The table below fills these fields by position, so changing their order here would swap colours
// in every row.
struct Outfit {
    Color shirt, trousers, skin, hair;
};

constexpr std::array<Outfit, 6> kOutfits = {{
    {Color::FromBytes(232, 93, 74), Color::FromBytes(52, 74, 110), Color::FromBytes(241, 204, 176), Color::FromBytes(58, 40, 30)},
    {Color::FromBytes(42, 157, 143), Color::FromBytes(60, 60, 66), Color::FromBytes(198, 140, 100), Color::FromBytes(20, 20, 24)},
    {Color::FromBytes(233, 180, 60), Color::FromBytes(120, 96, 70), Color::FromBytes(140, 90, 60), Color::FromBytes(30, 24, 20)},
    {Color::FromBytes(60, 80, 160), Color::FromBytes(180, 160, 120), Color::FromBytes(250, 220, 196), Color::FromBytes(222, 184, 96)},
    {Color::FromBytes(170, 120, 200), Color::FromBytes(40, 40, 48), Color::FromBytes(96, 62, 44), Color::FromBytes(150, 150, 156)},
    {Color::FromBytes(110, 170, 80), Color::FromBytes(90, 70, 60), Color::FromBytes(226, 180, 150), Color::FromBytes(160, 60, 30)},
}};
constexpr Color kProp = Color::FromBytes(38, 40, 46);
constexpr Color kEyes = Color::FromBytes(30, 30, 36);
constexpr Color kLens = Color::FromBytes(120, 170, 220);
constexpr float kShoulderY = 1.62f;
// Also the length of a leg: its mesh is 0.95 high and centred 0.475 under the hip, so the feet
// rest at y 0.
constexpr float kHipY = 0.95f;
constexpr float kVisitorScale = 1.3f;

// Serves all parts of all visitors. The colours are in the meshes, so an outfit needs no material
// of its own.
engine::MaterialPtr SharedMaterial() {
    static const auto material = [] {
        auto made = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
        made->name = "Visitors";
        return made;
    }();
    return material;
}

engine::GameObject* Part(engine::GameObject* parent, const char* name, Vec3 at, engine::MeshPtr mesh = nullptr,
                         Vec3 meshOffset = Vec3(0)) {
    engine::GameObject* joint = engine::Engine::Current().CreateObject(name, parent);
    joint->transform().SetLocalPosition(at);
    // Without a mesh the joint is a bare pivot. With one, the mesh goes into a child shifted by
    // meshOffset, so turning the joint swings the mesh about the joint's point, as an arm about
    // its shoulder.
    if (!mesh) return joint;
    engine::GameObject* shape = engine::Engine::Current().CreateObject(std::string(name) + "Mesh", joint);
    shape->transform().SetLocalPosition(meshOffset);
    auto* renderer = shape->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = SharedMaterial();
    // The joint is returned, not the mesh's object, so parts added to it later turn with it.
    return joint;
}

engine::ParticleSystem* Flash(engine::GameObject* parent) {
    engine::GameObject* object = engine::Engine::Current().CreateObject("Flash", parent);
    object->transform().SetLocalPosition({0, 0, 0.12f});
    auto* flash = object->AddComponent<engine::ParticleSystem>();
    flash->main.duration = 0.2f;
    // Neither loops nor starts by itself, so the flash fires only when it is played.
    flash->main.looping = false;
    flash->main.playOnAwake = false;
    flash->main.startLifetime = {0.12f, 0.22f};
    flash->main.startSpeed = {0.5f, 2.0f};
    flash->main.startSize = {0.35f, 0.7f};
    flash->main.startColor = Color::FromBytes(255, 252, 230);
    // There is no steady stream; the particles come from the burst alone.
    flash->emission.rateOverTime = 0;
    flash->emission.bursts = {{0, 6, 1, 0.01f}};
    flash->shape.type = engine::ParticleShapeType::Sphere;
    flash->shape.radius = 0.05f;
    flash->colorOverLifetime = {true, Color::White(), Color{1, 1, 1, 0}};
    flash->sizeOverLifetime = {true, 1, 1.8f};
    return flash;
}

// A looping clip: each track is a path and its poses (Euler degrees), evenly
// over the length. Kept as rotations, which play without an Euler conversion per frame.
Clip Pose(const char* name, float length, std::initializer_list<std::pair<const char*, std::vector<Vec3>>> tracks) {
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
    for (const auto& [path, poses] : tracks) {
        // The first pose falls at 0 and the last at the clip's end: the three poses of Walk, 0.7
        // long, get keys at 0, 0.35 and 0.7. A single pose gives one key at 0, and the test keeps
        // the divisor from being zero.
        const float step = poses.size() > 1 ? length / static_cast<float>(poses.size() - 1) : length;
        for (std::size_t i = 0; i < poses.size(); ++i) clip->AddRotationKey(step * static_cast<float>(i), engine::QuatFromEuler(poses[i]), path);
    }
    // Set outright, since a track of one pose has its key at 0 and says nothing about the length.
    clip->SetLength(length);
    return clip;
}

// Each track of several poses ends on the pose it began with, so the loop has no jump. The figure
// faces +z, so a negative x angle lifts an arm to the front.
std::shared_ptr<const engine::AnimatorController> VisitorController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("Visitor");
        const Vec3 rest(0);
        made->AddState({"Idle_0", Pose("Idle_0", 2.4f, {{"ArmL", {rest, {0, 0, -4}, rest}},
                                                           {"ArmR", {rest, {0, 0, 4}, rest}},
                                                           {"Head", {rest, {6, 0, 0}, rest}}})});
        // Each arm swings against the leg on its own side: the left leg starts at 25 with the left
        // arm at -20, and half a cycle later they are at -25 and 20.
        made->AddState({"Walk", Pose("Walk", 0.7f, {{"LegL", {{25, 0, 0}, {-25, 0, 0}, {25, 0, 0}}},
                                                     {"LegR", {{-25, 0, 0}, {25, 0, 0}, {-25, 0, 0}}},
                                                     {"ArmL", {{-20, 0, 0}, {20, 0, 0}, {-20, 0, 0}}},
                                                     {"ArmR", {{20, 0, 0}, {-20, 0, 0}, {20, 0, 0}}}})});
        made->AddState({"Idle_1", Pose("Idle_1", 3.0f, {{"Head", {rest, {0, -35, 0}, rest, {0, 35, 0}, rest}},
                                                         {"ArmL", {{0, 0, -6}}},
                                                         {"ArmR", {{0, 0, 6}}}})});
        made->AddState({"Selfie", Pose("Selfie", 1.2f, {{"ArmR", {{-135, 0, 25}, {-140, 0, 20}, {-135, 0, 25}}},
                                                         {"Head", {{0, 0, 8}, {0, 10, 10}, {0, 0, 8}}},
                                                         {"ArmL", {{0, 0, -10}, {0, 0, -20}, {0, 0, -10}}}})});
        // Both arms at about -80 reach almost level to the front, towards the camera prop held
        // before the face.
        made->AddState({"Photo", Pose("Photo", 1.0f, {{"ArmL", {{-80, 0, 18}, {-84, 0, 18}, {-80, 0, 18}}},
                                                       {"ArmR", {{-80, 0, -18}, {-84, 0, -18}, {-80, 0, -18}}},
                                                       {"Head", {{-4, 0, 0}}}})});
        made->AddState({"Like", Pose("Like", 0.8f, {{"ArmR", {{-170, 0, 10}, {-170, 0, -10}, {-170, 0, 10}}},
                                                     {"ArmL", {{0, 0, -8}}},
                                                     {"Head", {{-8, 0, 0}, {-2, 0, 0}, {-8, 0, 0}}}})});
        // Each trigger bears the name of the state it leads to and works from any state. A new
        // state must be listed here too, or no transition leads to it.
        for (const char* trigger : {"Walk", "Idle_0", "Idle_1", "Selfie", "Photo", "Like"}) {
            made->AddTransition({engine::AnimatorController::kAnyState, trigger, trigger});
        }
        return made;
    }();
    return controller;
}

engine::GameObject* MakeVisitor(engine::Engine& engine, const Outfit& outfit, int index) {
    engine::GameObject* root = engine.CreateTemplate("Visitor " + std::to_string(index));
    // A head taller than life beside the pictures, so poses read at a glance.
    root->transform().SetLocalScale(engine::Vec3(kVisitorScale));
    using shapes::Box;
    Part(root, "LegL", {-0.16f, kHipY, 0}, Box({0.22f, kHipY, 0.24f}, outfit.trousers), {0, -kHipY / 2, 0});
    Part(root, "LegR", {0.16f, kHipY, 0}, Box({0.22f, kHipY, 0.24f}, outfit.trousers), {0, -kHipY / 2, 0});
    Part(root, "Torso", {0, kHipY - 0.05f, 0}, shapes::Cylinder(0.3f, 0.82f, 8, outfit.shirt));
    // The hair and eyes hang from this joint, so they follow when a clip turns the head.
    engine::GameObject* head = Part(root, "Head", {0, 1.78f, 0}, shapes::Sphere(0.23f, 5, 8, outfit.skin), {0, 0.2f, 0});
    Part(head, "Hair", {0, 0.36f, -0.03f}, Box({0.44f, 0.14f, 0.4f}, outfit.hair));
    // Hair down the back and eyes in front: which way a visitor faces reads from afar.
    Part(head, "HairBack", {0, 0.2f, -0.17f}, Box({0.42f, 0.34f, 0.12f}, outfit.hair));
    Part(head, "EyeL", {-0.08f, 0.24f, 0.21f}, Box({0.05f, 0.06f, 0.03f}, kEyes));
    Part(head, "EyeR", {0.08f, 0.24f, 0.21f}, Box({0.05f, 0.06f, 0.03f}, kEyes));
    engine::GameObject* armL = Part(root, "ArmL", {-0.4f, kShoulderY, 0}, Box({0.14f, 0.66f, 0.15f}, outfit.shirt),
                                    {0, -0.33f, 0});
    engine::GameObject* armR = Part(root, "ArmR", {0.4f, kShoulderY, 0}, Box({0.14f, 0.66f, 0.15f}, outfit.shirt),
                                    {0, -0.33f, 0});
    Part(armL, "HandL", {0, -0.7f, 0}, shapes::Sphere(0.09f, 3, 6, outfit.skin));
    Part(armR, "HandR", {0, -0.7f, 0}, shapes::Sphere(0.09f, 3, 6, outfit.skin));

    auto* human = root->AddComponent<Human>();
    // Fixed to the root, so it stays before the face while the arms move. The phone hangs from the
    // right arm instead and rises with it.
    engine::GameObject* camera = Part(root, "CameraProp", {0, 1.95f, 0.5f}, Box({0.36f, 0.22f, 0.16f}, kProp));
    Part(camera, "Lens", {0, 0, 0.1f}, Box({0.12f, 0.12f, 0.06f}, kLens));
    human->_flashEffect.emplace_back(Flash(camera));
    camera->SetActive(false);
    engine::GameObject* phone = Part(armR, "PhoneProp", {0, -0.8f, 0.04f}, Box({0.1f, 0.18f, 0.03f}, kProp));
    human->_flashEffect.emplace_back(Flash(phone));
    phone->SetActive(false);
    human->_cameraObject = camera;
    human->_phoneObject = phone;
    human->_myAnimator = root->AddComponent<engine::Animator>(VisitorController());
    return root;
}

}  // namespace

// Returns the templates in table order, each with its row's index in its name.
std::vector<engine::GameObject*> MakeVisitorTemplates(engine::Engine& engine) {
    std::vector<engine::GameObject*> templates;
    for (std::size_t i = 0; i < kOutfits.size(); ++i) templates.push_back(MakeVisitor(engine, kOutfits[i], static_cast<int>(i)));
    return templates;
}

}  // namespace scenes
