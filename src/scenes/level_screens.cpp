/*
 * Builds the level list, the unlock window and the congratulation panel once and hands their parts
 * to UiController, UnlockWindow and ChoiseGunBT, whose methods the clicks call. BuildLevelScreens
 * makes the list card first, then the single unlock window, then ten level buttons that all point
 * at that window, and last the congratulation panel with its confetti. The list and the unlock
 * window are hidden by a scale of zero, the congratulation panel and the confetti by being
 * switched off. BuildLevelListButton stands apart and only needs the UiController.
 */
#include "scenes/level_screens.hpp"

#include "game/ui_controller.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/levels/choise_gun_bt.hpp"
#include "progression/levels/unlock_window.hpp"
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

// Ten buttons in two columns make five rows: 112 + 5 * 100 + 4 * 10 = 652, which leaves 38 of the
// card's 690. A sixth row would end at 762, so more levels need a taller card or smaller buttons.
constexpr std::size_t kListedLevels = 10;
constexpr Vec2 kListCard{500, 690};
constexpr Vec2 kLevelButton{226, 100};
constexpr float kGridGap = 10;
constexpr float kGridTop = 112;
constexpr Color kLockedGrey = Color::FromBytes(150, 156, 162);
constexpr Color kSecretGold = Color::FromBytes(196, 140, 20);

// The level, counted from zero, gives the object's name, the place in the grid and bt->id, so the
// three stay in step.
void BuildLevelButton(engine::GameObject* list, std::int32_t level, const std::string& name, UnlockWindow& unlock) {
    engine::ButtonStyle style;
    style.background = Color::White();
    style.cornerRadius = 18;
    engine::Button* button = UiBuilder::CreateButton(list, "Level" + std::to_string(level), "", kLevelButton, style);
    // Two columns, in reading order.
    const float column = level % 2 == 0 ? -1.0f : 1.0f;
    // Integer division puts two levels on a row. Level 7 gets row 3 and the right column: x = 118
    // and y = -112 - 3 * 110 = -442, from the card's top centre.
    const float row = static_cast<float>(level / 2);
    Place(button, {0.5f, 1}, {column * (kLevelButton.x + kGridGap) / 2, -kGridTop - row * (kLevelButton.y + kGridGap)},
          kLevelButton, Vec2(0.5f, 1));
    engine::GameObject* body = button->gameObject();
    const bool secret = level == 9;
    auto* bt = body->AddComponent<ChoiseGunBT>();
    bt->id = level;
    // The glyph is created in ink for either kind of level; the gold and the grey are only handed
    // over as values here.
    bt->activeColor_ico = secret ? kSecretGold : palette::kInk;
    bt->nonActiveColor_ico = kLockedGrey;
    bt->icon = widgets::GlyphAt(body, "Icon", secret ? "star" : "picture-o", 34, palette::kInk, {0, 1}, {14, -14});
    // Long titles take two lines before they shrink.
    engine::Label* title = UiBuilder::CreateLabel(body, "Name", name, 18, palette::kInk, TextAnchor::MiddleLeft);
    title->SetBold(true);
    title->SetBestFit(true);
    title->SetMinSize(12);
    title->SetMaxSize(18);
    // The title starts 56 in, past the icon, and is 226 - 92 = 134 wide. It ends at 190 and leaves
    // 36 for the lock in the top right corner.
    Place(title, {0, 1}, {56, -8}, {kLevelButton.x - 92, 50});
    bt->nameText = title;
    engine::Image* lock = widgets::GlyphAt(body, "Lock", "lock", 22, palette::kAccent, {1, 1}, {-12, -12});
    bt->icon_block = lock->gameObject();
    engine::Image* bar = UiBuilder::CreatePanelAt(body, "Progress", {0, 0}, {14, 16}, {150, 16}, palette::kBarBack, 8);
    // The bar and its fill are left out of pointer hits, so a tap on them counts as a tap on the
    // button's own background.
    bar->raycastTarget = false;
    engine::Image* fill =
        UiBuilder::CreatePanel(bar->gameObject(), "Fill", {0, 0}, {1, 1}, engine::Vec4(0), palette::kGreen, 8);
    // The fill is stretched over the whole bar and shows a share of itself, so progress changes
    // the fill amount and not the layout.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->raycastTarget = false;
    bt->proggresBar = fill;
    bt->proggresText = widgets::BoldLabelAt(body, "Percent", 18, palette::kInkSoft, TextAnchor::MiddleRight, {1, 0},
                                            {-12, 12}, {56, 26});
    // One window serves the whole list; each button is given its address, so the window has to
    // outlive the buttons.
    bt->_UnlockWindow = &unlock;
    // Level 8 keeps its own name colour whatever its state.
    if (level == 8) bt->nameText->SetColor(palette::kInk);
}

