/*
 * Builds the store window in a hidden state and hands its root and scroll view to the StorePanel.
 * Every gem row starts from an Offer, whose fields feed both the card on screen and the
 * GetBoostWithGems component that handles the purchase, so the two agree. The ad rows use the same
 * card but call the AdsController. BuildTutorial finds StorePanel, TimeTravel1h and Buy by these
 * object names, so the store has to be built first, and a renamed object leaves the tutorial hand
 * without its target.
 */
#include "scenes/store_screen.hpp"

#include <string>

#include "core/formatting/money_format.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/store/get_boost_with_gems.hpp"
#include "progression/store/store_panel.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using Boost = GetBoostWithGems::typeBoost;
using window_kit::OnClick;

constexpr Vec2 kCard{500, 720};
constexpr float kRowHeight = 96;
constexpr float kHeaderHeight = 44;
constexpr Vec2 kPrice{118, 58};

// One gem offer. The unit of value depends on type: money for earn, a number of turns for spin,
// seconds for timeTrevel. The name becomes the row's object name and is not shown; titleKey is
// what the player reads, once translated.
struct Offer {
    const char* name;
    Boost type;
    double value;
    std::int32_t gems;
    const char* icon;
    Color color;
    const char* titleKey;
};

// What a row gives, under its title: money, turns or the travel's length.
std::string OfferDetail(const Offer& offer) {
    switch (offer.type) {
        case Boost::earn: return "+" + core::FormattingNum(offer.value);
        // The cast keeps the decimals away: 3.0 gives "+3", while std::to_string on the double
        // itself would give "+3.000000".
        case Boost::spin: return "+" + std::to_string(static_cast<int>(offer.value));
        case Boost::timeTrevel: return core::FormatTime(static_cast<float>(offer.value));
    }
    // Reached only when type is none of the three cases; the detail line is then blank.
    return {};
}

// An empty strip in the list. The height is given both to the rect and to the layout element, so
// the strip's own size and the height it asks of the list stay equal.
engine::GameObject* Row(engine::GameObject* content, const char* name, float height) {
    engine::GameObject* row = engine::Engine::Current().CreateObject(name, content);
    row->AddComponent<engine::RectTransform>()->SetSizeDelta({0, height});
    row->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
    return row;
}

void Header(engine::GameObject* content, const char* name, const char* key) {
    engine::GameObject* row = Row(content, name, kHeaderHeight);
    engine::Label* label = widgets::BoldLabel(row, "Text", 22, palette::kInkSoft, TextAnchor::MiddleLeft);
    label->transform().rect()->Stretch(12, 0, 12, 0);
    window_kit::Translate(label, key);
}

// What a caller still needs after the card is built: the button to attach a click to, and the
// label to translate when the price is a word instead of a number. The struct owns neither.
struct ItemButton {
    engine::Button* button = nullptr;
    engine::Label* price = nullptr;
};

// A card with an icon, a title, a detail line and a price button.
ItemButton ItemCard(engine::GameObject* row, const char* icon, Color color, const char* titleKey,
                    const std::string& detail, Color buttonColor, const char* buttonIcon, const std::string& price) {
    engine::GameObject* card =
        UiBuilder::CreatePanel(row, "Card", {0, 0}, {1, 1}, engine::Vec4(0), Color::White(), 18)->gameObject();
    widgets::IconDisc(card, "IconDisc", 12, 70, Color::FromBytes(246, 238, 226), icon, color);
    // Title and detail stack from the card's top: 14 to 44, then 50 to 80, within a row of 96.
    // Both start at 96, past the disc that ends at 12 + 70 = 82, and end at 316. The button takes
    // the last 130, so a card narrower than 446 would make them overlap.
    window_kit::Translate(
        widgets::BoldLabelAt(card, "Title", 21, palette::kInk, TextAnchor::MiddleLeft, {0, 1}, {96, -14}, {220, 30}),
        titleKey);
    widgets::BoldLabelAt(card, "Detail", 19, palette::kInkSoft, TextAnchor::MiddleLeft, {0, 1}, {96, -50}, {220, 30})
        ->SetText(detail);
    engine::ButtonStyle style;
    style.background = buttonColor;
    style.cornerRadius = 16;
    engine::Button* button = UiBuilder::CreateButton(card, "Buy", "", kPrice, style);
    Place(button, {1, 0.5f}, {-12, 0}, kPrice);
    Place(UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon(buttonIcon), Vec2(22),
                                 Color::White()),
          {0, 0.5f}, {14, 0}, Vec2(22));
    // The label is 118 - 50 = 68 wide and ends 12 from the button's right edge, so it starts at
    // 38, just past the icon that covers 14 to 36. A longer price shrinks to fit.
    engine::Label* label = widgets::BoldLabelAt(button->gameObject(), "Price", 24, Color::White(),
                                                TextAnchor::MiddleRight, {1, 0.5f}, {-12, 0}, {kPrice.x - 50, 40});
    label->SetText(price);
    return {button, label};
}

