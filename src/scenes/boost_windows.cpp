/*
 * Builds the speed-boost window and the three time-travel windows under the given canvas and wires
 * them to an AdsController. Each builder makes its cards, fills their bodies with labels and
 * buttons, stores the objects the controller works with in its fields and routes clicks to its
 * methods. The boost rules stay in the controller; the code here sets layout, starting state and
 * wiring. The speed window starts hidden by scale, the time-travel windows by deactivation.
 */
#include "scenes/boost_windows.hpp"

#include "platform/tween/tweens.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/ads/ads_controller.hpp"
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

constexpr Vec2 kCard{460, 440};
constexpr Vec2 kWide{300, 72};
// Two of these sit side by side: offsets of -104 and 104 are 208 apart, so a width of 196 leaves a
// gap of 12 and a total of 404 inside the 460 wide card.
constexpr Vec2 kHalf{196, 72};

// Layers a back plate, a fill stretched over it and the bolt icon, created last. Returns the fill
// and not the plate, because the fill amount is what shows progress; it starts at 0, an empty bar.
engine::Image* BoostBar(engine::GameObject* body) {
    engine::Image* back = UiBuilder::CreatePanelAt(body, "Bar", {0.5f, 1}, {0, -236}, {360, 30}, palette::kBarBack, 15);
    engine::Image* fill =
        UiBuilder::CreatePanel(back->gameObject(), "Fill", {0, 0}, {1, 1}, engine::Vec4(0), palette::kGreen, 15);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    Place(UiBuilder::CreateImage(back->gameObject(), "Bolt", engine::Sprite::Icon("bolt"), Vec2(22), palette::kInk),
          {0, 0.5f}, {18, 0}, Vec2(22));
    return fill;
}

}  // namespace

void BuildSpeedBoostWindow(engine::GameObject* canvas, AdsController& ads) {
    window_kit::Card card = window_kit::MakeCard(canvas, "SpeedBoostWindow", kCard, "tachometer", palette::kGreen,
                                                 "ui_speed_boost", "ui_speed_boost_text");
    ads.speedBoost_window = card.window;
    // Hidden by a scale of 0 while the object stays active. After SetActive(false), scaling the
    // window to 1 would not bring it up.
    card.window->transform().SetLocalScale(engine::Vec3(0));
    ads.sliderSpeed = BoostBar(card.body);
    engine::Button* close = window_kit::CloseButton(card.body);
    OnClick(close, ads, [](AdsController& a) { a.CloseSpeedBoost_window(); });
    window_kit::OnWindowStack(card.window, close, true);

    engine::RectTransform* grants = UiBuilder::CreateRect(card.body, "GrantButtons", {kCard.x, 100});
    Place(grants, {0.5f, 0}, {0, 30}, {kCard.x, 100}, Vec2(0.5f, 0));
    // One parent holds both grant buttons, so the pair can be switched through this single handle.
    ads.speedBoost_Button = grants->gameObject();
    const window_kit::ActionButton watch = window_kit::MakeActionButton(grants->gameObject(), "Watch", {-104, 14},
                                                                        kHalf, window_kit::kAdGreen, "video-camera");
    ads.SpeedWindowTitle = watch.label;
    ads.SpeedWindowAdIcon = watch.icon->gameObject();
    OnClick(watch.button, ads, [](AdsController& a) { a.GetSpeedBoost(); });
    const window_kit::ActionButton gems = window_kit::MakeActionButton(grants->gameObject(), "WithGems", {104, 14},
                                                                       kHalf, window_kit::kGemBlue, "diamond");
    // The label takes its number from the controller's constant, so it follows a change of that
    // price.
    gems.label->SetText(std::to_string(AdsController::kBoostGemPrice));
    OnClick(gems.button, ads, [](AdsController& a) { a.GetSpeedBoostWithGems(); });
}