// The list's card; the level buttons go on it.
engine::GameObject* BuildListPanel(engine::GameObject* canvas, UiController& ui) {
    // The card comes as two objects: window is what gets shown, hidden and stacked, body is the
    // parent for the contents.
    window_kit::Card card =
        window_kit::MakeCard(canvas, "ChoiseGunPanel", kListCard, "th-large", palette::kGreen, "ui_pictures", nullptr);
    engine::Button* close = window_kit::CloseButton(card.body);
    OnClick(close, ui, [](UiController& u) { u.OpenChoiseGunPanel(false); });
    // BuildLevelScreens hides the list through this field, so it has to be set before that.
    ui.choiseGunPanel = card.window;
    // The windows hidden by scale pass true here; the congratulation panel, which is switched off
    // instead, leaves the argument out. Keep the two in step if a window changes the way it hides.
    window_kit::OnWindowStack(card.window, close, true);
    return card.body;
}

UnlockWindow& BuildUnlockWindow(engine::GameObject* canvas) {
    // On a dimming layer of its own, over the list; shown by scale.
    window_kit::Card card = window_kit::MakeModalCard(canvas, "UnlockWindow", {440, 470}, "unlock-alt", palette::kGold,
                                                      "ui_unlock_picture", nullptr);
    // The zero scale set at the end is what hides this window. Left inactive, it would stay out of
    // sight however it was scaled.
    card.window->SetActive(true);
    auto* window = card.window->AddComponent<UnlockWindow>();
    // A radius of 55 is half of the 110 side, which turns the panel into a disc. The icon is its
    // child and stays centred on it.
    engine::Image* back =
        UiBuilder::CreatePanelAt(card.body, "IconBack", {0.5f, 1}, {0, -110}, Vec2(110), palette::kStudioWall, 55);
    back->raycastTarget = false;
    window->bgIcoImage = back;
    window->icon = widgets::GlyphAt(back->gameObject(), "Icon", "picture-o", 60, palette::kInk, {0.5f, 0.5f}, Vec2(0));
    window->nameGun = widgets::BoldLabelAt(card.body, "Name", 26, palette::kInk, TextAnchor::MiddleCenter, {0.5f, 1},
                                           {0, -230}, {380, 40});

    // The offsets 112 and 32 with a height of 66 leave 14 between the two ways to pay.
    window_kit::ActionButton money =
        window_kit::MakeActionButton(card.body, "BuyWithMoney", {0, 112}, {300, 66}, palette::kGold, "usd");
    window->cost = money.label;
    window->btUnlock = money.button->gameObject();
    OnClick(money.button, *window, [](UnlockWindow& w) { w.BuyGun(); });

    window_kit::ActionButton gems =
        window_kit::MakeActionButton(card.body, "BuyWithGems", {0, 32}, {300, 66}, window_kit::kGemBlue, "diamond");
    window->costGems = gems.label;
    window->btUnlockWithGems = gems.button->gameObject();
    window->unlockBt =
        widgets::GlyphAt(gems.button->gameObject(), "Lock", "unlock", 26, Color::White(), {1, 0.5f}, {-22, 0});
    window->unlockBt_unlock = engine::Sprite::Icon("unlock");
    window->unlockBt_lock = engine::Sprite::Icon("lock");
    OnClick(gems.button, *window, [](UnlockWindow& w) { w.BuyGunWithGems(); });

    engine::Button* close = window_kit::CloseButton(card.body);
    OnClick(close, *window, [](UnlockWindow& w) { w.CloseMe(); });
    window->transform().SetLocalScale(engine::Vec3(0));
    window_kit::OnWindowStack(card.window, close, true);
    return *window;
}

