/*
 * Builds the controls around the picture that give the player rewards: a column of round buttons
 * at the right, a tap-upgrade panel at the left, and a ring that shows the tap boost on the
 * add-money button. Clicks go to AdsController or to the store panel, and the labels and objects
 * they update are stored in the controllers' fields. The tap-upgrade panel owns no upgrade of its
 * own: it reads and buys through callbacks into a row of the upgrades tab, so those rows must be
 * registered in the UiController first. The boost ring is built by a separate call, which needs
 * the add-money button to exist.
 */
#include "scenes/reward_controls.hpp"

#include "game/ui_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builder.hpp"
#include "production/ui_upgrade_container.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/store/store_panel.hpp"
#include "progression/tap/tap_boost.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using window_kit::OnClick;

constexpr float kRound = 66;
constexpr float kCaptionSize = 14;

// A round button at the right edge with an icon and a caption below it.
engine::Button* SideButton(engine::GameObject* canvas, const char* name, float y, Color color, const char* icon,
                           const char* captionKey) {
    engine::ButtonStyle style;
    style.background = color;
    // Half the side as corner radius turns the square into a circle.
    style.cornerRadius = kRound / 2;
    engine::Button* button = UiBuilder::CreateButton(canvas, name, "", Vec2(kRound), style);
    // Anchor and pivot are both the top right corner, so y places the button's top edge below the
    // canvas's top and -20 is the gap at the right.
    Place(button, {1, 1}, {-20, y}, Vec2(kRound), Vec2(1, 1));
    Place(UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon(icon), Vec2(34), Color::White()),
          {0.5f, 0.5f}, Vec2(0), Vec2(34));
    // Up to two lines under the button, so longer names stay readable.
    engine::Label* caption =
        Place(UiBuilder::CreateLabel(button->gameObject(), "Caption", "", kCaptionSize, palette::kInk,
                                     TextAnchor::UpperCenter),
              {0.5f, 0}, {0, -2}, {112, 32}, Vec2(0.5f, 1));
    caption->SetBold(true);
    // Best fit may bring the caption from 14 down to 11, and the tighter line spacing helps two
    // lines fit the 32-high box.
    caption->SetBestFit(true);
    caption->SetMinSize(11);
    caption->SetMaxSize(kCaptionSize);
    caption->SetLineSpacing(0.85f);
    window_kit::Translate(caption, captionKey);
    return button;
}

// A pill over the speed button's top edge with the boost's time left.
void BoostTimeLeft(engine::Button* speed, AdsController& ads) {
    engine::Image* pill =
        UiBuilder::CreatePanelAt(speed->gameObject(), "TimeLeft", {0.5f, 1}, {0, 10}, {64, 24}, palette::kInk, 12);
    // The pill lies over the speed button, so it lets taps through to it.
    pill->raycastTarget = false;
    // The controller gets the label, while the object hidden below is the label's parent. Showing
    // the time therefore means activating the pill, not just setting the text.
    ads.speedBoostTimeText =
        widgets::BoldLabel(pill->gameObject(), "Text", 16, Color::White(), TextAnchor::MiddleCenter);
    pill->gameObject()->SetActive(false);
}

void BuildSideButtons(engine::GameObject* canvas, AdsController& ads, progression::StorePanel& store) {
    // The buttons start 156, 252 and 348 below the top. The step of 96 is the 66 of a button plus
    // 30 left for its caption.
    engine::Button* speed =
        SideButton(canvas, "SpeedBoostButton", -156, palette::kGreen, "tachometer", "ui_speed_boost");
    OnClick(speed, ads, [](AdsController& a) { a.OpenSpeedBoost_window(); });
    BoostTimeLeft(speed, ads);
    // The store opens at its time travels, the one for an ad first.
    OnClick(SideButton(canvas, "TimeTravelButton", -252, window_kit::kTravelBlue, "hourglass-half", "ui_time_travel"),
            store, [](progression::StorePanel& s) { s.OpenStoreTimeTrevel(); });
    OnClick(SideButton(canvas, "StoreButton", -348, palette::kAccent, "shopping-cart", "ui_store"), store,
            [](progression::StorePanel& s) { s.OpenStore(); });
}

// One variant of the panel: a button filling it.
engine::Button* PanelVariant(engine::GameObject* panel, const char* name, Color color) {
    // The variants share one size and place, so they lie exactly on each other and just one should
    // be active at a time.
    engine::ButtonStyle style;
    style.background = color;
    style.cornerRadius = 16;
    engine::Button* button = UiBuilder::CreateButton(panel, name, "", {118, 64}, style);
    Place(button, {0.5f, 0}, {0, 6}, {118, 64}, Vec2(0.5f, 0));
    return button;
}

