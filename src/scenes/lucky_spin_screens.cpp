/*
 * Builds the lucky spin's round button, its wheel window and its two prize panels, and stores
 * their parts in LuckySpinController, whose methods the clicks call. BuildLuckySpinScreens puts
 * the wheel, the turn buttons, the close button and the prize panel on one card in that order,
 * then the final panel straight on the canvas. The wheel's faces are read from
 * progression::PrizeAt, so the drawing follows the prizes assigned to the landing angles. The
 * wheel window is hidden by a scale of zero, the two panels by being switched off.
 */
#include "scenes/lucky_spin_screens.hpp"

#include <cmath>
#include <string>

#include "platform/ui/ui_builder.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "progression/spin/spin_sectors.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using progression::SpinPrizeKind;
using window_kit::OnClick;

constexpr Color kSpinViolet = Color::FromBytes(112, 78, 190);
constexpr float kWheel = 380;
// Tied to the twelve sectors made in BuildWheel and to the fill of one twelfth in BuildSector: 12
// * 30 = 360. Changing one of them alone leaves gaps or overlaps.
constexpr float kSectorDegrees = 30;
constexpr float kPi = 3.14159265f;
constexpr Color kSectorColors[] = {Color::FromBytes(255, 206, 84), Color::FromBytes(94, 186, 230),
                                   Color::FromBytes(240, 120, 100), Color::FromBytes(120, 200, 130)};

// A kind without a case ends at the question mark, so its sector still gets an icon.
// BuildLuckySpinScreens loads the same four names as sprites for the controller; change both
// together.
const char* PrizeIcon(SpinPrizeKind kind) {
    switch (kind) {
        case SpinPrizeKind::TimeTravel: return "hourglass-half";
        case SpinPrizeKind::Gems: return "diamond";
        case SpinPrizeKind::FreeTurn: return "refresh";
        case SpinPrizeKind::SpeedBoost: return "tachometer";
    }
    return "question";
}

// Sector k holds the prize of the landing value -30k: the wheel turned by
// that value brings it under the pointer at the top.
void BuildSector(engine::GameObject* wheel, int k) {
    // Angles grow anticlockwise from the top, so sector 1 lies just left of the pointer and sector
    // 11 just right of it.
    const float centre = kSectorDegrees * static_cast<float>(k);
    engine::Image* slice = UiBuilder::CreatePanel(wheel, "Sector" + std::to_string(k), {0, 0}, {1, 1}, engine::Vec4(0),
                                                  kSectorColors[k % 4], kWheel / 2);
    slice->raycastTarget = false;
    slice->SetType(engine::ImageType::Filled);
    slice->SetFillMethod(engine::FillMethod::Radial360);
    slice->SetFillOrigin(engine::kRadialTop);
    // Each slice is a full disc showing one twelfth. For sector 2 the fill covers 0 to -30
    // degrees; turned by 60 + 15 = 75 it covers 75 to 45, with its middle at 60.
    slice->SetFillAmount(1.0f / 12.0f);
    // The fill runs clockwise from the top; half a sector back puts its middle on the centre line.
    slice->transform().SetLocalEulerAngles({0, 0, centre + kSectorDegrees / 2});

    // The sign flips because the wheel has to turn back by the sector's angle: sector 2 is drawn
    // at 60 and asks for the prize at -60.
    const progression::SpinPrize prize = progression::PrizeAt(-centre);
    engine::RectTransform* spoke = UiBuilder::CreateRect(wheel, "Prize" + std::to_string(k), Vec2(70, 90));
    // The prize sits 380 * 0.34 = 129.2 from the hub, inside the wheel's radius of 190. Sector 2
    // at 60 degrees gets about x = -112, y = 65, up and to the left.
    const float radians = centre * kPi / 180;
    spoke->SetAnchoredPosition({-std::sin(radians) * kWheel * 0.34f, std::cos(radians) * kWheel * 0.34f});
    // The prize leans with its sector. When the wheel has turned by -centre the two angles cancel
    // and the prize stands upright under the pointer.
    spoke->gameObject()->transform().SetLocalEulerAngles({0, 0, centre});
    widgets::GlyphAt(spoke->gameObject(), "Icon", PrizeIcon(prize.kind), 30, palette::kInk, {0.5f, 1}, {0, -4});
    // The cast to int cuts off any fraction of the value; it does not round.
    widgets::BoldLabelAt(spoke->gameObject(), "Value", 22, palette::kInk, TextAnchor::MiddleCenter, {0.5f, 0}, {0, 14},
                         {70, 30})
        ->SetText(std::to_string(static_cast<int>(prize.value)));
}