void BuildTimeTravelWindows(engine::GameObject* canvas, AdsController& ads) {
    window_kit::Card offer = window_kit::MakeCard(canvas, "TimeTravelWindow", kCard, "hourglass-half",
                                                  window_kit::kTravelBlue, "ui_time_travel", "ui_time_travel_text");
    ads.timeTrevel_window = offer.window;
    engine::Button* close = window_kit::CloseButton(offer.body);
    ads.timeTrevel_close_bt = close->gameObject();
    OnClick(close, ads, [](AdsController& a) { a.CloseTimeTrevel(); });
    window_kit::OnWindowStack(offer.window, close);
    auto* seconds = UiBuilder::CreateRichLabel(offer.body, "Seconds", "", 44, palette::kInk, TextAnchor::MiddleCenter);
    seconds->SetBold(true);
    // Takes the text out of pointer hits, so it cannot catch a tap meant for something beneath it.
    seconds->raycastTarget = false;
    Place(seconds, {0.5f, 1}, {0, -212}, {400, 64}, Vec2(0.5f, 1));
    ads.timeTrevel_sec_text = seconds;

    // This button and the free one below fill the same place and would overlap if both were
    // active; the controller gets them as separate objects, so either can be switched off.
    const window_kit::ActionButton withAd = window_kit::MakeActionButton(offer.body, "WithAd", {0, 44}, kWide,
                                                                         window_kit::kAdGreen, "video-camera", "watch");
    ads._timeTravelAd = withAd.button->gameObject();
    const window_kit::ActionButton free =
        window_kit::MakeActionButton(offer.body, "Free", {0, 44}, kWide, window_kit::kTravelBlue, "rocket");
    ads._timeTravelNoAd = free.button->gameObject();
    ads._timeTravelNoAdText = free.label;
    // Either button makes the same call with the same seconds, so the click itself does not tell
    // the controller which one was pressed.
    for (engine::Button* button : {withAd.button, free.button}) {
        OnClick(button, ads, [](AdsController& a) { a.GetTimeTrevel(AdsController::kAdTimeTravelSeconds); });
    }
    offer.window->SetActive(false);

    window_kit::Card travel = window_kit::MakeCard(canvas, "TimeTravelAnimation", {400, 300}, "clock-o",
                                                   window_kit::kTravelBlue, "ui_time_traveling", nullptr);
    engine::Image* hourglass = UiBuilder::CreateImage(travel.body, "Hourglass", engine::Sprite::Icon("hourglass-half"),
                                                      Vec2(90), window_kit::kTravelBlue);
    Place(hourglass, {0.5f, 0.5f}, {0, -30}, Vec2(90));
    // Beyond360 keeps the full turn, which would otherwise end in the orientation it began with
    // and show no motion. Linear easing keeps the speed even, so the endless one-second loops join
    // without a visible pause.
    engine::tween::LocalRotate(hourglass->transform(), {0, 0, -360}, 1.0f, engine::RotateMode::Beyond360)
        .SetLoops(-1)
        .SetEase(engine::Ease::Linear);
    ads.timeTrevel_window_anim = travel.window;
    travel.window->SetActive(false);
    // Neither this card nor the result card gets a close button, so null is passed in its place.
    window_kit::OnWindowStack(travel.window, nullptr);

    window_kit::Card result = window_kit::MakeCard(canvas, "TimeTravelResult", kCard, "rocket", window_kit::kTravelBlue,
                                                   "ui_time_travel", nullptr);
    auto* traveled =
        UiBuilder::CreateRichLabel(result.body, "Traveled", "", 24, palette::kInkSoft, TextAnchor::MiddleCenter);
    traveled->raycastTarget = false;
    Place(traveled, {0.5f, 1}, {0, -120}, {400, 70}, Vec2(0.5f, 1));
    ads.timeTrevel_window_get_text = traveled;
    Place(UiBuilder::CreateImage(result.body, "Coin", engine::Sprite::Icon("usd"), Vec2(40), palette::kGold), {0.5f, 1},
          {-150, -252}, Vec2(40));
    ads.timeTrevel_window_howMuch_get_text = widgets::BoldLabelAt(
        result.body, "Amount", 48, palette::kInk, TextAnchor::MiddleCenter, {0.5f, 1}, {10, -240}, {260, 64});
    const window_kit::ActionButton collect =
        window_kit::MakeActionButton(result.body, "Collect", {0, 44}, kWide, palette::kGold, "usd", "ui_collect");
    OnClick(collect.button, ads, [](AdsController& a) { a.GetAward(); });
    ads.timeTrevel_window_get = result.window;
    result.window->SetActive(false);
    window_kit::OnWindowStack(result.window, nullptr);
}

}  // namespace scenes
