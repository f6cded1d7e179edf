#include "scenes/tutorial_screens.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/ui/on_top_in_panel.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/palette.hpp"
#include "scenes/window_kit.hpp"
#include "text/tutorial/tutor_hand.hpp"
#include "text/tutorial/tutorial_objects.hpp"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
namespace names = text::TutorialObjects;

// The hand's picture is 120 × 160 with the fingertip at the top, 40 % from the left.
constexpr Vec2 kHandSize{54, 72};
constexpr Vec2 kFingertip{0.4f, 0.975f};
// Leaning left or right, so the hand keeps clear of a screen edge and of the caption below its control.
constexpr float kFromLowerRight = 45;
constexpr float kFromLowerLeft = -70;
constexpr float kFromLeft = -90;

constexpr engine::Color kHintBack = engine::Color::FromBytes(24, 47, 61, 235);
constexpr float kHintRadius = 16;

void BuildHand(GameObject* column) {
    engine::Image* hand =
        UiBuilder::CreateImage(column, names::kHand, engine::Sprite::Load("sprites/tutor_hand"), kHandSize);
    hand->raycastTarget = false;
    hand->transform().rect()->SetPivot(kFingertip);
    GameObject* object = hand->gameObject();
    object->AddComponent<engine::OnTopInPanel>();
    object->AddComponent<tutor_hand>();
    object->SetActive(false);
}

// A dark rounded bubble with a translated hint, letting every tap through.
GameObject* BuildHint(GameObject* parent, const char* name, const char* key, Vec2 anchor, Vec2 position, Vec2 size) {
    engine::Image* bubble = UiBuilder::CreatePanelAt(parent, name, anchor, position, size, kHintBack, kHintRadius);
    bubble->raycastTarget = false;
    engine::Label* text =
        UiBuilder::CreateLabel(bubble->gameObject(), "Text", "", 21, engine::Color::White(), TextAnchor::MiddleCenter);
    text->SetBold(true);
    text->SetBestFit(true);
    text->SetMinSize(13);
    text->SetMaxSize(21);
    text->transform().rect()->Stretch(14, 8, 14, 8);
    window_kit::Translate(text, key);
    bubble->gameObject()->SetActive(false);
    return bubble->gameObject();
}

GameObject* Control(GameObject* root, const char* name) {
    GameObject* control = root ? root->FindInChildren(name) : nullptr;
    if (!control) engine::Log::Warning(std::string("The tutorial finds no control named ") + name);
    return control;
}

void PlaceTarget(GameObject* root, const char* control, const char* name, Vec2 offset, float degrees) {
    if (GameObject* found = Control(root, control)) AddHandTarget(found, name, offset, degrees);
}

}  // namespace

GameObject* AddHandTarget(GameObject* control, const char* name, Vec2 offset, float degrees) {
    engine::RectTransform* point = UiBuilder::CreateRect(control, name, Vec2(0));
    point->SetAnchoredPosition(offset);
    point->transform().SetLocalRotation(engine::QuatFromEuler({0, 0, degrees}));
    return point->gameObject();
}

GameObject* BuildTutorial(GameObject* canvas, GameObject* column) {
    // The tap button's point is its centre: the first step moves the hand there
    // by the point's own place on the button.
    PlaceTarget(column, "AddMoneyButton", names::kBullet, Vec2(0), 0);
    PlaceTarget(column, "SpeedBoostButton", names::kX2Speed, {-20, 14}, kFromLowerLeft);
    PlaceTarget(column, "TimeTravelButton", names::kTimeTravel, {-20, 14}, kFromLowerLeft);
    PlaceTarget(column, "LuckySpinButton", names::kLuckySpin, {6, -8}, kFromLowerRight);
    PlaceTarget(column, "GalleryButton", names::kGallery, {6, -8}, kFromLowerRight);
    PlaceTarget(Control(column, "GalleryUpgrades"), "UpgradeButton", names::kGalleryUpgrade, {-40, 0}, kFromLeft);
    PlaceTarget(Control(canvas, "SpeedBoostWindow"), "Watch", names::kX2SpeedButton, {0, -10}, 0);
    PlaceTarget(Control(canvas, "LuckySpinWindow"), "SpinButton", names::kLuckySpinButton, {0, -10}, 0);
    PlaceTarget(Control(Control(canvas, "StorePanel"), "TimeTravel1h"), "Buy", names::kTimeTravelButton, {-30, 0},
                kFromLeft);

    GameObject* hints = UiBuilder::CreateRect(column, "TutorialHints", Vec2(0))->gameObject();
    hints->transform().rect()->Stretch();
    // Over the picture, between the captions of the left column's buttons and the side buttons' captions.
    BuildHint(hints, names::kBulletHint, "ui_hint_tap", {0.5f, 0.5f}, {28, 96}, {248, 84});
    BuildHint(hints, names::kFirstUpgradeHint, "ui_hint_first_upgrade", {0.5f, 0}, {0, 170}, {440, 70});
    BuildHand(column);
    return hints;
}

}  // namespace scenes