void BuildWheel(engine::GameObject* body, LuckySpinController& spin) {
    // The rim is 404 wide and shows as a ring of 12 around the wheel. Only its child goes to the
    // controller as spinGO, so the rim and the pointer fixed to it stay still during a turn.
    engine::Image* rim =
        UiBuilder::CreatePanelAt(body, "Rim", {0.5f, 1}, {0, -110}, Vec2(kWheel + 24), palette::kInk, kWheel / 2 + 12);
    rim->raycastTarget = false;
    engine::RectTransform* wheel = UiBuilder::CreateRect(rim->gameObject(), "Wheel", Vec2(kWheel));
    for (int k = 0; k < 12; ++k) BuildSector(wheel->gameObject(), k);
    // Made after the sectors, so it covers the point where their tips meet.
    UiBuilder::CreatePanelAt(wheel->gameObject(), "Hub", {0.5f, 0.5f}, Vec2(0), Vec2(56), palette::kInk, 28)
        ->raycastTarget = false;
    spin.spinGO = wheel->gameObject();
    // The pointer over the wheel's top.
    widgets::GlyphAt(rim->gameObject(), "Pointer", "caret-down", 64, palette::kAccent, {0.5f, 1}, {0, 30});
}

void BuildTurnButtons(engine::GameObject* body, LuckySpinController& spin) {
    window_kit::ActionButton turn =
        window_kit::MakeActionButton(body, "SpinButton", {0, 34}, {220, 72}, kSpinViolet, nullptr);
    turn.label->SetColor(palette::kGold);
    // This field holds the button's background image, while spin_diamonds_bt below holds a whole
    // button object.
    spin.spin_bt = turn.button->gameObject()->GetComponent<engine::Image>();
    spin.spin_bt_text = turn.label;
    engine::Image* ad =
        widgets::GlyphAt(turn.button->gameObject(), "AdIcon", "film", 26, Color::White(), {0, 0.5f}, {18, 0});
    // With the pivot on the left edge, the offset of 18 is the space before the icon, whatever its
    // width.
    ad->transform().rect()->SetPivot({0, 0.5f});
    spin._adsIcon = ad->gameObject();
    OnClick(turn.button, spin, [](LuckySpinController& s) { s.TurnWheel(); });

    window_kit::ActionButton gems =
        window_kit::MakeActionButton(body, "SpinForGems", {178, 34}, {116, 72}, window_kit::kGemBlue, "diamond");
    // The price is read from the controller's constant, so a new value there reaches the label
    // without a change here.
    gems.label->SetText(std::to_string(LuckySpinController::kGemTurnPrice));
    spin.spin_diamonds_bt = gems.button->gameObject();
    OnClick(gems.button, spin, [](LuckySpinController& s) { s.GetSpinWithGems(); });
}

// Over the lower half of the wheel's card, so the prize stays in sight under the pointer.
void BuildPrizePanel(engine::GameObject* body, LuckySpinController& spin) {
    constexpr Vec2 kPanel{452, 236};
    window_kit::Card card = window_kit::MakeCard(body, "PrizePanel", kPanel, "gift", palette::kGold, nullptr, nullptr);
    Place(card.window->transform().rect(), {0.5f, 0}, {0, 18}, kPanel, Vec2(0.5f, 0));
    spin.icoLink = widgets::GlyphAt(card.body, "PrizeIcon", "gift", 56, palette::kInk, {0, 1}, {40, -62});
    engine::Label* text = UiBuilder::CreateLabel(card.body, "Text", "", 25, palette::kInk, TextAnchor::MiddleCenter);
    text->SetBold(true);
    // The text starts at 106, past the icon, and is 452 - 126 = 326 wide, which leaves 20 at the
    // right edge.
    Place(text, {0, 1}, {106, -50}, {kPanel.x - 126, 80});
    spin.howMuchlabel = text;
    // The two claims sit 106 to either side and are 196 wide, so 16 stays free between them.
    window_kit::ActionButton plain = window_kit::MakeActionButton(card.body, "Claim", {-106, 22}, {196, 66},
                                                                  window_kit::kPlain, nullptr, "ui_claim");
    plain.label->SetColor(palette::kInk);
    OnClick(plain.button, spin, [](LuckySpinController& s) { s.GetReward(); });
    window_kit::OnWindowStack(card.window, nullptr);  // a prize to take: Escape leaves it
    window_kit::ActionButton twice = window_kit::MakeActionButton(card.body, "ClaimX2", {106, 22}, {196, 66},
                                                                  window_kit::kAdGreen, "film", "ui_claim_x2");
    OnClick(twice.button, spin, [](LuckySpinController& s) { s.GetRewardX2(); });
    // The field holds the whole panel with both claims, not just the doubled one.
    spin.x2RewardPanel = card.window;
    card.window->SetActive(false);
}