// The component sits on the row itself and must have its cost, value and type before a click can
// reach Buy(), which takes no arguments. The handler captures nothing and gets the component from
// OnClick.
void OfferRow(engine::GameObject* content, const Offer& offer) {
    engine::GameObject* row = Row(content, offer.name, kRowHeight);
    auto* item = row->AddComponent<GetBoostWithGems>();
    item->costGems = offer.gems;
    item->valueReward = offer.value;
    item->curType = offer.type;
    const ItemButton buy = ItemCard(row, offer.icon, offer.color, offer.titleKey, OfferDetail(offer),
                                    window_kit::kGemBlue, "diamond", std::to_string(offer.gems));
    OnClick(buy.button, *item, [](GetBoostWithGems& i) { i.Buy(); });
}

// Five minutes of income for an ad; the offer window takes it from there.
void AdTimeTravelRow(engine::GameObject* content, AdsController& ads) {
    engine::GameObject* row = Row(content, "TimeTravelAd", kRowHeight);
    const ItemButton watch =
        ItemCard(row, "hourglass-half", window_kit::kTravelBlue, "ui_time_travel",
                 core::FormatTime(AdsController::kAdTimeTravelSeconds), window_kit::kAdGreen, "video-camera", "");
    // The card was made with an empty price, so this key supplies the button's whole text.
    window_kit::Translate(watch.price, "watch");
    // The same constant is shown in the detail line and passed to the call, so the promised time
    // and the requested time cannot drift apart.
    OnClick(watch.button, ads, [](AdsController& a) { a.OpenTimeTrevel(AdsController::kAdTimeTravelSeconds); });
}

// Shows kAdGems as the reward, but the click passes no amount: GetDiamondsAds() decides what to
// give, so a new figure belongs in AdsController and not here.
void FreeGemsRow(engine::GameObject* content, AdsController& ads) {
    engine::GameObject* row = Row(content, "FreeGems", kRowHeight);
    const ItemButton watch =
        ItemCard(row, "diamond", palette::kGem, "ui_store_gems", "+" + std::to_string(AdsController::kAdGems),
                 window_kit::kAdGreen, "video-camera", "");
    window_kit::Translate(watch.price, "watch");
    OnClick(watch.button, ads, [](AdsController& a) { a.GetDiamondsAds(); });
}

}  // namespace

void BuildStoreScreen(engine::GameObject* canvas, progression::StorePanel& store, AdsController& ads) {
    // This full-canvas dimmer is the window's root: the card is its child, so scaling it shows or
    // hides backdrop and card together.
    engine::Image* dim =
        UiBuilder::CreatePanel(canvas, "StorePanel", {0, 0}, {1, 1}, engine::Vec4(0), window_kit::kDim);
    store.storePanel = dim->gameObject();
    window_kit::Card card =
        window_kit::MakeCard(dim->gameObject(), "Card", kCard, "shopping-cart", palette::kAccent, "ui_store", nullptr);
    card.window->transform().rect()->SetAnchoredPosition({0, -30});
    engine::Button* close = window_kit::CloseButton(card.body);
    OnClick(close, store, [](progression::StorePanel& s) { s.CloseStore(); });

    const engine::ScrollList list =
        UiBuilder::CreateScrollList(card.body, "Items", {0, 0}, {1, 1}, engine::Vec4(14, 14, 14, 110), 8);
    store.storePanelSR = list.scrollRect;
    engine::GameObject* content = list.content->gameObject();
    // Read a line as name, type, value, gems, then looks: SpinPack gives 3 turns for 15 gems and
    // its card shows "+3".
    const Offer boosts[] = {
        {"MoneyPack", Boost::earn, 100000, 25, "money", palette::kGold, "ui_money"},
        {"SpinPack", Boost::spin, 3, 15, "refresh", palette::kAccent, "ui_store_spins"},
    };
    // Values are in seconds, so 4 * 3600 = 14400 stands for four hours.
    const Offer travels[] = {
        {"TimeTravel1h", Boost::timeTrevel, 3600, 20, "hourglass-half", window_kit::kTravelBlue, "ui_time_travel"},
        {"TimeTravel4h", Boost::timeTrevel, 4 * 3600, 60, "hourglass-half", window_kit::kTravelBlue, "ui_time_travel"},
        {"TimeTravel12h", Boost::timeTrevel, 12 * 3600, 150, "rocket", window_kit::kTravelBlue, "ui_time_travel"},
        {"TimeTravel24h", Boost::timeTrevel, 24 * 3600, 250, "rocket", window_kit::kTravelBlue, "ui_time_travel"},
    };
    // Rows appear in the order they are created, so these calls set the list's order; the ad
    // travel comes ahead of the paid ones.
    Header(content, "BoostsHeader", "ui_store_boosts");
    for (const Offer& offer : boosts) OfferRow(content, offer);
    Header(content, "GemsHeader", "ui_free_gems");
    FreeGemsRow(content, ads);
    Header(content, "TimeTravelHeader", "ui_time_travel");
    AdTimeTravelRow(content, ads);
    for (const Offer& offer : travels) OfferRow(content, offer);

    // Hidden by a zero scale and not by SetActive(false), so the objects stay active while out of
    // sight. Code that asks whether the store is open cannot go by the active flag.
    store.storePanel->transform().SetLocalScale(engine::Vec3(0));
    window_kit::OnWindowStack(store.storePanel.get(), close, true);
}

}  // namespace scenes
