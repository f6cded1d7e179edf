/*
 * Builds the full-screen ad under the kit's canvas and reports once how the player left it. Open
 * creates the backdrop, puts the panel component on it, stores the handler and texts, and lets
 * Build add the card; a rewarded panel then starts Countdown. The close button and the window
 * stack both lead to Close, which destroys the object and passes on whether the reward was earned.
 */
#include "platform/desktop_ads/ad_panel.hpp"

#include "platform/desktop_ads/promo_painting.hpp"
#include "platform/engine.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/window_stack.hpp"

namespace desktop_ads {
namespace {

// The kit places its widgets by their centres.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using engine::Vec4;

constexpr Color kBackdrop{0.07f, 0.08f, 0.12f, 0.97f};
constexpr Color kCard{0.98f, 0.96f, 0.91f, 1};
constexpr Color kInk{0.16f, 0.15f, 0.2f, 1};
constexpr Color kSoftInk{0.36f, 0.35f, 0.4f, 1};
constexpr Color kAccent{0.93f, 0.52f, 0.2f, 1};
constexpr Color kEarned{0.27f, 0.64f, 0.36f, 1};

// Fills the first {0} of a translated text: "Reward in {0} s" with 5 becomes "Reward in 5 s". A
// text without the mark comes back unchanged.
std::string WithSeconds(std::string text, int seconds) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
    return text;
}

}  // namespace

AdPanel* AdPanel::Open(KitUi& ui, bool withReward, ClosedHandler onClosed) {
    // The backdrop catches every pointer, so the game beneath stays untouched.
    engine::Image* backdrop = UiBuilder::CreatePanel(&ui.Canvas(), withReward ? "RewardedAd" : "InterstitialAd", {0, 0},
                                                     {1, 1}, Vec4(0), kBackdrop);
    auto* panel = backdrop->gameObject()->AddComponent<AdPanel>();
    // The window stack's callback holds a Ref and tests it, so it does nothing once the panel is
    // gone.
    engine::Ref<AdPanel> self(panel);
    backdrop->gameObject()->AddComponent<engine::StackedWindow>()->close = [self] {
        if (self) self->Close();
    };
    // Build reads withReward_ to decide whether to make the countdown, so this has to be set
    // before it runs.
    panel->withReward_ = withReward;
    panel->onClosed_ = std::move(onClosed);
    panel->rewardInText_ = ui.Text("ui_ad_reward_in");
    panel->rewardReadyText_ = ui.Text("ui_ad_reward_ready");
    panel->Build(ui);
    // Starting a task runs its first step at once, and that step writes to countdown_, so Build
    // must have finished.
    if (withReward) panel->StartTask(panel->Countdown());
    return panel;
}

void AdPanel::Build(KitUi& ui) {
    engine::Image* card = UiBuilder::CreatePanelAt(gameObject(), "Card", {0.5f, 0.5f}, {0, 0}, {480, 800}, kCard, 28);
    engine::GameObject* body = card->gameObject();

    engine::Image* tag = UiBuilder::CreatePanelAt(body, "AdTag", {0, 1}, {24, -26}, {80, 36}, kInk, 10);
    tag->raycastTarget = false;
    UiBuilder::CreateLabel(tag->gameObject(), "Text", ui.Text("ui_ad"), 20, Color::White())->SetBold(true);

    engine::ButtonStyle closeStyle{{kInk.r, kInk.g, kInk.b, 0.85f}, Color::White(), 34, 28};
    closeButton_ = UiBuilder::CreateButton(body, "Close", "\u00D7", {56, 56}, closeStyle);
    // The centre sits 44 in from the card's top right corner; half the 56 button is 28, which
    // leaves a margin of 16.
    engine::Place(closeButton_.get(), {1, 1}, {-44, -44}, {56, 56}, kCentre);
    closeButton_->onClick.Subscribe([this] { Close(); });

    engine::RectTransform* painting = UiBuilder::CreateRect(body, "Painting", {340, 380});
    engine::Place(painting, {0.5f, 1}, {0, -300}, {340, 380}, kCentre);
    BuildPromoPainting(*painting);

    engine::Label* title = UiBuilder::CreateLabel(body, "Title", ui.Text("ui_ad_promo_title"), 34, kInk);
    engine::Place(title, {0.5f, 1}, {0, -560}, {430, 90}, kCentre);
    title->SetBold(true);
    engine::Label* text =
        UiBuilder::CreateLabel(body, "Text", ui.Text("ui_ad_promo_text"), 21, kSoftInk, TextAnchor::UpperCenter);
    engine::Place(text, {0.5f, 1}, {0, -660}, {420, 100}, kCentre);

    // An interstitial stops here, so countdown_ and countdownPill_ stay null and Countdown must
    // not be started for it.
    if (!withReward_) return;
    engine::Image* pill = UiBuilder::CreatePanelAt(body, "Countdown", {0.5f, 0}, {0, 35}, {420, 50}, kAccent, 25);
    pill->raycastTarget = false;
    countdownPill_ = pill;
    countdown_ = UiBuilder::CreateLabel(pill->gameObject(), "Text", "", 24, Color::White());
    countdown_->SetBold(true);
}

// Shows 5, 4, 3, 2, 1 for one real second each, then marks the reward as earned with secondsLeft_
// at 0. Closing the panel destroys its object and ends the task, so an early close leaves
// rewardEarned_ false.
engine::TimedTask AdPanel::Countdown() {
    for (secondsLeft_ = kRewardSeconds; secondsLeft_ > 0; --secondsLeft_) {
        countdown_->SetText(WithSeconds(rewardInText_, secondsLeft_));
        co_await engine::WaitForSecondsRealtime(1);
    }
    rewardEarned_ = true;
    countdown_->SetText(rewardReadyText_);
    countdownPill_->SetColor(kEarned);
}

void AdPanel::Close() {
    // A second call, say from Escape after the button, is ignored, so the handler runs at most
    // once.
    if (closed_) return;
    closed_ = true;
    engine::Engine::Current().Destroy(gameObject());
    // Moved out first: the handler may open the next ad.
    auto onClosed = std::move(onClosed_);
    if (onClosed) onClosed(withReward_ && rewardEarned_);
}

}  // namespace desktop_ads