// Its parent is the canvas and not the wheel's card, so it can show while the wheel window is
// scaled to zero. The prize panel, a child of that card, cannot.
void BuildYouWinPanel(engine::GameObject* canvas, LuckySpinController& spin) {
    window_kit::Card card = window_kit::MakeModalCard(canvas, "YouWinPanel", {420, 330}, "trophy", palette::kGold,
                                                      "ui_lucky_spin", nullptr);
    engine::Label* text = UiBuilder::CreateLabel(card.body, "Text", "", 28, palette::kInk, TextAnchor::MiddleCenter);
    text->SetBold(true);
    Place(text, {0.5f, 1}, {0, -140}, {380, 90});
    spin.luckySpin_youwin_Text = text;
    engine::Button* collect =
        window_kit::MakeActionButton(card.body, "Collect", {0, 30}, {260, 66}, palette::kGreen, nullptr, "ui_collect")
            .button;
    OnClick(collect, spin, [](LuckySpinController& s) { s.CloseYouWinPanel(); });
    window_kit::OnWindowStack(card.window, collect);
    spin.luckySpin_youwin_Panel = card.window;
    card.window->SetActive(false);
}

}  // namespace

// BuildGallery finds this button in the column by the name LuckySpinButton, so a rename has to be
// made there too.
void BuildLuckySpinButton(engine::GameObject* column, LuckySpinController& spin) {
    engine::Button* button =
        widgets::RoundButton(column, "LuckySpinButton", {96, -334}, 60, kSpinViolet, "life-ring", "ui_lucky_spin_disc");
    engine::Image* badge =
        UiBuilder::CreatePanelAt(button->gameObject(), "Badge", {1, 1}, {8, 8}, Vec2(26), palette::kAccent, 13);
    badge->raycastTarget = false;
    spin.counterSpin_text =
        widgets::BoldLabel(badge->gameObject(), "Count", 16, Color::White(), TextAnchor::MiddleCenter);
    // The badge starts switched off and the controller is given only the label inside it. To show
    // a count, the badge object has to be switched on as well as the text set.
    badge->gameObject()->SetActive(false);
    OnClick(button, spin, [](LuckySpinController& s) { s.OpenWinow(); });
}

void BuildLuckySpinScreens(engine::GameObject* canvas, LuckySpinController& spin) {
    engine::Image* dim = window_kit::Dim(canvas, "LuckySpinWindow");
    dim->gameObject()->SetActive(true);
    window_kit::Card card =
        window_kit::MakeCard(dim->gameObject(), "Card", {500, 660}, "life-ring", kSpinViolet, "ui_lucky_spin", nullptr);
    BuildWheel(card.body, spin);
    BuildTurnButtons(card.body, spin);
    // Closing mid-turn would hide the prize; the wheel finishes first.
    engine::Button* close = window_kit::CloseButton(card.body);
    // The flag is read at each click, not when the button is built. A click during a turn is
    // dropped, not kept for later, so the player has to press again.
    OnClick(close, spin, [](LuckySpinController& s) {
        if (!s._isStarted) s.CloseWindow();
    });
    window_kit::OnWindowStack(dim->gameObject(), close, true);
    // Comes after the wheel and the buttons on the same card, so that it is drawn over them.
    BuildPrizePanel(card.body, spin);
    // The window is the dim layer and not the card, so one scale hides the dimming and everything
    // on it together.
    spin.winodow = dim->gameObject();
    dim->transform().SetLocalScale(engine::Vec3(0));
    spin.icoForTimeTrevel = engine::Sprite::Icon("hourglass-half");
    spin.icoForX2Speed = engine::Sprite::Icon("tachometer");
    spin.icoForDiamonds = engine::Sprite::Icon("diamond");
    spin.icoForFreeSpin = engine::Sprite::Icon("refresh");
    BuildYouWinPanel(canvas, spin);
}

}  // namespace scenes
