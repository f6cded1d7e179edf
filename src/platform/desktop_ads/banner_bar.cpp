/*
 * Builds the banner under the kit's canvas and handles its two ways of leaving the screen. Open
 * lays out the bar with icon, tag, title and close button; the button calls Close, which takes the
 * bar away through Remove and then runs the handler, while Remove called directly drops the
 * handler unused.
 */
#include "platform/desktop_ads/banner_bar.hpp"

#include "platform/engine.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/ui_builder.hpp"

namespace desktop_ads {
namespace {

// The kit places its widgets by their centres.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec4;

constexpr Color kBar{0.16f, 0.15f, 0.2f, 0.96f};
constexpr Color kAccent{0.93f, 0.52f, 0.2f, 1};

}  // namespace

BannerBar* BannerBar::Open(KitUi& ui, std::function<void()> onClosed) {
    engine::Image* bar = UiBuilder::CreatePanel(&ui.Canvas(), "BannerAd", {0, 0}, {1, 0}, Vec4(0), kBar);
    engine::RectTransform* barRect = bar->gameObject()->transform().rect();
    // The bar is stretched between the left and right edges, so its horizontal values are kept.
    // Only the height is set, to 96, and the centre is raised by half of that, 48, to rest the bar
    // on the bottom edge.
    barRect->SetSizeDelta({barRect->sizeDelta().x, kHeight});
    barRect->SetAnchoredPosition({barRect->anchoredPosition().x, kHeight * 0.5f});
    auto* banner = bar->gameObject()->AddComponent<BannerBar>();
    banner->onClosed_ = std::move(onClosed);
    engine::GameObject* body = bar->gameObject();

    engine::Image* icon = UiBuilder::CreateImage(body, "Icon", engine::Sprite::Icon("paint-brush"), {56, 56}, kAccent);
    engine::Place(icon, {0, 0.5f}, {52, 0}, {56, 56}, kCentre);
    icon->SetPreserveAspect(true);
    icon->raycastTarget = false;

    engine::Image* tag = UiBuilder::CreatePanelAt(body, "AdTag", {0, 1}, {92, -8}, {56, 24}, kAccent, 6);
    tag->raycastTarget = false;
    UiBuilder::CreateLabel(tag->gameObject(), "Text", ui.Text("ui_ad"), 15, Color::White())->SetBold(true);

    engine::Label* title =
        UiBuilder::CreateLabel(body, "Title", ui.Text("ui_ad_promo_title"), 22, Color::White(), TextAnchor::MiddleLeft);
    engine::Place(title, {0.5f, 0.5f}, {10, -10}, {330, 56}, kCentre);
    title->SetBold(true);
    title->SetBestFit(true);
    // Caps the fitted text at 22, the size the label was created with.
    title->SetMaxSize(22);

    engine::ButtonStyle closeStyle{{1, 1, 1, 0.15f}, Color::White(), 30, 24};
    banner->closeButton_ = UiBuilder::CreateButton(body, "Close", "\u00D7", {48, 48}, closeStyle);
    engine::Place(banner->closeButton_.get(), {1, 0.5f}, {-40, 0}, {48, 48}, kCentre);
    banner->closeButton_->onClick.Subscribe([banner] { banner->Close(); });
    return banner;
}

void BannerBar::Close() {
    // Taken out before Remove, which clears the member; otherwise there would be nobody left to
    // tell. The handler runs last, after the bar's removal was requested, so it may open a new
    // banner.
    auto onClosed = std::move(onClosed_);
    Remove();
    if (onClosed) onClosed();
}

void BannerBar::Remove() {
    // With the handler dropped, a later Close on this bar tells no one.
    onClosed_ = nullptr;
    engine::Engine::Current().Destroy(gameObject());
}

}  // namespace desktop_ads
