/*
 * Builds the modal calendar from one table of gifts and wires it to the DailyController. Each
 * table entry becomes a cell with a DailyRewardController that carries the gift's kind and value.
 * The cells are appended to the controller's list in table order, so in a list that starts empty
 * the index is the day counted from 0. The two buttons call GetReward and GetRewardX2 on that same
 * controller. The window is left hidden, and nothing here opens it.
 */
#include "scenes/daily_calendar.hpp"

#include <string>

#include "core/formatting/money_format.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/daily/daily_controller.hpp"
#include "progression/daily/daily_reward_controller.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using Kind = DailyRewardController::typeDaily;
using window_kit::OnClick;

// How value is read depends on kind: a time for the speed and time-travel gifts, a whole number
// for gems and spins.
struct Gift {
    Kind kind;
    float value;
};

// Gems, boosts, spins and time travel in turn, growing through the weeks;
// the last day gives the secret picture.
constexpr Gift kGifts[] = {
    {Kind::diamonds, 5},  {Kind::x2_speed, 300}, {Kind::spins, 1},          {Kind::time_trevel, 600},
    {Kind::diamonds, 10}, {Kind::spins, 2},      {Kind::x2_speed, 600},     {Kind::time_trevel, 1200},
    {Kind::diamonds, 15}, {Kind::spins, 3},      {Kind::x2_speed, 900},     {Kind::time_trevel, 1800},
    {Kind::diamonds, 25}, {Kind::spins, 5},      {Kind::secret_picture, 9},
};
constexpr Vec2 kCell{84, 100};
// Below the invitation, which takes two lines in the longer languages.
constexpr float kDaysTop = 180;
constexpr float kGap = 10;
// Five cells of 84 with four gaps of 10 take 460 of the card's 500 width; a sixth column would
// need 554.
constexpr int kColumns = 5;
constexpr Color kCellBack = Color::FromBytes(243, 233, 220);
constexpr Color kClaimedGreen = Color::FromBytes(46, 178, 70);

const char* GiftIcon(Kind kind) {
    switch (kind) {
        case Kind::time_trevel: return "hourglass-half";
        case Kind::x2_speed: return "tachometer";
        case Kind::spins: return "life-ring";
        case Kind::diamonds: return "diamond";
        case Kind::secret_picture: return "star";
    }
    // Reached only by a kind that has no case above, so the icon name is never null.
    return "gift";
}

// Timed gifts go through FormatTime; counts are cut to whole numbers first, since to_string on a
// float would add decimals. So 5 gems read "+5" and 2 spins "x2". The secret picture shows "?"
// whatever its value, and a kind without a case gives an empty text.
std::string GiftText(const Gift& gift) {
    switch (gift.kind) {
        case Kind::time_trevel:
        case Kind::x2_speed: return core::FormatTime(gift.value);
        case Kind::spins: return "x" + std::to_string(static_cast<int>(gift.value));
        case Kind::diamonds: return "+" + std::to_string(static_cast<int>(gift.value));
        case Kind::secret_picture: return "?";
    }
    return {};
}

DailyRewardController* BuildCell(engine::GameObject* body, int day, const Gift& gift) {
    // Centres the row on the card: the column runs from -2 to 2. Day index 7 gives column 0 and
    // row 1, so the cell lies at x 0 and y -180 - 110 = -290, and its label reads 8.
    const float column = static_cast<float>(day % kColumns) - (kColumns - 1) / 2.0f;
    const float row = static_cast<float>(day / kColumns);
    engine::Image* cell =
        UiBuilder::CreatePanelAt(body, "Day" + std::to_string(day + 1), {0.5f, 1},
                                 {column * (kCell.x + kGap), -kDaysTop - row * (kCell.y + kGap)}, kCell,
                                 gift.kind == Kind::secret_picture ? palette::kGold : kCellBack, 16);
    cell->transform().rect()->SetPivot({0.5f, 1});
    engine::GameObject* object = cell->gameObject();
    auto* giftCell = object->AddComponent<DailyRewardController>();
    giftCell->curTypeDaily = gift.kind;
    giftCell->valueReward = gift.value;
    giftCell->dayText = widgets::BoldLabelAt(object, "Day", 15, palette::kInkSoft, TextAnchor::MiddleCenter, {0.5f, 1},
                                             {0, -4}, {80, 22});
    giftCell->dayText->SetText(std::to_string(day + 1));
    const engine::SpritePtr icon = engine::Sprite::Icon(GiftIcon(gift.kind));
    engine::Image* image = UiBuilder::CreateImage(object, "Icon", icon, Vec2(36), palette::kInk);
    image->raycastTarget = false;
    Place(image, {0.5f, 0.5f}, {0, 2}, Vec2(36));
    giftCell->mainIco = image;
    // These repeat the icon names in GiftIcon, so a changed icon has to be changed in both places.
    giftCell->icoActiveX2Speed = engine::Sprite::Icon("tachometer");
    giftCell->icoActiveTimeTrevel = engine::Sprite::Icon("hourglass-half");
    giftCell->icoActiveSpin = engine::Sprite::Icon("life-ring");
    giftCell->icoActiveDiamonds = engine::Sprite::Icon("diamond");
    giftCell->icoActive = engine::Sprite::Icon("check-circle");
    giftCell->infoText = widgets::BoldLabelAt(object, "Info", 17, palette::kInkSoft, TextAnchor::MiddleCenter,
                                              {0.5f, 0}, {0, 4}, {80, 24});
    giftCell->infoText->SetText(GiftText(gift));
    giftCell->infoColorActive = palette::kAccent;
    giftCell->dayColorActive = palette::kAccent;
    return giftCell;
}

}  // namespace

void BuildDailyCalendar(engine::GameObject* canvas, DailyController& daily) {
    window_kit::Card card = window_kit::MakeModalCard(canvas, "DailyRewardPanel", {500, 640}, "calendar", kClaimedGreen,
                                                      "ui_daily_gifts", "ui_daily_gifts_text");
    for (int day = 0; day < static_cast<int>(std::size(kGifts)); ++day) {
        // Appends without clearing, so the calendar is to be built once for a controller: a second
        // call would add the same days again while MaxDayCount stayed at the table's size.
        daily.AllDailyReward.emplace_back(BuildCell(card.body, day, kGifts[day]));
    }
    // Follows the table by itself, but the layout does not: a sixteenth gift would open a fourth
    // row at y -510, close to the buttons in a card 640 high.
    daily.MaxDayCount = static_cast<std::int32_t>(std::size(kGifts));
    window_kit::ActionButton claim =
        window_kit::MakeActionButton(card.body, "Claim", {-110, 30}, {200, 68}, palette::kGreen, "gift", "ui_claim");
    daily._claimButton = claim.button->transform().rect();
    OnClick(claim.button, daily, [](DailyController& d) { d.GetReward(); });
    window_kit::ActionButton twice = window_kit::MakeActionButton(card.body, "ClaimX2", {110, 30}, {200, 68},
                                                                  window_kit::kAdGreen, "film", "ui_claim_x2");
    daily._claimX2Button = twice.button->gameObject();
    OnClick(twice.button, daily, [](DailyController& d) { d.GetRewardX2(); });
    daily.DailyRewardPanel = card.window;
    // Hidden before it is registered, so the window joins the stack closed.
    card.window->SetActive(false);
    window_kit::OnWindowStack(card.window, nullptr);  // a gift to claim: Escape leaves it
}

}  // namespace scenes