// Money is the variant shown at first and the ad one starts hidden; the controller holds both
// objects so that it can swap them.
void BuildTapUpgradePanel(engine::GameObject* canvas, AdsController& ads, UiController& ui) {
    // Both anchors are the same corner, so the panel does not stretch with the canvas and takes
    // its size from Place.
    engine::Image* panel =
        Place(UiBuilder::CreatePanel(canvas, "TapUpgradePanel", {0, 1}, {0, 1}, engine::Vec4(0), palette::kPanel, 20),
              {0, 1}, {14, -214}, {130, 104});
    engine::GameObject* body = panel->gameObject();
    engine::Label* caption = widgets::BoldLabelAt(body, "Caption", 15, palette::kInkSoft, TextAnchor::MiddleCenter,
                                                  {0.5f, 1}, {0, -6}, {120, 24});
    window_kit::Translate(caption, "ui_per_tap");

    engine::Button* money = PanelVariant(body, "WithMoney", palette::kGold);
    Place(UiBuilder::CreateImage(money->gameObject(), "Coin", engine::Sprite::Icon("usd"), Vec2(18), Color::White()),
          {0, 0}, {12, 10}, Vec2(18));
    engine::Label* cost =
        UiBuilder::CreateLabel(money->gameObject(), "Cost", "", 19, Color::White(), TextAnchor::MiddleLeft);
    cost->SetBold(true);
    // With wrapping off and best fit on, a long price stays on one line and shrinks from 19 to no
    // less than 10.
    cost->SetWrap(false);
    cost->SetBestFit(true);
    cost->SetMinSize(10);
    cost->SetMaxSize(19);
    cost->transform().rect()->Stretch(10, 4, 6, 4);
    ads.costUpgrade = cost;
    ads.ammoUpgradePanel_money = money->gameObject();

    engine::Button* withAd = PanelVariant(body, "WithAd", window_kit::kAdGreen);
    Place(UiBuilder::CreateImage(withAd->gameObject(), "Camera", engine::Sprite::Icon("video-camera"), Vec2(28),
                                 Color::White()),
          {0, 0.5f}, {14, 0}, Vec2(28));
    widgets::BoldLabelAt(withAd->gameObject(), "Times2", 26, Color::White(), TextAnchor::MiddleRight, {1, 0.5f},
                         {-14, 0}, {60, 40})
        ->SetText("x2");
    ads.ammoUpgradePanel_ads = withAd->gameObject();
    withAd->gameObject()->SetActive(false);

    // Both variants call the same method, which is not told which button was pressed, so the
    // controller has to know for itself how the upgrade is paid for.
    for (engine::Button* button : {money, withAd}) {
        OnClick(button, ads, [](AdsController& a) { a.GetUpgradeAmmo(); });
    }
    // The panel buys through the money-per-tap button of the upgrades tab.
    for (const auto& row : ui.allUiUpgradeContainer) {
        // Empty entries and rows of other types are skipped. If no row matches, the callbacks are
        // left as they were.
        if (!row || row->curTypeUpgrade != UiUpgradeContainer::typeUpgrade::tapOnCell) continue;
        // The lambdas outlive this loop, so they capture their own reference instead of the loop
        // variable. It tests false once the row is gone; level and price then read as 0, and
        // writing or buying does nothing.
        engine::Ref<UiUpgradeContainer> tap = row;
        // The order is positional: read the level, write the level, read the price, buy.
        ads._AmmoUpgrade = {
            [tap] { return tap ? tap->lvlUpgrade : 0; },
            [tap](std::int32_t value) {
                if (tap) tap->lvlUpgrade = value;
            },
            [tap] { return tap ? tap->GetPrice(UiUpgradeContainer::typeUpgrade::tapOnCell) : 0.0f; },
            [tap] {
                if (tap) tap->Upgrade();
            },
        };
    }
}

// Pulse swells the child named "Icon" from 1 to 1.25 at 0.25 and back to 1 at 0.5. The first and
// last keys are equal, so the loop has no jump, and the name must match a child of the object that
// gets the animator.
std::shared_ptr<const engine::AnimatorController> AddMoneyAnimator() {
    auto pulse = std::make_shared<engine::AnimationClip>("Pulse", engine::WrapMode::Loop);
    pulse->AddScaleKey(0, engine::Vec3(1), "Icon");
    pulse->AddScaleKey(0.25f, engine::Vec3(1.25f), "Icon");
    pulse->AddScaleKey(0.5f, engine::Vec3(1), "Icon");
    auto controller = std::make_shared<engine::AnimatorController>("AddMoneyButton");
    // A state without a clip, so nothing is animated at rest.
    controller->AddState({"Brain", nullptr});
    controller->AddState({"Pulse", pulse});
    return controller;
}

}  // namespace

void BuildTapBoostTimer(UiController& ui, progression::TapBoost& boost) {
    // Without the button the boost's fields and its callback stay unset, so the button has to be
    // built first.
    if (!ui.addMoneyButton) return;
    engine::GameObject* button = ui.addMoneyButton->gameObject();
    // The negative offset makes the panel stick out 6 beyond the button on each side; that rim is
    // the visible ring.
    engine::Image* timer = UiBuilder::CreatePanel(button, "BoostTimer", {0, 0}, {1, 1}, engine::Vec4(-6),
                                                  Color::FromBytes(232, 93, 74, 200), 46);
    timer->SetType(engine::ImageType::Filled);
    timer->SetFillMethod(engine::FillMethod::Radial360);
    // The fill is measured round a full circle starting at the top, like a clock face.
    timer->SetFillOrigin(engine::kRadialTop);
    timer->raycastTarget = false;
    // Behind the button's face, so the ring shows round its edge.
    timer->gameObject()->SetAsFirstSibling();
    timer->gameObject()->SetActive(false);
    boost._addMoneyTimer = timer;
    boost._addMoneyButton = button->AddComponent<engine::Animator>(AddMoneyAnimator());
    // The callback is kept by the boost, so it holds a checked reference and does nothing once the
    // controller is gone.
    engine::Ref<UiController> controller(&ui);
    boost.updateProductionText = [controller](bool onlyUpdate) {
        if (controller) controller->UpdateProductionText(onlyUpdate);
    };
}

void BuildRewardControls(engine::GameObject* canvas, AdsController& ads, progression::StorePanel& store,
                         UiController& ui) {
    BuildSideButtons(canvas, ads, store);
    BuildTapUpgradePanel(canvas, ads, ui);
}

}  // namespace scenes