// Each burst its own seed, so the colours scatter apart.
engine::ParticleSystem* ConfettiBurst(engine::GameObject* parent, const char* name, Color color, std::uint32_t seed) {
    engine::RectTransform* rect = UiBuilder::CreateRect(parent, name, Vec2(10));
    auto* particles = rect->gameObject()->AddComponent<engine::ParticleSystem>();
    particles->main.duration = 2.5f;
    particles->main.looping = false;
    particles->main.startLifetime = {1.6f, 2.6f};
    particles->main.startSpeed = {250, 620};
    particles->main.startSize = {16, 28};
    particles->main.startRotation = {0, 360};
    particles->main.startColor = color;
    particles->main.gravityModifier = 28;
    // No steady stream: the two bursts below supply the particles, and without looping they are
    // spent after one run.
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, 60, 1, 0.01f}, {0.35f, 40, 1, 0.01f}};
    particles->shape.type = engine::ParticleShapeType::Circle;
    particles->shape.radius = 160;
    // A piece fades to half alpha, not to nothing, so it is still visible when its life ends.
    particles->colorOverLifetime = {true, color, Color{color.r, color.g, color.b, 0.5f}};
    particles->SetRandomSeed(seed);
    return particles;
}

void BuildCongratulation(engine::GameObject* canvas, UiController& ui) {
    window_kit::Card card = window_kit::MakeCard(canvas, "CongratulationPanel", {460, 360}, "trophy", palette::kGold,
                                                 "ui_congratulations", nullptr);
    auto* text = UiBuilder::CreateRichLabel(card.body, "Text", "", 26, palette::kInk, TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    Place(text, {0.5f, 1}, {0, -150}, {400, 80});
    ui.Congratulation_text = text;
    engine::Button* next =
        window_kit::MakeActionButton(card.body, "Continue", {0, 32}, {280, 68}, palette::kGreen, nullptr, "ui_continue")
            .button;
    OnClick(next, ui, [](UiController& u) { u.CloseCongratulation_panel(); });
    ui.congratulation_panel = card.window;
    card.window->SetActive(false);
    // This card has no close button of its own; Continue is given to the window stack in that
    // place.
    window_kit::OnWindowStack(card.window, next);

    // Gold from the middle of the screen, with bursts of the palette's colours.
    engine::RectTransform* pivot = UiBuilder::CreateRect(canvas, "Confetti", Vec2(10));
    pivot->SetAnchoredPosition({0, 120});
    // The confetti hangs on the canvas and not on the panel, so hiding the panel does not cut it
    // short.
    engine::ParticleSystem* confetti = ConfettiBurst(pivot->gameObject(), "Gold", palette::kGold, 11);
    std::uint32_t seed = 12;
    // The coloured bursts are children of the gold one and take the seeds 12, 13 and 14 after its
    // 11. Switching the gold object on brings them along, and playOnAwake starts them.
    for (const Color color : {palette::kAccent, palette::kGem, palette::kGreen}) {
        ConfettiBurst(confetti->gameObject(), "Burst", color, seed++)->main.playOnAwake = true;
    }
    ui.confiti_ps = confetti;
    confetti->gameObject()->SetActive(false);
}

}  // namespace

// BuildGallery looks this button up by name among the column's children to put it away while the
// gallery is open, so a rename or another parent has to be matched there.
engine::Button* BuildLevelListButton(engine::GameObject* column, UiController& ui) {
    engine::Button* button =
        widgets::RoundButton(column, "LevelListButton", {14, -334}, 60, palette::kGreen, "th-large", "ui_pictures");
    // Called without an argument, unlike the list's close button, which passes false; what a press
    // does here rests on the default argument of OpenChoiseGunPanel.
    OnClick(button, ui, [](UiController& u) { u.OpenChoiseGunPanel(); });
    return button;
}

// The order counts: the level buttons need the list's body and the unlock window to exist, and the
// unlock window follows the list on the canvas so that it lies over it.
void BuildLevelScreens(engine::GameObject* canvas, UiController& ui, const std::vector<std::string>& names) {
    engine::GameObject* list = BuildListPanel(canvas, ui);
    UnlockWindow& unlock = BuildUnlockWindow(canvas);
    for (std::size_t level = 0; level < kListedLevels; ++level) {
        // A level without an entry in names gets an empty title instead of a read past the end;
        // titles after the tenth are not used.
        BuildLevelButton(list, static_cast<std::int32_t>(level), level < names.size() ? names[level] : std::string(),
                         unlock);
    }
    ui.choiseGunPanel->transform().SetLocalScale(engine::Vec3(0));
    BuildCongratulation(canvas, ui);
}

}  // namespace scenes
