/*
 * Builds the painting screen's display and stores its labels and images in the controllers'
 * fields, so that they can update them later. The gem counter goes to the GameController and the
 * rest to the UiController. Money and gems are laid out inside the top bar, while the completion
 * ring and the add-money button hang on the canvas itself. One control sends anything back: the
 * add-money button calls the UiController at each click.
 */
#include "scenes/hud.hpp"

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/effects/coin_controller.hpp"
#include "progression/effects/coin_effects.hpp"
#include "scenes/palette.hpp"
#include "scenes/reward_prefabs.hpp"
#include "scenes/widgets.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using widgets::BoldLabel;

void BuildMoney(engine::GameObject* bar, UiController& ui) {
    // The coin counter, where flying coins land.
    engine::RectTransform* coins = UiBuilder::CreateRect(bar, CoinController::kCoinPivot, Vec2(52));
    coins->SetAnchor({0, 1}, {0, 1});
    coins->SetAnchoredPosition({16, -16});
    UiBuilder::CreatePanel(coins->gameObject(), "CoinBack", {0, 0}, {1, 1}, engine::Vec4(0), palette::kGold, 26);
    BoldLabel(coins->gameObject(), "CoinSign", 32, Color::White(), TextAnchor::MiddleCenter)->SetText("$");

    auto* money = UiBuilder::CreateRichLabel(bar, "Money", "", 40, palette::kInk, TextAnchor::MiddleLeft);
    money->SetBold(true);
    // An amount stays on one line, since a wrapped second line would run into the income below.
    money->SetWrap(false);
    money->raycastTarget = false;
    Place(money, {0, 1}, {80, -12}, {250, 60});
    ui._curMoney = money;

    auto* income = UiBuilder::CreateRichLabel(bar, "Income", "", 22, palette::kInk, TextAnchor::MiddleLeft);
    income->SetWrap(false);
    income->raycastTarget = false;
    // The font shrinks from 22 down to 12 to keep a long income inside its 140 width. Counted from
    // 82 that width ends at 222, the offset where the multiplier pill is placed.
    income->SetBestFit(true);
    income->SetMinSize(12);
    income->SetMaxSize(22);
    Place(income, {0, 1}, {82, -72}, {140, 34});
    ui._curSeconds = income;

    engine::Image* pill = Place(UiBuilder::CreatePanel(bar, "Multiplier", {0, 1}, {0, 1}, engine::Vec4(0),
                                                       palette::kAccent, 15),
                                {0, 1}, {222, -74}, {62, 30});
    ui.multiplierLabel = BoldLabel(pill->gameObject(), "MultiplierText", 20, Color::White(), TextAnchor::MiddleCenter);
}

void BuildGems(engine::GameObject* bar, GameController& game, UiController& ui) {
    // The gem counter pulses as flying gems land on its icon.
    engine::Image* gems = Place(UiBuilder::CreatePanel(bar, progression::CoinEffects::kGemCounterRoot, {1, 1}, {1, 1}, engine::Vec4(0),
                                                       engine::Color::FromBytes(227, 246, 252), 24),
                                {1, 1}, {-14, -14}, {150, 48});
    Place(UiBuilder::CreateImage(gems->gameObject(), kGemCounterPivot, engine::Sprite::Icon("diamond"), Vec2(28),
                                 palette::kGem),
          {0, 0.5f}, {12, 0}, Vec2(28));
    engine::Label* count = BoldLabel(gems->gameObject(), "GemCount", 28, palette::kInk, TextAnchor::MiddleRight);
    // Keeps the number clear of the icon: the icon starts at 12 and is 28 wide, so it ends at 40,
    // and the label begins at 48. Being aligned right, a growing number extends towards the icon.
    // The per-tap label does the same with 14 + 22 = 36 and 44.
    count->transform().rect()->Stretch(48, 0, 16, 0);
    game.counterGems = count;

    engine::Image* tap = Place(UiBuilder::CreatePanel(bar, "PerTap", {1, 1}, {1, 1}, engine::Vec4(0),
                                                      engine::Color::FromBytes(253, 241, 214), 17),
                               {1, 1}, {-14, -70}, {150, 36});
    Place(UiBuilder::CreateImage(tap->gameObject(), "TapIcon", engine::Sprite::Icon("hand-pointer-o"), Vec2(22),
                                 palette::kGold),
          {0, 0.5f}, {14, 0}, Vec2(22));
    engine::Label* perTap = BoldLabel(tap->gameObject(), "PerTapText", 22, palette::kInk, TextAnchor::MiddleRight);
    perTap->transform().rect()->Stretch(44, 0, 16, 0);
    ui.cellProductionText = perTap;
}

