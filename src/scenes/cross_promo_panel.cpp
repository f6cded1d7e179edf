/*
 * Builds the promotion panel as a tree of UI objects and ties it to one player component, which
 * the caller gets back. The player sits on a holder of no height at the canvas's foot; the panel
 * under that holder carries the title, the video and the buttons. Clicks and Escape reach the
 * player through a reference tested at each call. The player reaches the video, the labels and the
 * panel's rectangle through fields filled at the end, once all of them exist.
 */
#include "scenes/cross_promo_panel.hpp"

#include <memory>

#include "kit/crosspromo/brindle_more.hpp"
#include "platform/scene3d/render_texture.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/window_stack.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/video/video_player.hpp"
#include "scenes/palette.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

constexpr float kPanelWidth = 520;
constexpr float kInset = 20;
constexpr float kTitleHeight = 40;
constexpr Vec2 kVideoSize{320, 180};
constexpr engine::ButtonStyle kAction{palette::kGreen, Color::White(), 24, 14};
constexpr engine::ButtonStyle kClose{Color{1, 1, 1, 0.15f}, Color::White(), 22, 20};

}  // namespace

Brindlewerk::CrossPromo::BrindleMore* BuildCrossPromoPanel(engine::GameObject* canvas) {
    engine::RectTransform* holder = UiBuilder::CreateRect(canvas, "CrossPromo", {kPanelWidth, 0});
    engine::Place(holder, {0.5f, 0}, {0, 0}, {kPanelWidth, 0});
    // The player is on the holder and not on the panel, so switching the panel off leaves the
    // player's own object active.
    auto* player = holder->gameObject()->AddComponent<Brindlewerk::CrossPromo::BrindleMore>();
    const engine::Ref<Brindlewerk::CrossPromo::BrindleMore> playerRef(player);

    // Pivot at the foot, so a growing height slides the panel up from the bottom edge.
    engine::Image* panel =
        UiBuilder::CreatePanelAt(holder->gameObject(), "Panel", {0.5f, 0}, {0, 0},
                                 {kPanelWidth, Brindlewerk::CrossPromo::BrindleMore::kOpenHeight}, palette::kInk, 18);
    // Cuts the contents off at the panel's edges; without it the title and video would stick out
    // while the panel is lower than its open height.
    panel->gameObject()->AddComponent<engine::RectMask2D>();
    engine::GameObject* body = panel->gameObject();

    // The title across the top; below it the video and, beside its foot, the action button.
    engine::RichLabel* title =
        UiBuilder::CreateRichLabel(body, "GameTitle", "", 28, Color::White(), engine::TextAnchor::MiddleLeft);
    // The width is 520 - 40 - 48 = 432, so the title ends at 452, short of the close button that
    // starts at 472.
    engine::Place(title, {0, 1}, {kInset, -kInset}, {kPanelWidth - 2 * kInset - 48, kTitleHeight});
    title->SetBold(true);

    const float videoTop = -kInset - kTitleHeight - 8;
    engine::Image* video =
        UiBuilder::CreatePanelAt(body, "Video", {0, 1}, {kInset, videoTop}, kVideoSize, Color::White(), 10);
    // The texture must be set before the video player is given it below: the player draws into the
    // same texture that the image shows.
    video->SetTexture(std::make_shared<engine::RenderTexture>(kVideoWidth, kVideoHeight));
    auto* videoPlayer = video->gameObject()->AddComponent<engine::VideoPlayer>();
    videoPlayer->targetTexture = video->texture();

    const float buttonLeft = kInset * 2 + kVideoSize.x;
    const Vec2 buttonSize{kPanelWidth - buttonLeft - kInset, 64};
    engine::Button* action = UiBuilder::CreateButton(body, "Action", "", buttonSize, kAction);
    // Lines the button's foot up with the video's: its top is at -68 - 180 + 64 = -184, and 64
    // lower is -248, where the video ends.
    engine::Place(action, {0, 1}, {buttonLeft, videoTop - kVideoSize.y + buttonSize.y}, buttonSize);
    // The button's own plain caption gives way to the rich label made next.
    action->gameObject()->FindChild("Text")->SetActive(false);
    engine::RichLabel* buttonTitle = UiBuilder::CreateRichLabel(action->gameObject(), "ButtonTitle", "", 22,
                                                                Color::White(), engine::TextAnchor::MiddleCenter);
    buttonTitle->raycastTarget = false;
    action->onClick.Subscribe([playerRef] {
        if (playerRef) playerRef->Click();
    });

    engine::Button* close = UiBuilder::CreateButton(body, "Close", "", {40, 40}, kClose);
    engine::Place(close, {1, 1}, {-8, -8}, {40, 40});
    UiBuilder::CreateImage(close->gameObject(), "Icon", engine::Sprite::Icon("times"), {22, 22}, Color::White());
    close->onClick.Subscribe([playerRef] {
        if (playerRef) playerRef->Hide();
    });

    // On the window stack while it is open: Escape slides it shut as its close button does.
    panel->gameObject()->AddComponent<engine::StackedWindow>()->close = [playerRef] {
        if (playerRef) playerRef->Hide();
    };

    player->CrossPromoPlayer = videoPlayer;
    player->VideoPlayerWindow = panel->gameObject()->transform().rect();
    player->GameTitle = title;
    player->ButtonTitle = buttonTitle;
    panel->gameObject()->SetActive(false);
    return player;
}

}  // namespace scenes
