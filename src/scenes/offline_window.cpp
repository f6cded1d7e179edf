/*
 * Builds the welcome-back card and wires it to the offline earnings object. Texts that depend on
 * the absence are created empty and their labels stored in that object's fields, for it to fill
 * in. Clicks go the other way: each button calls one of its methods, so no reward is worked out
 * here. The information hangs from the card's top edge and the buttons stand on its bottom edge.
 */
#include "scenes/offline_window.hpp"

#include "platform/ui/ui_builder.hpp"
#include "progression/offline/offline_earnings.hpp"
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

constexpr Vec2 kCard{470, 640};
constexpr Vec2 kWide{330, 70};

// A bold, empty label hung by its top edge, so y is where it starts and y - height where it ends.
// "Away" runs from -104 to -168 and "Earned" from -178 to -278, just above the tiles at -286.
engine::RichLabel* Rich(engine::GameObject* body, const char* name, float size, float y, float height) {
    auto* label = UiBuilder::CreateRichLabel(body, name, "", size, palette::kInk, TextAnchor::MiddleCenter);
    label->SetBold(true);
    label->raycastTarget = false;
    Place(label, {0.5f, 1}, {0, y}, {420, height}, Vec2(0.5f, 1));
    return label;
}

// One of the two limits, on a pale tile.
engine::Label* LimitTile(engine::GameObject* body, const char* name, float x, const char* icon) {
    engine::Image* tile =
        UiBuilder::CreatePanelAt(body, name, {0.5f, 1}, {x, -286}, {196, 66}, Color::FromBytes(244, 236, 224), 16);
    Place(UiBuilder::CreateImage(tile->gameObject(), "Icon", engine::Sprite::Icon(icon), Vec2(24), palette::kInkSoft),
          {0, 0.5f}, {12, 0}, Vec2(24));
    engine::Label* text =
        UiBuilder::CreateLabel(tile->gameObject(), "Text", "", 16, palette::kInkSoft, TextAnchor::MiddleCenter);
    // The left inset of 40 keeps the text off the icon, which takes up 12 to 36.
    text->transform().rect()->Stretch(40, 4, 8, 4);
    // Best fit lets a long translation shrink from 16 down to 10 instead of spilling out of the
    // tile.
    text->SetBestFit(true);
    text->SetMinSize(10);
    text->SetMaxSize(16);
    return text;
}

}  // namespace

void BuildOfflineWindow(engine::GameObject* canvas, progression::OfflineEarnings& offline) {
    window_kit::Card card =
        window_kit::MakeModalCard(canvas, "OfflineWindow", kCard, "moon-o", palette::kGold, "ui_welcome_back", nullptr);
    offline.offlineWindow = card.window;
    offline.timeText = Rich(card.body, "Away", 22, -104, 64);
    offline.howMuchEarnText = Rich(card.body, "Earned", 34, -178, 100);
    // The tiles are 196 wide and their positions 204 apart, which leaves 8 between them.
    offline.maxOfflineTimeText = LimitTile(card.body, "MaxTime", -102, "clock-o");
    offline.maxOfflineGearText = LimitTile(card.body, "Strength", 102, "bolt");
    engine::Button* close = window_kit::CloseButton(card.body);
    OnClick(close, offline, [](progression::OfflineEarnings& o) { o.CloseOfflineWindow(); });
    window_kit::OnWindowStack(card.window, close);

    // No text key is given for this button or the gem one: their labels go to the offline object,
    // since their wording depends on the amount earned.
    const window_kit::ActionButton ad =
        window_kit::MakeActionButton(card.body, "WithAd", {0, 184}, kWide, window_kit::kAdGreen, "video-camera");
    offline.howGetWithVideoText = ad.label;
    OnClick(ad.button, offline, [](progression::OfflineEarnings& o) { o.GetRewardWithAds(); });
    const window_kit::ActionButton gems =
        window_kit::MakeActionButton(card.body, "WithGems", {0, 104}, kWide, window_kit::kGemBlue, "diamond");
    offline.howMuchEarnTextInButton = gems.label;
    OnClick(gems.button, offline, [](progression::OfflineEarnings& o) { o.GetRewardWithCrystals(); });
    engine::Label* price = widgets::BoldLabelAt(gems.button->gameObject(), "Price", 16, Color::White(),
                                                TextAnchor::MiddleCenter, {0, 0}, {18, 6}, {28, 20});
    // Written once, at build time, from the class's own constant, so a new price needs no edit
    // here.
    price->SetText(std::to_string(progression::OfflineEarnings::kGemPrice));

    const window_kit::ActionButton plain =
        window_kit::MakeActionButton(card.body, "Claim", {0, 30}, {200, 56}, window_kit::kPlain, nullptr, "ui_claim");
    plain.label->SetColor(palette::kInk);
    // The plain claim passes 1, the amount without a bonus; the two buttons above have methods of
    // their own.
    OnClick(plain.button, offline, [](progression::OfflineEarnings& o) { o.GetOfllineReward(1); });
}

}  // namespace scenes