// The ring is made of stacked discs: a grey one, a green one cut by the fill amount, and a smaller
// one in the wall's colour that hides the middle. They must be made in this order, or the hole
// would not cover the fill.
void BuildCompletion(engine::GameObject* canvas, UiController& ui) {
    engine::Image* ring = Place(UiBuilder::CreatePanel(canvas, "Completion", {0, 1}, {0, 1}, engine::Vec4(0),
                                                       palette::kBarBack, 26),
                                {0, 1}, {24, -150}, Vec2(52));
    engine::Image* fill = UiBuilder::CreatePanel(ring->gameObject(), "Fill", {0, 0}, {1, 1}, engine::Vec4(0),
                                                 palette::kGreen, 26);
    // With the Filled type and the radial method, the fill amount becomes a share of the circle
    // counted from the top: 0.25 draws a quarter. It starts at 0, an empty ring.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Radial360);
    fill->SetFillOrigin(engine::kRadialTop);
    fill->SetFillAmount(0);
    // Inset by 9 on each side, it is 52 - 18 = 34 across, and the radius of 17 keeps it round; a
    // band of 9 stays visible. Its colour has to match the wall behind the ring, or the hole shows
    // as a disc.
    UiBuilder::CreatePanel(ring->gameObject(), "Hole", {0, 0}, {1, 1}, engine::Vec4(9), palette::kStudioWall, 17);
    Place(UiBuilder::CreateImage(ring->gameObject(), "Brush", engine::Sprite::Icon("paint-brush"), Vec2(18),
                                 palette::kInk),
          {0.5f, 0.5f}, Vec2(0), Vec2(18));
    ui.circleProgress = fill;
}

void BuildAddMoneyButton(engine::GameObject* canvas, UiController& ui) {
    engine::ButtonStyle style;
    style.background = palette::kGold;
    style.cornerRadius = 40;
    engine::Button* button = UiBuilder::CreateButton(canvas, "AddMoneyButton", "", Vec2(80), style);
    // Left of the picture's name, level with the buy switch on the right, clear of wide pictures.
    // Pivoted at its centre, so the floating "+" labels rise from its middle.
    Place(button, {0, 0.5f}, {18 + 40, 8}, Vec2(80), Vec2(0.5f));
    Place(UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon("hand-pointer-o"), Vec2(38),
                                 Color::White()),
          {0.5f, 0.5f}, Vec2(0), Vec2(38));
    ui.addMoneyButton = button->transform().rect();
    // The handler holds a Ref and tests it at each click, so an empty Ref turns the click into
    // nothing.
    engine::Ref<UiController> controller(&ui);
    button->onClick.Subscribe([controller] {
        if (controller) controller->ClickAddMoneyButton();
    });
}

}  // namespace

void BuildHud(engine::GameObject* canvas, GameController& game, UiController& ui) {
    // The bar ends 10 + 122 = 132 below the top of the canvas; the completion ring is placed at
    // 150 to stay under it, so a taller bar means moving the ring too.
    engine::Image* bar = Place(UiBuilder::CreatePanel(canvas, "TopBar", {0.5f, 1}, {0.5f, 1}, engine::Vec4(0),
                                                      palette::kPanel, 24),
                               {0.5f, 1}, {0, -10}, {520, 122});
    BuildMoney(bar->gameObject(), ui);
    BuildGems(bar->gameObject(), game, ui);
    BuildCompletion(canvas, ui);
    BuildAddMoneyButton(canvas, ui);
}

}  // namespace scenes
